// The advertising calls reach the right Java methods; the reward callback keeps
// the cache state, logs it and refreshes the wardrobe lists in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "platform/base/Log.h"
#include "platform/java/JavaBridge.h"

using game::ADManager;
using platform::JavaBridge;

namespace {

// Stands in for the Java side. Each void call is kept as "class.method" in call order, so one list
// comparison checks both the target and the sequence.
class CallRecorder : public JavaBridge {
public:
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName) override {
        calls.push_back(className + "." + methodName);
        return true;
    }
    std::string callStaticStringMethod(const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> calls;
};

class ADManagerTest : public testing::Test {
protected:
    void SetUp() override {
        JavaBridge::setInstance(&bridge);
        platform::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The bridge and the log sink both refer to this fixture's members and are held outside it, so
    // they are taken away before those members are destroyed.
    void TearDown() override {
        JavaBridge::setInstance(nullptr);
        platform::setLogSink({});
        // The refresh functions registered by a test capture its local variables by reference. An
        // empty function for every list keeps the report below, and later ones, from calling into
        // a finished test.
        for (int list = 0; list < ADManager::REWARD_LIST_COUNT; ++list) {
            ADManager::setListRewardIconRefresh(static_cast<ADManager::RewardList>(list), {});
        }
        ADManager::cacheRewardDone(false, 0);
    }

    CallRecorder bridge;
    std::vector<std::string> logLines;
};

TEST_F(ADManagerTest, EachCallReachesItsJavaMethod) {
    ADManager::showBanner();
    ADManager::hideBanner();
    ADManager::showCBInterstial();
    ADManager::showAmobInterstial();
    ADManager::showAlert();
    ADManager::showRewardInterstial();
    const std::string utility = JavaBridge::kUtilityClass;
    const std::string activity = JavaBridge::kActivityClass;
    // Five of the calls go to the utility class and only the last to the activity class.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                utility + ".showAdmobJNI", utility + ".hideAdmobJNI",
                                utility + ".showChartBoostJNI", utility + ".showAdmobInterstitialAdJNI",
                                utility + ".showMessage", activity + ".showCBRewardJNI"}));
}

TEST_F(ADManagerTest, VideosReadyBadgeTheListsInOrder) {
    std::vector<int> refreshed;
    // Registered out of order on purpose: the callback keeps its own order.
    for (auto list : {ADManager::REWARD_LIST_MAN, ADManager::REWARD_LIST_DRESSUP,
                      ADManager::REWARD_LIST_FRIEND, ADManager::REWARD_LIST_MAKEUP}) {
        // The list is captured by value because the loop variable changes on each pass, while the
        // result vector is shared by reference.
        ADManager::setListRewardIconRefresh(list, [&refreshed, list] { refreshed.push_back(list); });
    }
    ADManager::cacheRewardDone(true, 3);
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 3);
    EXPECT_EQ(logLines, std::vector<std::string>{"_isRewardCacheDone = true :3"});
    // Registered as man, dress-up, friend, make-up, but called as dress-up, make-up, friend, man:
    // the order belongs to the callback.
    EXPECT_EQ(refreshed, (std::vector<int>{ADManager::REWARD_LIST_DRESSUP, ADManager::REWARD_LIST_MAKEUP,
                                           ADManager::REWARD_LIST_FRIEND, ADManager::REWARD_LIST_MAN}));
}

TEST_F(ADManagerTest, NoVideosClearTheStateWithoutRefreshing) {
    int refreshes = 0;
    ADManager::setListRewardIconRefresh(ADManager::REWARD_LIST_DRESSUP, [&refreshes] { ++refreshes; });
    ADManager::cacheRewardDone(true, 1);
    ADManager::cacheRewardDone(false, 0);
    EXPECT_FALSE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 0);
    // Of the two reports only the first, with videos ready, refreshed the list.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(logLines.back(), "_isRewardCacheDone = false");
}

TEST_F(ADManagerTest, AWatchedVideoIsHeardOnceAtTheNextReportEvenOfTheLastVideo) {
    std::vector<int> watched;
    ADManager::cacheRewardDone(true, 1);
    ADManager::onRewardWatched([&watched] { watched.push_back(1); });
    // While one callback is waiting, a later one is turned down rather than replacing it, so 1 is
    // heard below and 2 never is.
    ADManager::onRewardWatched([&watched] { watched.push_back(2); });  // no second video meanwhile
    EXPECT_TRUE(watched.empty());
    // Watching the last video leads to a report of false with 0 videos. The waiting callback has
    // to run on that report too, or the reward would be lost.
    ADManager::cacheRewardDone(false, 0);
    EXPECT_EQ(watched, std::vector<int>{1});
    // The callback was dropped once it had run, so a further report adds nothing.
    ADManager::cacheRewardDone(true, 3);
    EXPECT_EQ(watched, std::vector<int>{1});
    // A new run forgets a video asked for in the old one.
    ADManager::onRewardWatched([&watched] { watched.push_back(3); });
    // The reset discards the waiting callback, so the report after it leaves the list at the
    // single 1.
    ADManager::resetRewardState();
    ADManager::cacheRewardDone(true, 3);
    EXPECT_EQ(watched, std::vector<int>{1});
}

TEST_F(ADManagerTest, CallbackArrivesThroughTheBridge) {
    ADManager::registerRewardCallback();
    // Posting only queues the report. State and count change when the pending callbacks are
    // delivered.
    bridge.postCacheRewardDone(true, 2);
    EXPECT_FALSE(ADManager::getCacheRewardState());  // not before the frame loop delivers it
    bridge.deliverPendingCallbacks();
    EXPECT_TRUE(ADManager::getCacheRewardState());
    EXPECT_EQ(ADManager::rewardCount, 2);
}

}  // namespace
