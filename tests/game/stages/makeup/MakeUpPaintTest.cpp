// Painting the bride's face in the makeup stage: every tool paints its layer
// from the chosen colour's picture at its tip (the blush puffs under the
// finger), the two blush tools share one layer, a button picked up paints
// nothing, locked tools open once their video is asked for, and leaving the
// stage captures the face and leaves clean layers for the next visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/paint/DrawImageManager.h"
#include "game/stages/makeup/MakeUpFixture.h"
#include "host/desktop/HostScreens.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

using game::DrawImageManager;
using game::GameData;
using platform::Image;
using platform::Node;
using platform::RefPtr;
using platform::Vec2;

namespace {

RefPtr<Image> loadPicture(const std::string& file) {
    RefPtr<Image> image(Image::create());
    image->initWithImageFile(file);
    return image;
}

// The painter's working image of that file (loaded on first use).
Image& workingImage(const std::string& file) {
    return *DrawImageManager::getInstance()->getInitImageIcon(file);
}

class MakeUpPaintTest : public gametest::MakeUpFixture {
protected:
    // Picks the visible tool up, paints along a path to a spot of `drawFile` in the right or left
    // half of the layer and releases; the spot, in the layer's space.
    bool brushingHeard() {
        for (auto id : game.audio().getPlayingEffects())
            if (game.audio().getEffectFile(id) == "brushing.mp3") return true;
        return false;
    }
    Vec2 paintWith(const std::string& tool, int page, const std::string& layer, const std::string& initFile,
                   const std::string& drawFile, bool upright = false, bool rightHalf = true) {
        showPage(page);
        return paintWith(visibleTool(tool), layer, initFile, drawFile, upright, rightHalf);
    }
    Vec2 paintWith(Node* picked, const std::string& layer, const std::string& initFile,
                   const std::string& drawFile, bool upright = false, bool rightHalf = true) {
        pickUp(picked);
        RefPtr<Image> draw = loadPicture(drawFile);
        RefPtr<Image> init = loadPicture(initFile);
        const int half = draw->getWidth() / 2;
        const Vec2 target =
            paintTarget(*init, *draw, rightHalf ? half : 0, rightHalf ? draw->getWidth() : half);
        paintAlong(stage()->getFaceLayer(layer), pathTo(target), upright ? Vec2() : tiltedTipOffset());
        release();
        return target;
    }
    // A shown eyebrow pencil that still carries its reward lock (on the panel's page 1).
    Node* lockedPencil() const {
        for (Node* pencil : panel()->getToolsNamed("eyebrow")) {
            if (pencil->isVisible() && pencil->getChildByName("RewardLock")) return pencil;
        }
        return nullptr;
    }
    void tapTool(Node* tool) {
        const Vec2 at = tool->getParent()->convertToWorldSpace(tool->getPosition());
        game.tap(at.x, 1024 - at.y);
        game.advance(0.7);
    }
};

TEST_F(MakeUpPaintTest, EveryToolPaintsItsLayerFromTheChosenColourAtItsTip) {
    GameData* data = GameData::getInstance();
    data->setLipstickNum(3);
    data->setEyeshadowNum(4);
    data->setBrowbrushNum(5);
    enterMakeUp();
    struct Case {
        const char* tool;
        int page;
        const char* layer;
        const char* initFile;
        const char* drawFile;  // the visible tool's colour
    };
    const Case cases[] = {
        {"lipstick", 0, "lipstick", "mouth_kongbai.png", "mouth3.png"},
        {"eye_shadow", 0, "eye_shadow", "eye_shadow_kongbai.png", "eye_shadow4.png"},
        {"blush_bang", 0, "blush", "blush1_kongbai.png", "blush3.png"},
        {"eyebrow", 1, "eyebrow", "eyebrows_makeup.png", "eyebrow1_makeup.png"},
        {"browbrush", 2, "browbrush", "brow_kongbai.png", "brow5.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const int brushings = game.effectCount("brushing.mp3");
        const Vec2 spot = paintWith(c.tool, c.page, c.layer, c.initFile, c.drawFile);
        EXPECT_EQ(game.effectCount("brushing.mp3"), brushings + 1) << "a brushing loop while it paints";
        EXPECT_FALSE(brushingHeard()) << "and none once the tool is let go";
        RefPtr<Image> draw = loadPicture(c.drawFile);
        EXPECT_EQ(pixel(workingImage(c.initFile), spot), pixel(*draw, spot));
        EXPECT_EQ(panel()->getDropTargetNode(), nullptr);  // flown back
    }
}

TEST_F(MakeUpPaintTest, BlushBrushesLeanAndPaintAtTheirTipWhilePuffsStayUprightAndPaintUnderTheFinger) {
    struct Case {
        int colour;
        bool upright;
    };
    for (const Case c : {Case{2, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
        SCOPED_TRACE(c.colour);
        GameData::getInstance()->setBlushNum(c.colour);
        enterMakeUp();
        Node* blush = visibleTool("blush");
        ASSERT_NE(blush, nullptr);
        ASSERT_EQ(blush->getTag(), c.colour);
        pickUp(blush);
        game.advance(0.35);
        EXPECT_FLOAT_EQ(panel()->getDropIcon()->getRotation(), c.upright ? 0.0f : -30.0f);
        const std::string drawFile = "blush" + std::to_string(c.colour) + ".png";
        RefPtr<Image> draw = loadPicture(drawFile);
        RefPtr<Image> init = loadPicture("blush1_kongbai.png");
        const Vec2 spot = paintTarget(*init, *draw, draw->getWidth() / 2, draw->getWidth());
        paintAlong(stage()->getFaceLayer("blush"), pathTo(spot), c.upright ? Vec2() : tiltedTipOffset());
        release();
        EXPECT_EQ(pixel(workingImage("blush1_kongbai.png"), spot), pixel(*draw, spot));
        ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    }
}

TEST_F(MakeUpPaintTest, BothBlushToolsPaintOneLayerSoNeitherWipesTheOther) {
    enterMakeUp();
    const Vec2 left = paintWith("blush", 0, "blush", "blush1_kongbai.png", "blush1.png", false, false);
    const Vec2 right = paintWith("blush_bang", 0, "blush", "blush1_kongbai.png", "blush3.png");
    Image& blush = workingImage("blush1_kongbai.png");
    EXPECT_EQ(pixel(blush, left), pixel(*loadPicture("blush1.png"), left));
    EXPECT_EQ(pixel(blush, right), pixel(*loadPicture("blush3.png"), right));
}

TEST_F(MakeUpPaintTest, AButtonPickedUpPaintsNothingAndLeavesTheLastStrokeAlone) {
    enterMakeUp();
    paintWith("lipstick", 0, "lipstick", "mouth_kongbai.png", "mouth1.png");
    const std::vector<uint8_t> before(
        workingImage("mouth_kongbai.png").getData(),
        workingImage("mouth_kongbai.png").getData() + workingImage("mouth_kongbai.png").getDataLen());
    showPage(2);
    Node* button = visibleTool("blushBtn");
    pickUp(button);
    EXPECT_EQ(panel()->getPaintedLayer(), nullptr);
    EXPECT_FALSE(brushingHeard());
    const Vec2 strokeEnd = DrawImageManager::getInstance()->getLastPoint();
    // Across the mouth, where the lipstick's stroke would go on.
    paintAlong(stage()->getFaceLayer("lipstick"), {Vec2(100, -60), Vec2(100, 80), Vec2(260, 80)}, Vec2());
    EXPECT_TRUE(DrawImageManager::getInstance()->getPendingStamps().empty());
    EXPECT_EQ(DrawImageManager::getInstance()->getLastPoint(), strokeEnd);  // the old stroke was not extended
    release();
    const Image& after = workingImage("mouth_kongbai.png");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.getData()));
}

TEST_F(MakeUpPaintTest, WithNoVideoReadyALockedToolAsksForOneAndStaysLocked) {
    enterMakeUp();
    showPage(1);
    Node* locked = lockedPencil();
    ASSERT_NE(locked, nullptr);
    game.clearRecords();
    tapTool(locked);
    // The Java side answers that nothing is ready; the pencil keeps its lock, also when videos
    // come in later.
    EXPECT_EQ(game.count("showCBRewardJNI"), 1);
    EXPECT_NE(locked->getChildByName("RewardLock"), nullptr);
    game.reward(true, 3);
    game.frames(1);
    EXPECT_NE(locked->getChildByName("RewardLock"), nullptr);
}

TEST_F(MakeUpPaintTest, ALockedToolUnlocksOnceItsVideoIsWatchedAndStaysUsableForTheRestOfTheRun) {
    game.reward(true, 3);
    enterMakeUp();
    showPage(1);
    Node* locked = lockedPencil();
    ASSERT_NE(locked, nullptr);
    const int tag = locked->getTag();
    game.clearRecords();
    tapTool(locked);
    EXPECT_EQ(game.count("showCBRewardJNI"), 1);
    EXPECT_NE(locked->getChildByName("RewardLock"), nullptr) << "the video is still playing";
    game.reward(true, 2);  // the Java side reports one video fewer: it has been watched
    game.advance(host::HostScreens::kPresentLength);  // and its present card has gone
    EXPECT_EQ(locked->getChildByName("RewardLock"), nullptr);
    // Now it paints like any pencil.
    const std::string drawFile = "eyebrow" + std::to_string(tag) + "_makeup.png";
    const Vec2 spot = paintWith(locked, "eyebrow", "eyebrows_makeup.png", drawFile);
    EXPECT_EQ(pixel(workingImage("eyebrows_makeup.png"), spot), pixel(*loadPicture(drawFile), spot));
    EXPECT_EQ(game.count("showCBRewardJNI"), 1);

    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    enterMakeUp();
    for (Node* pencil : panel()->getToolsNamed("eyebrow")) {
        if (pencil->getTag() == tag) {
            EXPECT_EQ(pencil->getChildByName("RewardLock"), nullptr);
        }
    }
}

TEST_F(MakeUpPaintTest, LeavingAndComingBackShowsACleanFace) {
    enterMakeUp();
    paintWith("lipstick", 0, "lipstick", "mouth_kongbai.png", "mouth1.png");
    paintWith("blush", 0, "blush", "blush1_kongbai.png", "blush1.png");
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    enterMakeUp();
    for (const char* file : game::MakeUpMediator::kBlankImages) {
        SCOPED_TRACE(file);
        RefPtr<Image> blank = loadPicture(file);
        const Image& working = workingImage(file);
        ASSERT_EQ(working.getDataLen(), blank->getDataLen());
        EXPECT_TRUE(std::equal(blank->getData(), blank->getData() + blank->getDataLen(), working.getData()));
    }
}

// The face leaves with the player: captured when the stage is left, kept through later stage
// changes, and replaced (the old picture let go of once) when the stage is left again.
TEST_F(MakeUpPaintTest, LeavingCapturesTheFaceAndTheNextCaptureLetsGoOfTheOldOneOnce) {
    EXPECT_EQ(GameData::getInstance()->getMakeUpRender(), nullptr);
    enterMakeUp();
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    RefPtr<platform::RenderTexture> clean(GameData::getInstance()->getMakeUpRender());
    ASSERT_NE(clean, nullptr);
    RefPtr<Image> cleanPicture = clean->newImage();
    ASSERT_FALSE(cleanPicture->isEmpty());

    enterMakeUp();
    const Vec2 lips = paintWith("lipstick", 0, "lipstick", "mouth_kongbai.png", "mouth2.png");
    const unsigned heldBefore = clean->getReferenceCount();
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    EXPECT_EQ(clean->getReferenceCount(), heldBefore - 1);
    platform::RenderTexture* painted = GameData::getInstance()->getMakeUpRender();
    ASSERT_NE(painted, nullptr);
    ASSERT_NE(painted, clean.get());

    // Through more stage changes, the same painted face.
    game::GameMain::getInstance()->onHome(true);
    game.advance(1.1);
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    ASSERT_EQ(GameData::getInstance()->getMakeUpRender(), painted);
    RefPtr<Image> paintedPicture = painted->newImage();
    ASSERT_FALSE(paintedPicture->isEmpty());
    // Image rows run top-down; the layer's y counts up from the face's lower edge.
    const Vec2 row(lips.x, static_cast<float>(paintedPicture->getHeight()) - lips.y);
    auto at = [](const Image& image, const Vec2& p) {
        const std::size_t i =
            4 * (static_cast<std::size_t>(p.y) * image.getWidth() + static_cast<std::size_t>(p.x));
        return std::vector<uint8_t>(image.getData() + i, image.getData() + i + 4);
    };
    EXPECT_NE(at(*paintedPicture, row), at(*cleanPicture, row));
}

}  // namespace
