// The couple's room in the groom stage: its first pieces, the list of the
// fourteen pieces with the owned ones ticked or plain and the others grey,
// an owned piece put in with a sparkle, the notice for one not won yet and
// its "OK_tishik", and a piece won meanwhile showing as owned at the next
// opening of the room view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/JiaJuListMediator.h"
#include "game/stages/dressup/ManDressUpFixture.h"
#include "game/stages/dressup/NoJiaJuMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/ParticleSystem.h"

using game::DRESSTYPE;
using game::GameData;
using platform::Node;

namespace {

// The helpers look up the stage, the room and the list afresh on each call, so they keep working
// after enterStage() has built the stage again. Icons are found by kind and number, and what the
// room shows is read from the children of each kind's piece node.
class JiaJuTest : public gametest::ManDressUpFixture {
protected:
    // The wait after the tap lets the panels finish sliding, so that a following tap meets icons
    // at rest.
    void openRoom() { tapNode(*stage()->getRoomButton(), 0.8); }
    void openGroom() { tapNode(*stage()->getGroomButton(), 0.8); }
    game::DressListMediator* furniture() const { return room()->getListPanel(); }
    // Numbers repeat from kind to kind, so both must match. Null means the list has no such piece,
    // which the test for a third curtain relies on.
    game::DressIconMediator* piece(DRESSTYPE kind, int num) const {
        for (game::DressIconMediator* icon : icons(furniture())) {
            if (icon->getDressType() == kind && icon->getNum() == num) return icon;
        }
        return nullptr;
    }
    // An icon that is not in the list gives the list's size, which is no valid index, so pass only
    // icons taken from furniture().
    int indexOf(const game::DressIconMediator* icon) const {
        const auto all = icons(furniture());
        return static_cast<int>(std::find(all.begin(), all.end(), icon) - all.begin());
    }
    // The icon is scrolled to the middle first, because a tap on its centre would miss if it stood
    // outside the list's view. A failed assertion leaves only this helper, and the calling test
    // goes on.
    void tapPiece(DRESSTYPE kind, int num) {
        game::DressIconMediator* icon = piece(kind, num);
        ASSERT_NE(icon, nullptr);
        scrollTo(furniture(), indexOf(icon));
        tapNode(*icon, 0.2);
    }
    // The picture the room shows for a kind, or "" when it shows none.
    std::string roomPicture(DRESSTYPE kind) const {
        // The sparkle hangs under the same node as the picture, so children without a picture name
        // are passed over.
        for (Node* child : room()->getPieceNode(kind)->getChildren()) {
            if (!child->getPictureName().empty()) return child->getPictureName();
        }
        return "";
    }
    bool sparkles(DRESSTYPE kind) const {
        for (Node* child : room()->getPieceNode(kind)->getChildren()) {
            if (dynamic_cast<platform::ParticleSystem*>(child)) return true;
        }
        return false;
    }
    // The notice is recognised by its class among the UI layer's children, and null means that
    // none is up.
    game::NoJiaJuMediator* notice() const {
        for (Node* child : game::GameUiLayer::getInstance()->getChildren()) {
            if (auto* found = dynamic_cast<game::NoJiaJuMediator*>(child)) return found;
        }
        return nullptr;
    }
    // The main picture child is dereferenced unchecked, so the icon must have had its cell built.
    // The first-visit test scrolls to each icon before asking.
    static bool grey(const Node* icon) {
        return icon->getChildByTag(game::ListIconMediator::kMainTag)->getColor() == game::GameOther::kGrey;
    }
    // The tick counts as present when its child exists, whether or not that child is visible.
    static bool ticked(const Node* icon) {
        return icon->getChildByTag(game::ListIconMediator::kTickTag) != nullptr;
    }
    // The padlock is found by its picture file, unlike the tick, the badge and the main picture,
    // which are found by tag.
    static bool padlocked(const Node* icon) {
        const auto& children = icon->getChildren();
        return std::any_of(children.begin(), children.end(), [](const Node* child) {
            return child->getPictureName() == game::ListIconMediator::kLockFile;
        });
    }
};

TEST_F(JiaJuTest, TheFirstVisitShowsTheFirstPiecesAndNoCurtainAndOffersWhatIsOwned) {
    enterStage();
    EXPECT_EQ(roomPicture(game::DT_JIAJU_BED), "bed1_man.png");
    EXPECT_EQ(roomPicture(game::DT_JIAJU_CARPET), "carpet1_man.png");
    EXPECT_EQ(roomPicture(game::DT_JIAJU_DRESSER), "dresser1_man.png");
    EXPECT_EQ(roomPicture(game::DT_JIAJU_WARDROBE), "wardrobe1_man.png");
    EXPECT_EQ(roomPicture(game::DT_JIAJU_CURTAIN), "");
    for (DRESSTYPE kind : {game::DT_JIAJU_BED, game::DT_JIAJU_CARPET, game::DT_JIAJU_DRESSER}) {
        EXPECT_FALSE(sparkles(kind)) << kind;
    }

    openRoom();
    const auto all = icons(furniture());
    // Three pieces each of bed, carpet, dresser and wardrobe and two curtains make 14. The order
    // checked below is by kind, then by number.
    ASSERT_EQ(all.size(), 14u);
    std::vector<std::string> pictures;
    for (game::DressIconMediator* icon : all) pictures.push_back(icon->getFileName());
    EXPECT_EQ(pictures, (std::vector<std::string>{
                            "_bed1_man.png", "_bed2_man.png", "_bed3_man.png", "_carpet1_man.png",
                            "_carpet2_man.png", "_carpet3_man.png", "_curtain1.png", "_curtain2.png",
                            "_dresser1_man.png", "_dresser2_man.png", "_dresser3_man.png",
                            "_wardrobe1_man.png", "_wardrobe2_man.png", "_wardrobe3_man.png"}));
    // Piece 1 of every kind is owned; the bed shown is ticked, the curtain 1 owned but not hung.
    for (game::DressIconMediator* icon : all) {
        SCOPED_TRACE(icon->getFileName());
        EXPECT_EQ(icon->getIsExist(), icon->getNum() == 1);
        scrollTo(furniture(), indexOf(icon));  // its cell is built and its look set
        EXPECT_EQ(grey(icon), icon->getNum() != 1);
        EXPECT_EQ(padlocked(icon), icon->getNum() != 1);
        EXPECT_EQ(ticked(icon), icon->getNum() == 1 && icon->getDressType() != game::DT_JIAJU_CURTAIN);
        EXPECT_EQ(icon->getChildByTag(game::ListIconMediator::kBadgeTag), nullptr);
    }
    // The room's icons stay out of this list, whereas a page of the groom's own clothes fills it
    // with one entry per icon.
    EXPECT_TRUE(GameData::getInstance()->wardrobeIconList.empty());
}

TEST_F(JiaJuTest, AnOwnedPieceIsPutInWithASparkleAndShownPlainOnTheNextVisit) {
    enterStage();
    openRoom();
    // Curtain 1 is owned from the start but not hung, so putting it in changes the saved number,
    // the picture and the tick together.
    tapPiece(game::DT_JIAJU_CURTAIN, 1);
    EXPECT_EQ(GameData::getInstance()->getJiaJuCurtainNum(), 1);
    EXPECT_EQ(roomPicture(game::DT_JIAJU_CURTAIN), "curtain1.png");
    EXPECT_TRUE(sparkles(game::DT_JIAJU_CURTAIN));
    EXPECT_TRUE(ticked(piece(game::DT_JIAJU_CURTAIN, 1)));
    EXPECT_EQ(notice(), nullptr);

    enterStage();  // the bar's reset builds the stage again
    EXPECT_EQ(roomPicture(game::DT_JIAJU_CURTAIN), "curtain1.png");
    // The sparkle belongs to the moment of putting a piece in. A room rebuilt from the saved
    // numbers shows the picture without it.
    EXPECT_FALSE(sparkles(game::DT_JIAJU_CURTAIN));
}

TEST_F(JiaJuTest, APieceNotWonShowsTheNoticeThatOnlyItsOkButtonCloses) {
    enterStage();
    openRoom();
    tapPiece(game::DT_JIAJU_BED, 2);
    // Tapping a piece that is not owned must leave both the saved number and the picture alone.
    EXPECT_EQ(GameData::getInstance()->getJiaJuBedNum(), 1);
    EXPECT_EQ(roomPicture(game::DT_JIAJU_BED), "bed1_man.png");
    ASSERT_NE(notice(), nullptr);

    // Elsewhere on the notice, or on the list behind it: nothing happens.
    game.tap(20, 20);
    game.advance(0.2);
    // Carpet 1 is owned and already lies in the room, so its picture could not reveal a tap that
    // got through. The sparkle would.
    tapNode(*piece(game::DT_JIAJU_CARPET, 1), 0.2);
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(sparkles(game::DT_JIAJU_CARPET));

    Node* ok = notice()->getReaderUINode()->getChildByName("OK_tishik");
    ASSERT_NE(ok, nullptr);
    tapNode(*ok, 0.2);
    EXPECT_EQ(notice(), nullptr);
    // Still in the room, which takes taps again.
    EXPECT_TRUE(game.isShown(*stage()->getGroomButton()));
    // The same tap that did nothing under the notice now sparkles, which shows that it was the
    // notice that held it back.
    tapPiece(game::DT_JIAJU_CARPET, 1);
    EXPECT_TRUE(sparkles(game::DT_JIAJU_CARPET));
}

TEST_F(JiaJuTest, ACurtainWonByATaskIsOwnedAtTheNextOpeningAndNoThirdOneExists) {
    enterStage();
    openRoom();
    ASSERT_FALSE(piece(game::DT_JIAJU_CURTAIN, 2)->getIsExist());
    // The room is left before the win, so that the change has to be picked up by the next opening.
    openGroom();
    GameData::getInstance()->setJiaJuCurtainMaxNum(2);  // what a won task's reward does

    openRoom();
    ASSERT_NE(piece(game::DT_JIAJU_CURTAIN, 2), nullptr);
    // The icon is looked up again after the reopening, in case the list has been filled with new
    // ones.
    EXPECT_TRUE(piece(game::DT_JIAJU_CURTAIN, 2)->getIsExist());
    EXPECT_FALSE(padlocked(piece(game::DT_JIAJU_CURTAIN, 2)));
    EXPECT_EQ(piece(game::DT_JIAJU_CURTAIN, 3), nullptr);
    tapPiece(game::DT_JIAJU_CURTAIN, 2);
    EXPECT_EQ(roomPicture(game::DT_JIAJU_CURTAIN), "curtain2.png");
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(JiaJuTest, TheListSlidesInFromOffScreenAlikeAtEveryOpening) {
    enterStage();
    // Where the list's background stands on screen (its left edge, world x) while the room opens.
    auto opening = [&] {
        Node* bg = furniture()->getReaderUINode()->getChildByName("bg");
        auto left = [&] { return bg->convertToWorldSpace(platform::Vec2()).x; };
        std::vector<float> xs{left()};
        const platform::Vec2 at = game.screenCentre(*stage()->getRoomButton());
        // A plain tap is used because openRoom() would let 0.8 s pass before the first moving
        // sample.
        game.tap(at.x, at.y);
        for (int step = 0; step < 4; ++step) {
            game.advance(0.15);
            xs.push_back(left());
        }
        game.advance(0.3);
        xs.push_back(left());
        return xs;
    };
    const std::vector<float> first = opening();
    // 768 is the fixture's default window width, so a left edge at or beyond it puts the
    // background wholly off the right side.
    EXPECT_GE(first.front(), 768) << "hidden off the right edge before the first opening";
    EXPECT_LT(first.back(), 768);
    openGroom();
    const std::vector<float> second = opening();
    ASSERT_EQ(first.size(), second.size());
    // Comparing sample by sample catches a different hiding place as well as a different speed,
    // even where both openings end at the same spot.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(first[i], second[i], 0.5f) << "sample " << i;
}

}  // namespace
