// A stage left in the middle of a drag, through the real curtain and the bar's own
// buttons pressed with a second finger: the drag ends as if the finger lifted
// where it was (loops stop, particles go), and nothing of it outlives the stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameSoundManager.h"
#include "game/robustness/StageLeftovers.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/ButtonMediator.h"
#include "game/toolkit/ListDropStage.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TableViewCell.h"
#include "support/GameHarness.h"

using platform::Node;
using platform::RefPtr;
using platform::Vec2;

namespace {

constexpr const char* kLoop = "chuifengji.mp3";

// A dryer-like tool: a loop and a puff of particles that follow it while it is used.
class LoopingPanel : public game::ButtonMediator {
public:
    void onVirtualDropBegin(platform::Touch* touch) override {
        game::GameSoundManager::getInstance()->playLoopEffect(kLoop);
        game::GameEffectLayer::getInstance()->addParticleEffect(game::GameOther::getPlatformPlist("lipao"),
                                                                getDropIcon(), touch->getLocation());
    }
    void onVirtualDropEnd(platform::Touch* touch) override {
        ++ends;
        endedAt = touch->getLocation();
        game::GameSoundManager::getInstance()->stopLoopEffect(kLoop);
        game::GameEffectLayer::getInstance()->removeParticleEffect(getDropIcon());
    }
    int ends = 0;
    Vec2 endedAt;
};

class PanelStage : public game::GameMediator {};

// A dress-up stage that refuses every dropped icon, with a list of two icons.
class DropStage : public game::GameMediator, public game::ListDropStage {
public:
    Node* decodeDropGire(platform::Touch* touch, game::ListIconMediator*) override {
        ++asked;
        askedAt = touch->getLocation();
        return nullptr;
    }
    int asked = 0;
    Vec2 askedAt;
};

struct Leave {
    const char* how;
    game::SCENETYPE barType;
    const char* buttons[3];  // pressed in turn with a second finger
};

void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.how; }

const Leave kLeaves[] = {
    {"reset", game::SCENE_MASK, {"GameButtonLayer/setup", "GameButtonLayer/reset", nullptr}},
    {"exit question", game::SCENE_MAKEUP, {"GameButtonLayer/exit", "YesNoMediator/yes", nullptr}},
    {"home", game::SCENE_DRESSUP, {"GameButtonLayer/setup", "GameButtonLayer/home", nullptr}},
};

class StageLeftMidDragTest : public testing::TestWithParam<Leave> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen, replaced below by a test stage
        game::GameCoreLayer::getInstance()->removeAllChildren();
        game::GameBgLayer::getInstance()->removeAllChildren();
        gametest::addTestPicture("test_tool.png", 60, 60);
        gametest::addTestPicture("test_icon.png", 100, 100);
        gametest::addTestPicture("test_bg.png", 768, 200);
        game::GameButtonLayer::getInstance()->setButtonType(GetParam().barType);
    }

    // A stage whose one-page panel holds a tool at (100, 100) from the lower-left corner.
    void addPanelStage() {
        auto* stage = platform::createAutoreleased<PanelStage>();
        panel = platform::createAutoreleased<LoopingPanel>();
        Node* root = Node::create();
        root->setContentSize(platform::Size(768, 1024));
        platform::Sprite* background = platform::Sprite::create("test_bg.png");
        background->setName("bg");
        background->setPosition(384, 100);
        root->addChild(background);
        Node* strip = Node::create();
        strip->setName("page");
        root->addChild(strip);
        Node* page = Node::create();
        strip->addChild(page);
        platform::Sprite* tool = platform::Sprite::create("test_tool.png");
        tool->setName("dryer");
        tool->setPosition(100, 100);
        page->addChild(tool);
        panel->setReaderUINode(root);
        panel->setCallBackNode(stage);
        stage->addChild(panel.get());
        game::GameCoreLayer::getInstance()->addScene(stage);
    }
    // A dress-up stage with a vertical list of two icons at the left edge.
    void addListStage() {
        dropStage = platform::createAutoreleased<DropStage>();
        game::GameCoreLayer::getInstance()->addScene(dropStage.get());
        game::ListMediator::IconList icons;
        for (int i = 0; i < 2; ++i) {
            game::ListIconMediator* icon = game::ListIconMediator::create();
            icon->addFileName("test_icon.png", "", "", "", "");
            icons.emplace_back(icon);
        }
        list = game::ListMediator::create();
        list->setCallBackNode(dropStage.get());
        list->setListView(icons, true, platform::Size(200, 400));
        list->setPosition(300, 300);
        dropStage->addChild(list.get());
    }

    // Presses the leave buttons with a second finger while the first still drags, then lets the
    // curtain run, checking after every frame that the old stage left nothing behind.
    void leaveWithSecondFinger() {
        for (const char* path : GetParam().buttons) {
            if (!path) break;
            Node* button = game.find(path);
            ASSERT_NE(button, nullptr) << path;
            const Vec2 at = game.screenCentre(*button);
            game.fingerDown(1, at.x, at.y);
            game.fingerUp(1, at.x, at.y);
            game.advance(0.6);
        }
        for (int frame = 0; frame < 90; ++frame) {
            game.frames(1);
            ASSERT_EQ(leftovers.observe(), "") << "frame " << frame;
        }
        EXPECT_TRUE(game::GameEffectLayer::getInstance()->getChildren().empty());
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.frames(1);
            leftovers.observe();
        }
    }

    testsupport::GameHarness game;
    gametest::StageLeftovers leftovers{game};
    RefPtr<LoopingPanel> panel;
    RefPtr<DropStage> dropStage;
    RefPtr<game::ListMediator> list;
};

TEST_P(StageLeftMidDragTest, AToolDragEndsWhereTheFingerWasAndItsLoopStops) {
    addPanelStage();
    frames(1);
    game.touchDown(100, 1024 - 100);
    frames(33);  // held: picked up
    game.touchMove(300, 1024 - 500);
    frames(1);
    ASSERT_NE(panel->getDropTargetNode(), nullptr);
    ASSERT_EQ(game::GameEffectLayer::getInstance()->getParticleList().size(), 1u);
    leaveWithSecondFinger();
    EXPECT_EQ(panel->ends, 1);
    EXPECT_EQ(panel->endedAt, Vec2(300, 500));
    game.touchUp(300, 1024 - 500);
    game.advance(0.5);
    EXPECT_EQ(panel->ends, 1);
}

TEST_P(StageLeftMidDragTest, AListDragOutEndsWhereTheFingerWasAndItsCopyGoes) {
    addListStage();
    frames(1);
    const Vec2 cell = list->getTableView()->cellAtIndex(0)->convertToWorldSpace(Vec2(100, 50));
    game.touchDown(cell.x, 1024 - cell.y);
    game.touchMove(cell.x - 60, 1024 - cell.y);
    game.touchMove(150, 1024 - 700);
    frames(1);
    ASSERT_NE(game::GameEffectLayer::getInstance()->getDragIcon(), nullptr);
    leaveWithSecondFinger();
    EXPECT_EQ(dropStage->asked, 1);
    EXPECT_EQ(dropStage->askedAt, Vec2(150, 700));
    game.touchUp(150, 1024 - 700);
    EXPECT_EQ(dropStage->asked, 1);
}

INSTANTIATE_TEST_SUITE_P(Leaves, StageLeftMidDragTest, testing::ValuesIn(kLeaves),
                         [](const testing::TestParamInfo<Leave>& info) {
                             std::string name = info.param.how;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

}  // namespace
