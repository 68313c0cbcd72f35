#pragma once
// How the game reaches the app's Java side: static methods without arguments on
// a named class, the one static method that returns a string, and the native
// callback cacheRewardDone(boolean, int) coming back. The host supplies the Java
// side; callbacks may be posted from any thread and are delivered on the main
// thread when the host's frame loop calls deliverPendingCallbacks().

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class JavaBridge {
public:
    // The classes whose static methods the game calls.
    static constexpr const char* kUtilityClass = "org/confettilane/app/AppUtility";
    static constexpr const char* kActivityClass = "org/confettilane/app/AppActivity";

    // cacheRewardDone(done, count): whether rewarded videos are ready, and how many.
    using RewardCallback = std::function<void(bool done, int count)>;

    virtual ~JavaBridge() = default;

    // The bridge the host installed; one that finds no method when none was.
    static JavaBridge& getInstance();
    // Installs the bridge (the caller keeps it alive); null goes back to the empty one.
    static void setInstance(JavaBridge* bridge);

    // Calls className.methodName() with signature "()V". False when no such method exists (skipped).
    virtual bool callStaticVoidMethod(const std::string& className, const std::string& methodName) = 0;
    // Calls className.methodName() with signature "()Ljava/lang/String;"; empty when not found.
    virtual std::string callStaticStringMethod(const std::string& className,
                                               const std::string& methodName) = 0;

    // The game registers its cacheRewardDone here (replacing any earlier one). Process-wide, so it
    // survives a change of installed bridge.
    static void setRewardCallback(RewardCallback callback);
    // The Java side reports a change of its video cache; safe from any thread.
    void postCacheRewardDone(bool done, int count);
    // Main thread, once per frame: delivers the posted callbacks in order. Returns how many.
    int deliverPendingCallbacks();

private:
    struct RewardNotice {
        bool done;
        int count;
    };

    std::mutex mutex_;  // guards pending_ only: posting may come from another thread
    std::vector<RewardNotice> pending_;
};

}  // namespace platform
