// One reset between runs of the game in one process: every holder of per-run
// state puts it back, without the caller knowing the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameReset.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/stages/dressup/FriendDressUpListMediator.h"
#include "game/stages/dressup/ManDressUpListMediator.h"
#include "game/stages/makeup/MakeUpButtonMediator.h"
#include "game/stages/makeup/MakeUpListMediator.h"
#include "support/GameHarness.h"

using game::GameReset;

TEST(GameResetTest, RunsLatestFirstAndAlsoWhatRegistersWhileResetting) {
    // The entries stay registered for the rest of the process; they only write here.
    static std::vector<std::string> order;
    static bool nestedAdded = false;
    order.clear();
    GameReset::add([] { order.push_back("first"); });
    GameReset::add([] {
        order.push_back("second");
        if (!nestedAdded) {
            nestedAdded = true;
            GameReset::add([] { order.push_back("nested"); });
        }
    });
    GameReset::resetAll();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "nested"}));
}

TEST(GameResetTest, ANewRunFindsNoTraceOfThePreviousOne) {
    int refreshes = 0;
    {
        testsupport::GameHarness game;
        ASSERT_TRUE(game.boot());
        game.advance(1.8);  // the title screen
        game::GameData::getInstance()->setTaskNum(2);
        game::GameSoundManager::getInstance()->pauseSound();
        game::ADManager::setListRewardIconRefresh(game::ADManager::REWARD_LIST_DRESSUP, [&] { ++refreshes; });
        game.reward(true, 3);
        ASSERT_EQ(refreshes, 1);
        ASSERT_FALSE(game::GameCoreLayer::getInstance()->getChildren().empty());
    }  // the harness resets when it goes

    EXPECT_EQ(game::GameData::getInstance()->getTaskNum(), 0);
    EXPECT_FALSE(game::GameSoundManager::getInstance()->getIsPauseSound());
    EXPECT_FALSE(game::ADManager::getCacheRewardState());
    EXPECT_EQ(game::ADManager::rewardCount, 0);
    // The refresh belonged to a list of the old run: a new report must not call it.
    game::ADManager::cacheRewardDone(true, 1);
    EXPECT_EQ(refreshes, 1);
    game::ADManager::resetRewardState();
    for (platform::Node* layer : {static_cast<platform::Node*>(game::GameBgLayer::getInstance()),
                                  static_cast<platform::Node*>(game::GameCoreLayer::getInstance()),
                                  static_cast<platform::Node*>(game::GameUiLayer::getInstance())}) {
        EXPECT_TRUE(layer->getChildren().empty());
        EXPECT_EQ(layer->getParent(), nullptr);
    }
    EXPECT_EQ(game::GameCoreLayer::getInstance()->getUINode(), nullptr);
}

// A list or panel leaves its class's pointer when it leaves the scene; should a run end without
// that (a host that drops its scene), the next run must not find the old one.
TEST(GameResetTest, ANewRunHoldsNoListOrPanelOfThePreviousOne) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.bootScene());
    platform::RefPtr<game::DressUpListMediator> bride(game::DressUpListMediator::create());
    platform::RefPtr<game::FriendDressUpListMediator> bridesmaid(game::FriendDressUpListMediator::create());
    platform::RefPtr<game::ManDressUpListMediator> groom(game::ManDressUpListMediator::create());
    platform::RefPtr<game::MakeUpListMediator> makeupList(game::MakeUpListMediator::create());
    platform::RefPtr<game::MakeUpButtonMediator> makeupTools(game::MakeUpButtonMediator::create());
    game::DressUpListMediator::dressupListInstance = bride.get();
    game::FriendDressUpListMediator::friendDressUpListInstance = bridesmaid.get();
    game::ManDressUpListMediator::makeDressupListInstance = groom.get();
    game::MakeUpListMediator::makeupListInstance = makeupList.get();
    game::ButtonMediator::makeupButtonInstance = makeupTools.get();
    GameReset::resetAll();
    EXPECT_EQ(game::DressUpListMediator::dressupListInstance, nullptr);
    EXPECT_EQ(game::FriendDressUpListMediator::friendDressUpListInstance, nullptr);
    EXPECT_EQ(game::ManDressUpListMediator::makeDressupListInstance, nullptr);
    EXPECT_EQ(game::MakeUpListMediator::makeupListInstance, nullptr);
    EXPECT_EQ(game::ButtonMediator::makeupButtonInstance, nullptr);
}
