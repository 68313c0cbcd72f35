// The bride's stage: how it starts (outfit, painted face, closed list, buttons
// sliding in), the category buttons' looks and pages, the list's "back", and
// the pages' icons in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpButtonMediator.h"
#include "game/stages/dressup/DressUpFixture.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/scene/RenderTexture.h"

using game::DRESSTYPE;
using game::GameData;
using platform::Node;

namespace {

// Every reader here goes through the live stage, so a test calls them only after enterDressUp().
// They return whole lists and strings, so a failed comparison prints everything that was on
// screen.
class DressUpStageTest : public gametest::DressUpFixture {
protected:
    std::vector<std::string> iconPictures() const {
        std::vector<std::string> pictures;
        for (game::DressIconMediator* icon : icons()) pictures.push_back(icon->getFileName());
        return pictures;
    }
    // Numbers run from 1 to count: picturesOf("_dress", 12, "_dressup.png") gives
    // "_dress1_dressup.png" up to "_dress12_dressup.png". The list is ordered, so comparing it
    // with iconPictures() also catches swapped icons.
    static std::vector<std::string> picturesOf(const std::string& prefix, int count,
                                               const std::string& suffix) {
        std::vector<std::string> pictures;
        for (int i = 1; i <= count; ++i) pictures.push_back(prefix + std::to_string(i) + suffix);
        return pictures;
    }
    // The position must equal the shown one exactly, so a list still on its way counts as not
    // open. Let its movement finish before asking.
    bool listOpen() const {
        Node* root = stage()->getList()->getReaderUINode();
        return root->getPosition() == stage()->getList()->getShownPosition();
    }
    // Which buttons show their normal look and which their pressed look, by tag.
    std::string looks() const {
        // Tags are read in order, the normal look before the pressed one: "n1p2n3" means only
        // button 2 looks pressed. A button showing both looks would add "n2p2" and one showing
        // neither adds nothing, so either mistake changes the string.
        std::string shown;
        for (int tag = 1; tag <= 3; ++tag) {
            if (button("dressbutton", tag)->isVisible()) shown += "n" + std::to_string(tag);
            if (button("dressbutton_click", tag)->isVisible()) shown += "p" + std::to_string(tag);
        }
        return shown;
    }
};

TEST_F(DressUpStageTest, SheStartsInTheStoredOutfitWithNoPageOpen) {
    // Stored before the stage is entered, so the pictures below are the ones drawn on entry. One
    // tousha number fills two slots, 5 giving both "tousha5_dress.png" and "tousha_5_dress.png".
    GameData* data = GameData::getInstance();
    data->setEarringNum(3);
    data->setToushaNum(5);
    enterDressUp();
    const struct {
        const char* slot;
        const char* picture;
    } worn[] = {{"dress", "dress4.png"},
                {"dress_hou", "dress_4.png"},
                {"shoes", "shoes4_dressup.png"},
                {"hair", "hair1_dress.png"},
                {"earring", "earring3_dress.png"},
                {"tousha", "tousha5_dress.png"},
                {"tousha_hou", "tousha_5_dress.png"},
                {"necklace", ""},
                {"headwear", ""},
                {"shoutao", ""}};
    for (const auto& w : worn) EXPECT_EQ(slotPicture(w.slot), w.picture) << w.slot;
    EXPECT_FALSE(stage()->getBubble()->isVisible());
    EXPECT_EQ(looks(), "n1n2n3");
    EXPECT_EQ(stage()->getList()->getCurrentDressType(), game::DT_NONE);
    // The box of "bg" is in its parent's coordinates, hence the conversion through the reader
    // node. The closed panel's left edge must lie at the right edge of the 768 wide window or
    // beyond, with 1 unit for rounding.
    const platform::Rect panel =
        stage()->getList()->getReaderUINode()->getChildByName("bg")->getBoundingBox();
    EXPECT_GE(stage()->getList()->getReaderUINode()->convertToWorldSpace(panel.origin).x, 768 - 1);
}

TEST_F(DressUpStageTest, SheWearsTheFacePaintedInTheMakeupStage) {
    // The makeup stage has to run first, because the face compared below is the render it leaves
    // in GameData.
    game::GameMain::getInstance()->onMakeUp();
    game.advance(4.2);
    enterDressUp();
    platform::RenderTexture* face = GameData::getInstance()->getMakeUpRender();
    ASSERT_NE(face, nullptr);
    Node* slotNode = slot("face");
    ASSERT_EQ(slotNode->getChildren().size(), 1u);
    // Compares pointers: the slot must hold the stored render itself, not another texture that
    // looks the same.
    EXPECT_EQ(slotNode->getChildren()[0], face);
    EXPECT_TRUE(game.isShown(*face));
}

TEST_F(DressUpStageTest, TheButtonsSlideInOneAfterTheOther) {
    // Steps frame by frame to catch the panel as soon as it exists, while the first button is
    // still left of the window. stage() is tested first because it is null until the change has
    // happened.
    game::GameMain::getInstance()->onDressUp();
    for (int frame = 0; frame < 120 && !(stage() && stage()->getButtonPanel()); ++frame) game.frames(1);
    ASSERT_NE(stage(), nullptr);
    // Each button slides for tag × 0.6 s from the left edge.
    Node* first = button("dressbutton", 1);
    Node* third = button("dressbutton", 3);
    EXPECT_LT(first->getPositionX(), 0);
    // The 3 s limit ends the loop even if the action never finishes, and the check after it then
    // fails instead of hanging.
    const double startedAt = game.time();
    while (first->getNumberOfRunningActions() > 0 && game.time() - startedAt < 3) game.frames(1);
    EXPECT_NEAR(game.time() - startedAt, 0.6, 0.05);
    EXPECT_FLOAT_EQ(first->getPositionX(), game::CategoryButtonMediator::kButtonX);
    EXPECT_GT(third->getNumberOfRunningActions(), 0);
    // The third button needs 3 × 0.6 = 1.8 s, so about 1.2 s are left once the first has stopped,
    // and 1.3 s covers them.
    game.advance(1.3);
    EXPECT_FLOAT_EQ(third->getPositionX(), game::CategoryButtonMediator::kButtonX);
    EXPECT_FALSE(button("dressbutton_click", 3)->isVisible());
}

TEST_F(DressUpStageTest, EachButtonBuildsItsPageInOrderWithItsPressedLook) {
    enterDressUp();
    pressButton(2);
    EXPECT_EQ(looks(), "n1p2n3");
    std::vector<std::string> page2 = picturesOf("_earring", 10, "_dressup.png");
    for (const auto& more :
         {picturesOf("_necklace", 10, "_dressup.png"), picturesOf("_headwear", 10, "_dressup.png")})
        page2.insert(page2.end(), more.begin(), more.end());
    EXPECT_EQ(iconPictures(), page2);
    EXPECT_TRUE(listOpen());
    // Three categories of 10 icons each.
    EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), 30u);
    // Every icon stands on its plate.
    for (game::DressIconMediator* icon : icons()) {
        // One child with the plate's picture is enough, so the order of an icon's children does
        // not matter.
        bool plate = false;
        for (Node* child : icon->getChildren()) plate |= child->getPictureName() == "2ban_dressup.png";
        EXPECT_TRUE(plate) << icon->getFileName();
    }

    pressButton(3);
    EXPECT_EQ(looks(), "n1n2p3");
    // These names end in plain ".png", unlike the other categories, so the suffix is passed for
    // each one.
    std::vector<std::string> page3 = picturesOf("_tousha", 12, ".png");
    for (const auto& more :
         {picturesOf("_shoutao", 15, "_dressup.png"), picturesOf("_shoes", 10, "_dressup.png")})
        page3.insert(page3.end(), more.begin(), more.end());
    EXPECT_EQ(iconPictures(), page3);
    // The previous page's icons are no longer the game state's.
    EXPECT_EQ(GameData::getInstance()->wardrobeIconList.size(), 37u);
    // Shoes are the last category on page 3, and that is the type the list reports once the page
    // is built.
    EXPECT_EQ(stage()->getList()->getCurrentDressType(), game::DT_SHOES);

    pressButton(1);
    EXPECT_EQ(looks(), "p1n2n3");
    EXPECT_EQ(iconPictures(), picturesOf("_dress", 12, "_dressup.png"));
}

TEST_F(DressUpStageTest, BackClosesTheListAndTheButtonsShowTheirNormalLooks) {
    enterDressUp();
    pressButton(1);
    // Looked up and tapped while the list is open, since its screen centre is only inside the
    // window then.
    Node* back = stage()->getList()->getReaderUINode()->getChildByName("back");
    const platform::Vec2 at = game.screenCentre(*back);
    game.tap(at.x, at.y);
    game.advance(0.5);
    EXPECT_EQ(looks(), "n1n2n3");
    EXPECT_EQ(stage()->getList()->getCurrentDressType(), game::DT_NONE);
    EXPECT_FALSE(listOpen());

    // The same button opens its page again.
    pressButton(1);
    EXPECT_TRUE(listOpen());
    // 12 and not 24: reopening builds the page anew instead of adding to the old icons.
    EXPECT_EQ(icons().size(), 12u);
}

}  // namespace
