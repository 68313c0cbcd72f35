#include "platform/java/JavaBridge.h"

namespace platform {

namespace {

// Stands in until a host installs a Java side: every method is missing, as on a build without one.
class EmptyJavaBridge : public JavaBridge {
public:
    bool callStaticVoidMethod(const std::string&, const std::string&) override { return false; }
    std::string callStaticStringMethod(const std::string&, const std::string&) override { return {}; }
};

JavaBridge::RewardCallback& rewardCallback() {
    static auto* callback = new JavaBridge::RewardCallback();
    return *callback;
}

JavaBridge*& current() {
    static JavaBridge* bridge = nullptr;
    return bridge;
}

}  // namespace

JavaBridge& JavaBridge::getInstance() {
    static EmptyJavaBridge* empty = new EmptyJavaBridge();
    return current() ? *current() : *empty;
}

void JavaBridge::setInstance(JavaBridge* bridge) { current() = bridge; }

void JavaBridge::setRewardCallback(RewardCallback callback) { rewardCallback() = std::move(callback); }

void JavaBridge::postCacheRewardDone(bool done, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back({done, count});
}

int JavaBridge::deliverPendingCallbacks() {
    std::vector<RewardNotice> notices;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        notices.swap(pending_);
    }
    // Called outside the lock: the game may post again from inside its callback.
    for (const RewardNotice& notice : notices)
        if (rewardCallback()) rewardCallback()(notice.done, notice.count);
    return static_cast<int>(notices.size());
}

}  // namespace platform
