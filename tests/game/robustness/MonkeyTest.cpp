// A wild player, from a fixed seed, taps, drags, holds, uses two fingers, cancels,
// presses Back, leaves and comes back, hears rewarded videos and waits out curtains
// and the task timer; the game must stay alive and consistent after every gesture.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/app/SceneType.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/paint/DrawImageManager.h"
#include "game/robustness/GameInvariants.h"
#include "game/robustness/Monkey.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "game/stages/dressup/ManDressUpListMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/stages/makeup/MakeUpListMediator.h"
#include "game/stages/makeup/MakeUpMediator.h"
#include "game/stages/show/ShowButtonMediator.h"
#include "game/stages/show/ShowMediator.h"
#include "game/support/StageProbe.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/scene/MenuItemImage.h"
#include "support/GameHarness.h"

namespace {

struct MonkeyRun {
    uint64_t seed;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const MonkeyRun& run) {
    return out << "seed " << run.seed << " at " << run.width << " x " << run.height;
}

// Enough gestures for a few minutes of game time on every screen the monkey reaches.
constexpr int kGestures = 400;

bool reachedAShop(const gametest::Monkey& monkey) {
    for (int stage = game::SCENE_HAIRMASK1; stage <= game::SCENE_SHOW; ++stage) {
        if (monkey.screensSeen().count("stage " + std::to_string(stage))) return true;
    }
    return false;
}

class MonkeyTest : public testing::TestWithParam<MonkeyRun> {};

TEST_P(MonkeyTest, WildInputLeavesTheGameAliveAndConsistent) {
    testsupport::GameHarness::Options options;
    options.seed = GetParam().seed;
    options.width = GetParam().width;
    options.height = GetParam().height;
    testsupport::GameHarness game(options);
    ASSERT_TRUE(game.boot());

    gametest::Monkey monkey(game, GetParam().seed);
    for (int gesture = 0; gesture < kGestures && monkey.step(); ++gesture) {
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    // Every node the game asked a scene file for was there.
    EXPECT_EQ(game.missingNodes(), std::vector<std::string>{});
    // Steered onto what is there to press, it gets from the title screen to the street.
    EXPECT_TRUE(monkey.screensSeen().count("HomeMediator"));
    EXPECT_TRUE(monkey.screensSeen().count("StreetMediator"));
    EXPECT_TRUE(reachedAShop(monkey)) << "no stage behind a shop front was ever opened";
    EXPECT_GT(game.time(), 120.0);
}

// Several seeds, and windows of other shapes than the design's, so that every scale is met, up to
// the large phone and tablet windows where pictures are drawn magnified.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Values(MonkeyRun{1, 768, 1024}, MonkeyRun{7, 768, 1024},
                                         MonkeyRun{42, 600, 1066}, MonkeyRun{2024, 1080, 1440},
                                         MonkeyRun{31337, 480, 640}, MonkeyRun{90210, 1024, 768},
                                         MonkeyRun{5, 1536, 2048}, MonkeyRun{11, 1080, 1920},
                                         MonkeyRun{13, 1440, 2560}));

// Let loose on one stage from its start, so that its tools are surely played (the stage may
// still be left by the bar's buttons).
struct StageRun {
    game::SCENETYPE stage;
    const char* name;
    std::vector<std::string> toolSounds;  // one of them is heard once a tool is used
};

std::ostream& operator<<(std::ostream& out, const StageRun& run) { return out << run.name; }

class MonkeyOnStageTest : public testing::TestWithParam<StageRun> {};

