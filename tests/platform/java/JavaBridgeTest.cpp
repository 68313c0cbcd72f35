// The reward callback crosses to the main thread only when the frame loop asks
// for it, in the order posted; with no Java side installed every call is skipped.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/java/JavaBridge.h"

using platform::JavaBridge;

namespace {

// Answers both Java calls with failure, false or an empty string, so a bridge object exists
// without a JVM. Posting and delivering come from the base class and run unchanged.
class NoMethods : public JavaBridge {
public:
    bool callStaticVoidMethod(const std::string&, const std::string&) override { return false; }
    std::string callStaticStringMethod(const std::string&, const std::string&) override { return {}; }
};

class JavaBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        JavaBridge::setRewardCallback([this](bool done, int count) {
            received.emplace_back(done, count);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // The callback is static state whose lambda holds this, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { JavaBridge::setRewardCallback(nullptr); }

    NoMethods bridge;
    std::vector<std::pair<bool, int>> received;
    std::vector<std::thread::id> threads;
};

TEST_F(JavaBridgeTest, CallbackPostedElsewhereArrivesOnTheDeliveringThread) {
    std::thread javaThread([this] {
        bridge.postCacheRewardDone(true, 3);
        bridge.postCacheRewardDone(false, 0);
    });
    // The join guarantees both posts have happened and lets this thread read received without a
    // data race.
    javaThread.join();
    EXPECT_TRUE(received.empty());  // nothing before the frame loop delivers

    EXPECT_EQ(bridge.deliverPendingCallbacks(), 2);
    EXPECT_EQ(received, (std::vector<std::pair<bool, int>>{{true, 3}, {false, 0}}));
    EXPECT_EQ(threads,
              (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
    EXPECT_EQ(bridge.deliverPendingCallbacks(), 0);
}

TEST_F(JavaBridgeTest, CallbackPostedDuringDeliveryWaitsForTheNextFrame) {
    JavaBridge::setRewardCallback([this](bool done, int count) {
        received.emplace_back(done, count);
        // Each delivery posts the next lower count: 3 posts 2, and 2 posts 1, which is still
        // queued when the test ends.
        if (count > 1) bridge.postCacheRewardDone(done, count - 1);
    });
    bridge.postCacheRewardDone(true, 3);
    // A delivery handles what was queued when it began. One that drained until empty would run 3,
    // 2 and 1 here and return 3.
    EXPECT_EQ(bridge.deliverPendingCallbacks(), 1);
    EXPECT_EQ(bridge.deliverPendingCallbacks(), 1);
    EXPECT_EQ(received, (std::vector<std::pair<bool, int>>{{true, 3}, {true, 2}}));
}

TEST_F(JavaBridgeTest, WithoutAnInstalledSideEveryMethodIsMissing) {
    JavaBridge::setInstance(nullptr);
    JavaBridge& fallback = JavaBridge::getInstance();
    EXPECT_FALSE(fallback.callStaticVoidMethod(JavaBridge::kUtilityClass, "showAdmobJNI"));
    EXPECT_EQ(fallback.callStaticStringMethod(JavaBridge::kUtilityClass, "getSDPictures"), "");

    JavaBridge::setInstance(&bridge);
    EXPECT_EQ(&JavaBridge::getInstance(), &bridge);
    // bridge is a member of the fixture, so the static instance must not go on pointing at it
    // after the test.
    JavaBridge::setInstance(nullptr);
}

}  // namespace
