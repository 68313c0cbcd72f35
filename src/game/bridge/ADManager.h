#pragma once
// The advertising and alert calls to the app's Java side, and the state of its
// rewarded-video cache as reported by the cacheRewardDone callback.

#include <functional>

namespace game {

class ADManager {
public:
    // The wardrobe lists whose reward badges follow the video cache, in the order they are refreshed.
    enum RewardList {
        REWARD_LIST_DRESSUP,
        REWARD_LIST_MAKEUP,
        REWARD_LIST_FRIEND,
        REWARD_LIST_MAN,
        REWARD_LIST_COUNT
    };
    using ListRefresh = std::function<void()>;

    static void showBanner();
    static void hideBanner();
    // Chartboost interstitial.
    static void showCBInterstial();
    // AdMob interstitial.
    static void showAmobInterstial();
    // The exit question (Back key).
    static void showAlert();
    // Plays a rewarded video.
    static void showRewardInterstial();

    // Whether rewarded videos are ready.
    static bool getCacheRewardState() { return _isRewardCacheDone; }
    // The Java side's report: stores the count, logs, and on `done` badges the wardrobe lists.
    static void cacheRewardDone(bool done, int count);
    // Makes cacheRewardDone the bridge's callback.
    static void registerRewardCallback();
    // A wardrobe list's listRewardIconRefresh (empty function: none on screen).
    static void setListRewardIconRefresh(RewardList list, ListRefresh refresh);
    // After asking for a video: `watched` runs at the Java side's next report, which comes once
    // the video has been watched (one fewer ready). One at a time: while one waits, another
    // request's is dropped, since the Java side plays no second video meanwhile.
    static void onRewardWatched(std::function<void()> watched);

    // No video ready, no list to refresh: as a fresh run starts (registered with GameReset).
    static void resetRewardState();

    static bool _isRewardCacheDone;
    static int rewardCount;  // rewarded videos ready

private:
    static void callUtility(const char* method);
    static ListRefresh& listRefresh(RewardList list);
    static std::function<void()>& rewardWatched();
};

}  // namespace game