TEST_P(MonkeyOnStageTest, WildInputOnTheStageLeavesTheGameAliveAndConsistent) {
    testsupport::GameHarness::Options options;
    options.seed = 5;
    testsupport::GameHarness game(options);
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    game::GameMain::getInstance()->onStage(GetParam().stage);
    game.advance(1.2);

    gametest::Monkey monkey(game, 11);
    for (int gesture = 0; gesture < kGestures / 2 && monkey.step(); ++gesture) {
        // Led away by the bar: back to the stage, as a player who came to play there would.
        if (!gametest::GameInvariants::curtainUp() &&
            game::GameButtonLayer::getInstance()->getButtonType() != GetParam().stage) {
            game::GameMain::getInstance()->onStage(GetParam().stage);
            game.advance(1.2);
        }
        // Muted by the bar now and then: sound back on, so that the tools are heard.
        game::GameSoundManager* sound = game::GameSoundManager::getInstance();
        if (sound->getIsPauseSound()) sound->resumeSound();
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    // Every node the game asked a scene file for was there.
    EXPECT_EQ(game.missingNodes(), std::vector<std::string>{});
    bool toolUsed = false;
    for (const std::string& line : game.audioLines()) {
        for (const std::string& sound : GetParam().toolSounds) {
            if (line.find("effect " + sound + " loop") != std::string::npos) toolUsed = true;
        }
    }
    EXPECT_TRUE(toolUsed) << "no tool of the stage was ever used";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, MonkeyOnStageTest,
    testing::Values(StageRun{game::SCENE_HAIRMASK1, "HairWash", {"mianmo.mp3", "shower.mp3"}},
                    StageRun{
                        game::SCENE_HAIRMASK2, "HairStyle", {"mianmo.mp3", "shower.mp3", "chunfengji.mp3"}},
                    StageRun{game::SCENE_MASK, "FacialMask", {"mianmo.mp3", "shower.mp3"}}),
    [](const testing::TestParamInfo<StageRun>& info) { return info.param.name; });

// From the facial mask stage the monkey finds the bar's next button to the makeup stage, and
// there opens its lists and paints the face (kept there once it arrived).
class MonkeyOnMakeUpTest : public testing::Test {
protected:
    static game::MakeUpMediator* makeUp() {
        return dynamic_cast<game::MakeUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    // Whether any working image of the face differs from its blank file.
    static bool facePainted() {
        if (!makeUp() || !game::DrawImageManager::hasInstance()) return false;
        for (const char* file : game::MakeUpMediator::kBlankImages) {
            platform::Image* working = game::DrawImageManager::getInstance()->getInitImageIcon(file);
            platform::RefPtr<platform::Image> blank(platform::Image::create());
            blank->initWithImageFile(file);
            if (working->getDataLen() == blank->getDataLen() &&
                !std::equal(blank->getData(), blank->getData() + blank->getDataLen(), working->getData()))
                return true;
        }
        return false;
    }
};

TEST_F(MonkeyOnMakeUpTest, ReachesTheMakeUpStageOpensItsListsAndPaints) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    game::GameMain::getInstance()->onStage(game::SCENE_MASK);
    game.advance(1.2);

    gametest::Monkey monkey(game, 3);
    bool reached = false, listOpened = false, painted = false;
    for (int gesture = 0; gesture < kGestures / 2 && monkey.step(); ++gesture) {
        const bool curtain = gametest::GameInvariants::curtainUp();
        reached = reached || (!curtain && makeUp());
        if (curtain) continue;
        if (reached && !makeUp()) {  // led away by the bar: back, as a player who came to paint
            game::GameMain::getInstance()->onStage(game::SCENE_MAKEUP);
            game.advance(1.2);
            continue;
        }
        if (!reached && game::GameButtonLayer::getInstance()->getButtonType() != game::SCENE_MASK) {
            game::GameMain::getInstance()->onStage(game::SCENE_MASK);
            game.advance(1.2);
            continue;
        }
        const auto* list = game::MakeUpListMediator::makeupListInstance;
        listOpened = listOpened || (list && list->getCurrentDressType() != game::DT_NONE);
        painted = painted || facePainted();
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    // Every node the game asked a scene file for was there.
    EXPECT_EQ(game.missingNodes(), std::vector<std::string>{});
    EXPECT_TRUE(reached) << "the bar's next button never led to the makeup stage";
    EXPECT_TRUE(listOpened) << "no list of the makeup stage was ever opened";
    EXPECT_TRUE(painted) << "the face was never painted";
}

// On the groom stage the monkey opens his pages, dresses him and switches to the room and back
// (kept there: a trip away by the bar brings it back).
TEST(MonkeyOnGroomTest, DressesTheGroomAndSwitchesToTheRoomAndBack) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    game::GameMain::getInstance()->onStage(game::SCENE_MANDRESSUP);
    game.advance(1.2);
    game::GameData* data = game::GameData::getInstance();

    gametest::Monkey monkey(game, 3);
    bool pageOpened = false, backToGroom = false;
    const game::ManDressUpMediator* roomShownBy = nullptr;  // the stage last seen in its room view
    for (int gesture = 0; gesture < kGestures && monkey.step(); ++gesture) {
        if (gametest::GameInvariants::curtainUp()) continue;
        auto* groom =
            dynamic_cast<game::ManDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
        if (!groom) {
            game::GameMain::getInstance()->onStage(game::SCENE_MANDRESSUP);
            game.advance(1.2);
            continue;
        }
        const auto* list = game::ManDressUpListMediator::makeDressupListInstance;
        pageOpened = pageOpened || (list && list->getCurrentDressType() != game::DT_NONE);
        const bool inRoom = groom->getGroomButton() && groom->getGroomButton()->isVisible();
        backToGroom = backToGroom || (roomShownBy == groom && !inRoom);  // not by a rebuilt stage
        if (inRoom) roomShownBy = groom;
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    EXPECT_EQ(game.missingNodes(), std::vector<std::string>{});
    EXPECT_TRUE(pageOpened) << "no page of the groom's wardrobe was ever opened";
    EXPECT_NE(roomShownBy, nullptr) << "the room view was never opened";
    EXPECT_TRUE(backToGroom) << "the groom view never came back";
    const bool dressed = data->getManCoatNum() != 1 || data->getManPants() != 1 ||
                         data->getManShoesNum() != 0 || data->getManTieNum() != 0 ||
                         data->getManWaitaoNum() != 0 || data->getManShouchiNum() != 0;
    EXPECT_TRUE(dressed) << "the groom was never dressed";
}

// From the street the monkey finds the bride's shop, and on her stage dresses her from the list and
// drags her accessories off (led back to the street whenever it wanders elsewhere).
TEST(MonkeyOnDressUpTest, ReachesTheBridesStageDressesHerAndPullsItemsOff) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    game::GameData* data = game::GameData::getInstance();
    for (game::DRESSTYPE worn : {game::DT_EARRING, game::DT_NECKLACE, game::DT_HEADWEAR, game::DT_SHOUTAO})
        data->setItemNum(worn, 1);
    game::GameMain::getInstance()->onStreet();
    game.advance(1.2);

    gametest::Monkey monkey(game, 4);
    bool reached = false, dressed = false, pulledOff = false;
    for (int gesture = 0; gesture < kGestures && monkey.step(); ++gesture) {
        if (gametest::GameInvariants::curtainUp()) continue;
        const auto* bride =
            dynamic_cast<game::DressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
        const game::SCENETYPE at = game::GameButtonLayer::getInstance()->getButtonType();
        if (!bride && at != game::SCENE_STREET) {
            game::GameMain::getInstance()->onStage(reached ? game::SCENE_DRESSUP : game::SCENE_STREET);
            game.advance(1.2);
            continue;
        }
        if (!bride) continue;
        if (!reached) data->setMakeDressNum(0);  // only what is put on here counts
        reached = true;
        dressed = dressed || data->getMakeDressNum() > 0;
        // Only a pull-off takes an accessory off here (the list puts items on).
        for (game::DRESSTYPE worn :
             {game::DT_EARRING, game::DT_NECKLACE, game::DT_HEADWEAR, game::DT_SHOUTAO})
            pulledOff = pulledOff || data->getItemNum(worn) == 0;
        if (dressed && pulledOff) break;
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    EXPECT_TRUE(reached) << "the bride's shop was never opened";
    EXPECT_TRUE(dressed) << "nothing was ever put on the bride";
    EXPECT_TRUE(pulledOff) << "nothing was ever pulled off the bride";
}

// With a wish pending (set through the game state, as the 240 s timer would) and the bridesmaid
// dressed for it, the monkey reaches her shop, presses her show button, sits through the dialogue
// and opens the gift box of a won task (a lost one is followed by a new wish; led back whenever it
// wanders off).
TEST(MonkeyOnFriendDressUpTest, ReachesTheBridesmaidPressesShowAndOpensTheGiftBox) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    game::GameData* data = game::GameData::getInstance();
    data->setTaskNum(0);
    game::GameMain::getInstance()->onStreet();
    game.advance(1.2);

    gametest::Monkey monkey(game, 5);
    bool reached = false, shown = false, opened = false;
    for (int gesture = 0; gesture < 3 * kGestures && monkey.step(); ++gesture) {
        if (gametest::GameInvariants::curtainUp()) continue;
        auto* box = gametest::childOf<game::HeZiMediator>(game::GameUiLayer::getInstance());
        opened = opened || (box && box->getBoxState() == game::HeZiMediator::BOX_OPENED);
        if (opened) break;
        const auto* stage =
            dynamic_cast<game::FriendDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
        reached = reached || stage;
        shown = shown || (stage && stage->getIsShow());
        if (stage || box || game::GameUiLayer::getInstance()->getDimBackground()) continue;
        // Off the stage with nothing up: a new wish if the last one was used up, and back to her.
        if (data->getTaskNum() == 0) {  // shopping, in her top and trousers with a bag and shoes: 80
            data->setTaskNum(3);
            for (auto [type, num] : {std::pair{game::DT_FRIEND_COAT, 1},
                                     {game::DT_FRIEND_PANTS, 1},
                                     {game::DT_FRIEND_DRESS, 0},
                                     {game::DT_FRIEND_BAG, 4},
                                     {game::DT_FRIEND_SHOES, 3}})
                data->setItemNum(type, num);
        }
        game::GameMain::getInstance()->onFriendDressup();
        game.advance(1.2);
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    EXPECT_TRUE(game.missingNodes().empty()) << game.missingNodes().front();
    EXPECT_TRUE(reached) << "the bridesmaid's shop was never opened";
    EXPECT_TRUE(shown) << "her show button was never pressed";
    EXPECT_TRUE(opened) << "no gift box was ever opened";
}

// On the show the monkey opens both pickers, chooses other figures and backgrounds, and drags the
// figures about; they never leave the window for good.
TEST(MonkeyOnShowTest, OpensThePickersChoosesAndDragsTheFigures) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.5);
    auto show = [] {
        return dynamic_cast<game::ShowMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    };
    auto enter = [&] {
        game::GameMain::getInstance()->onShow();
        game.advance(1.2);
    };
    enter();
    gametest::Monkey monkey(game, 17);
    bool otherFigure = false, otherBackground = false, moved = false;
    for (int gesture = 0; gesture < kGestures / 2 && monkey.step(); ++gesture) {
        if (gametest::GameInvariants::curtainUp()) continue;
        if (!show()) {  // led away by the bar: back, as a player who came for the show
            enter();
            continue;
        }
        otherFigure = otherFigure || show()->getButtons()->getRenwuNum() != 1;
        otherBackground = otherBackground || show()->getButtons()->getBgNum() != 1;
        platform::Node* bride = show()->getBride()->getGirl();
        moved = moved || bride->getPosition() != platform::Vec2(384, 20);
        // Some part of her is always in the window.
        const platform::Rect box = bride->getNodeToWorldTransform().applyRect(
            platform::Rect(platform::Vec2(), bride->getContentSize()));
        ASSERT_TRUE(box.getMaxX() > 0 && box.getMinX() < 768 && box.getMaxY() > 0 && box.getMinY() < 1024)
            << "the bride left the window after gesture " << gesture;
    }
    monkey.settle();
    ASSERT_TRUE(monkey.failure().empty()) << monkey.failure();
    EXPECT_EQ(game.missingNodes(), std::vector<std::string>{});
    EXPECT_TRUE(otherFigure) << "no other figure was ever chosen";
    EXPECT_TRUE(otherBackground) << "no other background was ever chosen";
    EXPECT_TRUE(moved) << "the bride was never dragged";
}

}  // namespace
