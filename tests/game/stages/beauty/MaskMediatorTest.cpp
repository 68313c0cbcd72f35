// The facial mask stage's face: eyes held closed by a count, eye pads that
// clear 2 s after the last, the lemon eye mask, the nose strip, spots and their
// marks, freckles, brow hairs and the bride's hairstyle, and the sounds they make.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/stages/beauty/MaskFixture.h"
#include "platform/scene/ParticleSystem.h"

using platform::Node;
using platform::Vec2;

namespace {

// Looks places up by node name and drives the face's calls directly, without touches. The tests
// read state from opacity: 1 stands for an empty place and 255 for a filled one.
class MaskMediatorTest : public gametest::MaskFixture {
protected:
    // World centre of one node of that name, the first by default. The lookup is bounds-checked,
    // so an index past the end fails loudly instead of aiming at a stray point.
    Vec2 at(const std::string& name, size_t index = 0) const { return worldOf(nodes(name).at(index)); }
    // Puts a pad on every pad place.
    void allPadsOn() {
        for (size_t i = 0; i < nodes("yanmo").size(); ++i) ASSERT_TRUE(face->decodeYanMo(at("yanmo", i)));
    }
};

TEST_F(MaskMediatorTest, TheStageStartsWithOpenEyesEmptyPlacesAndHiddenHints) {
    // A count of 0 means that nothing holds the eyes closed. The tests below treat every pad,
    // lemon mask or drag as one hold on this count.
    EXPECT_EQ(face->getYanPiVisNum(), 0);
    EXPECT_FALSE(eyesClosed());
    ASSERT_GE(nodes("yanmo").size(), 2u);
    for (const char* name : {"yanmo", "bigyanmo"})
        for (Node* place : nodes(name)) EXPECT_EQ(place->getOpacity(), 1) << name;
    for (Node* hint : nodes("bitie_bg")) EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(panel->getPageMaxNum(), 6);
}

TEST_F(MaskMediatorTest, TheEyeCountNeverGoesBelowZero) {
    // Two releases with nothing held must leave the count at 0. If it sank to -2, the next single
    // request would reach only -1 and the eyes would stay open.
    face->setYanPiVisible(false);
    face->setYanPiVisible(false);
    EXPECT_EQ(face->getYanPiVisNum(), 0);
    EXPECT_FALSE(eyesClosed());
    face->setYanPiVisible(true);
    EXPECT_TRUE(eyesClosed());
    face->setYanPiVisible(false);
    face->setYanPiVisible(false);
    EXPECT_EQ(face->getYanPiVisNum(), 0);
    EXPECT_FALSE(eyesClosed());
    face->setYanPiVisible(true);  // one request still closes them at once
    EXPECT_TRUE(eyesClosed());
}

TEST_F(MaskMediatorTest, TwoPadsCloseTheEyesHideTheBagsAndClearTwoSecondsLater) {
    ASSERT_TRUE(face->decodeYanMo(at("yanmo", 0)));
    EXPECT_TRUE(eyesClosed());
    EXPECT_TRUE(node("yandai")->isVisible());
    ASSERT_TRUE(face->decodeYanMo(at("yanmo", 1)));
    EXPECT_FALSE(node("yandai")->isVisible()) << "the bags go as soon as every pad is on";
    // Traced: the first pad raises the count to 1, the second to 2, and completing the set gives
    // one hold back at once, leaving 1. That last hold is returned when the pads have cleared.
    EXPECT_EQ(face->getYanPiVisNum(), 1) << "the full set opens once at once; the clear waits";
    EXPECT_TRUE(eyesClosed());
    game.advance(1.9);
    for (Node* pad : nodes("yanmo")) EXPECT_EQ(pad->getOpacity(), 255);
    EXPECT_TRUE(eyesClosed());
    // At 2.25 s the fade is under way, and by 2.6 s it is over. Other tests rely on this window
    // when they wait 2.2 s to land inside it or 2.7 s to be past it.
    game.advance(0.35);
    for (Node* pad : nodes("yanmo")) EXPECT_LT(pad->getOpacity(), 255) << "fading";
    game.advance(0.35);
    for (Node* pad : nodes("yanmo")) EXPECT_EQ(pad->getOpacity(), 1);
    EXPECT_FALSE(eyesClosed());
    EXPECT_EQ(face->getYanPiVisNum(), 0);
}

TEST_F(MaskMediatorTest, PadsClearingUnderTheLemonMaskLeaveTheEyesClosed) {
    ASSERT_TRUE(face->decodeBigYanMo(at("bigyanmo")));
    allPadsOn();
    // Another pad dragged over the face with every pad on: each move asks again.
    for (int move = 0; move < 5; ++move) EXPECT_FALSE(face->decodeYanMo(at("yanmo", 0)));
    // The five refused pads must neither change the count nor start further clears. An extra
    // release would open the eyes under the lemon mask.
    EXPECT_TRUE(eyesClosed());
    game.advance(2.7);
    for (Node* pad : nodes("yanmo")) EXPECT_EQ(pad->getOpacity(), 1);
    EXPECT_TRUE(eyesClosed()) << "the lemon mask still holds them";
    // The lemon mask holds 1 and the two pads add 2, of which one goes back at once: 2 before the
    // clear and 1 after it.
    EXPECT_EQ(face->getYanPiVisNum(), 1);
    face->clearBigYanMo();
    game.advance(0.6);
    EXPECT_FALSE(eyesClosed());
    EXPECT_EQ(face->getYanPiVisNum(), 0);
}

TEST_F(MaskMediatorTest, ThePadsStillClearOnTimeWhenTheLemonMaskComesOffMeanwhile) {
    ASSERT_TRUE(face->decodeBigYanMo(at("bigyanmo")));
    allPadsOn();
    // The lemon mask goes halfway through the pads' 2 s wait. Its slide and the pads' clear then
    // overlap, and neither may cancel the other or take its hold: by 2.7 s both are done and the
    // count is exactly 0.
    game.advance(1.0);
    face->clearBigYanMo();  // the third shower
    game.advance(1.7);
    for (Node* pad : nodes("yanmo")) EXPECT_EQ(pad->getOpacity(), 1);
    EXPECT_FALSE(eyesClosed());
    EXPECT_EQ(face->getYanPiVisNum(), 0);
}

TEST_F(MaskMediatorTest, APadCannotBePutOnWhileThePadsFade) {
    allPadsOn();
    game.advance(2.2);  // the pads are fading
    // A pad accepted during the fade would add a hold to a place that is about to be emptied, so
    // the place refuses until its opacity is back to 1.
    EXPECT_FALSE(face->decodeYanMo(at("yanmo", 0)));
    game.advance(0.5);
    EXPECT_FALSE(eyesClosed());
    EXPECT_EQ(face->getYanPiVisNum(), 0);
    EXPECT_TRUE(face->decodeYanMo(at("yanmo", 0))) << "an empty place takes a pad again";
    EXPECT_TRUE(eyesClosed());
}

TEST_F(MaskMediatorTest, TheLemonMaskSlidesOffOnceAndOpensTheEyesOnce) {
    Node* mask = node("bigyanmo");
    // The slide moves the mask's own node downwards, so the node has to return to this position or
    // the next lemon mask would appear too low.
    const Vec2 home = mask->getPosition();
    // This extra hold makes a double release visible. The count goes from 2 to 1 when the mask
    // leaves; a second release would make it 0. Without the hold both cases would end at 0,
    // because the count stops there.
    face->setYanPiVisible(true);  // a mask drag under way holds the eyes too
    ASSERT_TRUE(face->decodeBigYanMo(at("bigyanmo")));
    EXPECT_FALSE(face->decodeBigYanMo(at("bigyanmo"))) << "only one lemon mask per place";
    face->clearBigYanMo();
    game.advance(0.25);
    face->clearBigYanMo();  // a second clear during the slide
    EXPECT_LT(mask->getPosition().y, home.y);
    game.advance(0.5);
    EXPECT_EQ(mask->getOpacity(), 1);
    EXPECT_FLOAT_EQ(mask->getPosition().y, home.y);
    EXPECT_EQ(face->getYanPiVisNum(), 1);
    EXPECT_TRUE(eyesClosed()) << "the drag's hold is still there";
}

TEST_F(MaskMediatorTest, TheNoseStripComesOffThreeSecondsLaterWithTheBlackheads) {
    Node* strip = node("bitie");
    const uint8_t empty = strip->getOpacity();
    // A miss is refused but still has an effect: it turns on the blinking hints, which start
    // hidden and go away once the strip is placed.
    EXPECT_FALSE(face->decodeBiTie(at("bitie") + Vec2(0, 300))) << "no strip place there";
    EXPECT_EQ(strip->getOpacity(), empty);
    for (Node* hint : nodes("bitie_bg")) {
        EXPECT_TRUE(hint->isVisible());
        EXPECT_GT(hint->getNumberOfRunningActions(), 0u) << "blinking";
    }
    ASSERT_TRUE(face->decodeBiTie(at("bitie")));
    EXPECT_EQ(strip->getOpacity(), 255);
    for (Node* hint : nodes("bitie_bg")) EXPECT_FALSE(hint->isVisible());
    // At 2.9 s, just short of the 3 s wait, the strip and the blackheads must be untouched. At 3.6
    // s the wait and the strip's departure are both over.
    game.advance(2.9);
    EXPECT_EQ(strip->getOpacity(), 255);
    EXPECT_TRUE(node("heitou")->isVisible());
    game.advance(0.7);
    EXPECT_EQ(strip->getOpacity(), 1);
    EXPECT_FALSE(node("heitou")->isVisible());
}

TEST_F(MaskMediatorTest, AMarkIsWipedOnlyOnceItsSpotHasFaded) {
    Node* tool = platform::Node::create();
    face->addChild(tool);
    const Vec2 spot = at("fenci");
    // A mark is matched to its spot by equal position, not by index, so the test does not depend
    // on the two lists having the same order.
    Node* mark = nullptr;
    for (Node* candidate : nodes("fencibg"))
        if (candidate->getPosition() == nodes("fenci").at(0)->getPosition()) mark = candidate;
    ASSERT_NE(mark, nullptr);

    face->decodeFenCiBg(spot, tool);
    EXPECT_EQ(mark->getOpacity(), 255) << "the spot is still there";
    face->decodeFenCi(spot, tool);
    game.advance(0.1);
    // The tool was created at the origin of the face, so a y below 0 can only come from the jolt.
    EXPECT_LT(tool->getPositionY(), 0) << "the tool jolts";
    game.advance(0.15);
    EXPECT_GT(node("fenci")->getOpacity(), 0);
    // At 0.25 s the spot is half gone but still above opacity 0, so this swab must be refused. It
    // must not be remembered either: at 0.65 s the spot has vanished and the mark is still at 255.
    face->decodeFenCiBg(spot, tool);
    game.advance(0.4);
    EXPECT_EQ(node("fenci")->getOpacity(), 0);
    EXPECT_EQ(mark->getOpacity(), 255) << "the swab came while the spot was still fading";
    face->decodeFenCiBg(spot, tool);
    game.advance(0.6);
    EXPECT_EQ(mark->getOpacity(), 0);
}

TEST_F(MaskMediatorTest, FoundationFadesOneFreckleAndTweezersPluckOneHair) {
    face->decodeQueBan(at("queban"));
    // The freckle fades over about 2 s: it is partly gone at 1.0 s and fully gone at 2.1 s, while
    // the others keep 255 because the foundation acts on the one at the given point.
    game.advance(1.0);
    EXPECT_GT(node("queban")->getOpacity(), 0);
    EXPECT_LT(node("queban")->getOpacity(), 255);
    game.advance(1.1);
    EXPECT_EQ(node("queban")->getOpacity(), 0);
    for (size_t i = 1; i < nodes("queban").size(); ++i) EXPECT_EQ(nodes("queban")[i]->getOpacity(), 255);

    Node* tool = platform::Node::create();
    face->addChild(tool);
    face->decodeZaMei(at("zamei"), tool);
    EXPECT_FALSE(node("zamei")->isVisible());
    EXPECT_TRUE(nodes("zamei").at(1)->isVisible());
    // A hair disappears at once, without a fade. The stars are recognised by node type among the
    // panel's direct children, so any particle system there counts.
    bool popped = false;
    for (Node* child : face->getReaderUINode()->getChildren())
        popped |= dynamic_cast<platform::ParticleSystem*>(child) != nullptr;
    EXPECT_TRUE(popped) << "stars where the hair was";
}

// Each place filled and each spot or hair taken answers with its sound, once: a second pass over
// the same place does nothing and is silent.
TEST_F(MaskMediatorTest, EachPadStripSpotMarkAndHairIsHeardOnceAsItGoes) {
    Node* tool = platform::Node::create();
    face->addChild(tool);
    const Vec2 spot = at("fenci");
    // One row for each kind of action. The rows run in order and share one stage, so the mark has
    // to follow its spot, and the spot's 0.6 s wait lets it fade out before the mark is wiped.
    struct Case {
        const char* what;
        std::function<void()> use;
        const char* sound;
        float wait;  // before the next one
    };
    const Case cases[] = {
        {"an eye pad", [&] { face->decodeYanMo(at("yanmo")); }, "pat.mp3", 0},
        {"the lemon mask", [&] { face->decodeBigYanMo(at("bigyanmo")); }, "pat.mp3", 0},
        {"the nose strip", [&] { face->decodeBiTie(at("bitie")); }, "pat.mp3", 0},
        {"a brow hair", [&] { face->decodeZaMei(at("zamei"), tool); }, "pluck.mp3", 0},
        {"a spot", [&] { face->decodeFenCi(spot, tool); }, "pluck.mp3", 0.6f},
        {"its mark", [&] { face->decodeFenCiBg(spot, tool); }, "pat.mp3", 0},
    };
    for (const Case& c : cases) {
        // The count is read afresh for each row because several rows share a sound: the pad, the
        // lemon mask, the strip and the mark all play pat.mp3.
        const int before = game.effectCount(c.sound);
        c.use();
        EXPECT_EQ(game.effectCount(c.sound), before + 1) << c.what;
        game.frames(1);  // the next move of the finger
        c.use();
        EXPECT_EQ(game.effectCount(c.sound), before + 1) << c.what << ": nothing more to do there";
        game.advance(c.wait);
    }
}

class MaskHairTest : public gametest::MaskFixture {
protected:
    void SetUp() override {
        // Set ahead of the base set-up, so that the number is already in place when the stage is
        // prepared.
        game::GameData::getInstance()->setHairNum(7);  // as the hairstyle magazine leaves it
        MaskFixture::SetUp();
    }
};

TEST_F(MaskHairTest, TheBrideWearsTheHairstyleOfTheStore) {
    Node* holder = node("hair");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    Node* hair = holder->getChildByTag(game::MaskMediator::kHairTag);
    ASSERT_NE(hair, nullptr);
    // The picture name is built from the stored number, here 7.
    EXPECT_EQ(hair->getPictureName(), "hair7_makeup.png");
    EXPECT_TRUE(game.isShown(*hair));
}

// The hairstyle chosen in hair styling's magazine is the one the facial mask shows.
class MaskAfterMagazineTest : public gametest::MaskFixture {
protected:
    void SetUp() override {
        // Calls the set-up of GameFixture directly and skips that of MaskFixture, because hair
        // styling has to be visited first. The mask stage is entered by hand at the end, once the
        // choice is made.
        GameFixture::SetUp();
        ASSERT_TRUE(game.enterStage(game::SCENE_HAIRMASK2));
        auto* styling =
            dynamic_cast<game::HairMask2Mediator*>(game::GameCoreLayer::getInstance()->getUINode());
        ASSERT_NE(styling, nullptr);
        styling->addZaZhi();
        game.advance(1.0);        // flipped open on its first page
        tapOn("youButton_mask");  // the next page: hairstyles 3 and 4
        tapOn("rentai246810_mask");
        game.advance(1.0);  // closed
        enterMask();
    }
    void tapOn(const std::string& name) {
        const Vec2 at = game.screenCentre(*game.find("zazhi/" + name));
        game.tap(at.x, at.y);
        game.frames(1);
    }
};

TEST_F(MaskAfterMagazineTest, TheBrideWearsTheModelsHairstyle) {
    // The second model on the page of hairstyles 3 and 4 was tapped. Checking the stored number
    // first tells a failed choice in the magazine from a wrong picture on the mask stage.
    ASSERT_EQ(game::GameData::getInstance()->getHairNum(), 4);
    Node* hair = node("hair")->getChildByTag(game::MaskMediator::kHairTag);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->getPictureName(), "hair4_makeup.png");
}

}  // namespace
