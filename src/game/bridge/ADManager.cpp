/*
 * Sends advertising and alert requests to Java as static calls chosen by method name, and keeps
 * what Java reports back about rewarded videos. Once registerRewardCallback has run, reports
 * arrive in cacheRewardDone, which updates the static state, runs the waiting callback and, if
 * videos are ready, the list refreshers.
 */
#include "game/bridge/ADManager.h"

#include <array>
#include <utility>

#include "game/core/GameReset.h"
#include "platform/base/Log.h"
#include "platform/java/JavaBridge.h"

namespace game {

using platform::JavaBridge;

bool ADManager::_isRewardCacheDone = false;
int ADManager::rewardCount = 0;

void ADManager::callUtility(const char* method) {
    JavaBridge::getInstance().callStaticVoidMethod(JavaBridge::kUtilityClass, method);
}

void ADManager::showBanner() { callUtility("showAdmobJNI"); }

void ADManager::hideBanner() { callUtility("hideAdmobJNI"); }

void ADManager::showCBInterstial() { callUtility("showChartBoostJNI"); }

void ADManager::showAmobInterstial() { callUtility("showAdmobInterstitialAdJNI"); }

void ADManager::showAlert() { callUtility("showMessage"); }

void ADManager::showRewardInterstial() {
    JavaBridge::getInstance().callStaticVoidMethod(JavaBridge::kActivityClass, "showCBRewardJNI");
}

// The array is built on the first call, so static initialisation order does not matter. The index
// is unchecked here.
ADManager::ListRefresh& ADManager::listRefresh(RewardList list) {
    static std::array<ListRefresh, REWARD_LIST_COUNT> refreshers;
    return refreshers[list];
}

std::function<void()>& ADManager::rewardWatched() {
    static std::function<void()> watched;
    return watched;
}

void ADManager::onRewardWatched(std::function<void()> watched) {
    if (!rewardWatched()) rewardWatched() = std::move(watched);
}

namespace {
// A new run has no video ready and no wardrobe list on screen to refresh.
const GameReset::Entry kRewardReset([] { ADManager::resetRewardState(); });
}  // namespace

void ADManager::resetRewardState() {
    _isRewardCacheDone = false;
    rewardCount = 0;
    rewardWatched() = nullptr;
    for (int list = 0; list < REWARD_LIST_COUNT; ++list) listRefresh(static_cast<RewardList>(list)) = nullptr;
}

void ADManager::setListRewardIconRefresh(RewardList list, ListRefresh refresh) {
    // REWARD_LIST_COUNT is refused too: it would index one past the last slot.
    if (list < 0 || list >= REWARD_LIST_COUNT) return;
    listRefresh(list) = std::move(refresh);
}

void ADManager::cacheRewardDone(bool done, int count) {
    rewardCount = count;
    // The slot is emptied before the call, so the callback can register a new request for the next
    // report. It runs whatever `done` is, and sees the new count but still the previous ready
    // flag.
    if (std::function<void()> watched = std::exchange(rewardWatched(), nullptr)) watched();
    if (!done) {
        platform::logInfo("_isRewardCacheDone = false");
        _isRewardCacheDone = false;
        return;
    }
    platform::logInfo("_isRewardCacheDone = true :%d", count);
    // Set before the loop, so a refresh that asks getCacheRewardState gets true.
    _isRewardCacheDone = true;
    for (int list = 0; list < REWARD_LIST_COUNT; ++list) {
        // Copied: a refresh may rebuild its list and re-register.
        ListRefresh refresh = listRefresh(static_cast<RewardList>(list));
        if (refresh) refresh();
    }
}

void ADManager::registerRewardCallback() { JavaBridge::setRewardCallback(&ADManager::cacheRewardDone); }

}  // namespace game
