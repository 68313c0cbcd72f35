// The face painted on the makeup stage, captured when the player leaves it,
// is what a later stage shows on the bride through the compositor's addFace.
#include <gtest/gtest.h>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/stages/dressup/DressMediator.h"
#include "platform/scene/RenderTexture.h"
#include "support/GameHarness.h"

using namespace game;

namespace {

// Stands in for the bride's stage: her scene file, and the face put on when it starts.
class BrideStandIn : public DressMediator {
public:
    static BrideStandIn* create() { return platform::createAutoreleased<BrideStandIn>(); }
    void onEnter() override {
        setReaderUINode(
            GameReaderManager::getNodeReaderFile("dressup.csb", "bottom", GameReaderManager::SCALE_SMALL));
        DressMediator::onEnter();
        addFace();
    }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    BrideStandIn() = default;
};

class PaintedFaceTest : public testsupport::GameFixture {
protected:
    PaintedFaceTest() : GameFixture(Start::TitleScreen) {}
};

TEST_F(PaintedFaceTest, TheBrideWearsTheFaceCapturedWhenTheMakeupStageWasLeft) {
    ASSERT_TRUE(game.enterStage(SCENE_MAKEUP));
    game.advance(3.1);  // the panel's slide to page 0
    EXPECT_EQ(GameData::getInstance()->getMakeUpRender(), nullptr);
    ASSERT_TRUE(game.enterStage(SCENE_STREET));
    platform::RenderTexture* face = GameData::getInstance()->getMakeUpRender();
    ASSERT_NE(face, nullptr);

    for (int visit = 0; visit < 2; ++visit) {  // every stage that shows her, until the next capture
        SCOPED_TRACE(visit);
        GameCoreLayer::getInstance()->removeAllChildren();
        GameCoreLayer::getInstance()->addScene(BrideStandIn::create());
        game.frames(1);
        platform::Node* slot = game.find("girl/face");
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->getChildren().size(), 1u);
        EXPECT_EQ(slot->getChildren()[0], face);
        EXPECT_TRUE(game.isShown(*face));
        const platform::Rect box = face->getBoundingBox();
        EXPECT_NEAR(box.size.width, slot->getContentSize().width, 0.01);
        EXPECT_NEAR(box.size.height, slot->getContentSize().height, 0.01);
    }
}

}  // namespace
