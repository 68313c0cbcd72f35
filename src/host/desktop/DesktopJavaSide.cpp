#include "host/desktop/DesktopJavaSide.h"

#include <algorithm>

#include "host/JavaMethods.h"
#include "host/desktop/ProcessLauncher.h"
#include "platform/base/Log.h"

namespace host {

namespace {

constexpr const char* kNoMail = "No mail program found";
constexpr const char* kNotSaved = "Could not save the photo";

}  // namespace

DesktopJavaSide::Desktop DesktopJavaSide::realDesktop() {
    Desktop desktop;
    // poll is given the process id that launch returned, so the two are set as a pair. The picture
    // hooks stay empty, which selects the folder and the mail program.
    desktop.launch = ProcessLauncher::spawn;
    desktop.poll = ProcessLauncher::poll;
    return desktop;
}

DesktopJavaSide::DesktopJavaSide(bool showAds, std::string picturesDirectory, Desktop desktop)
    : screens_(showAds), photos_(std::move(picturesDirectory)), desktop_(std::move(desktop)) {}

bool DesktopJavaSide::callStaticVoidMethod(const std::string& className, const std::string& methodName) {
    if (!isJavaVoidMethod(className, methodName)) return false;
    platform::logInfo("JAVA: %s", methodName.c_str());  // what the game asked for, to follow it in the log
    if (methodName == java::kShowBanner) screens_.setBannerAsked(true);
    if (methodName == java::kHideBanner) screens_.setBannerAsked(false);
    if (methodName == java::kShowChartboostInterstitial) screens_.showInterstitial("CHARTBOOST");
    if (methodName == java::kShowAdmobInterstitial) screens_.showInterstitial("ADMOB");
    if (methodName == java::kShowExitAlert) screens_.askToLeave();  // answered by touch or key, later
    if (methodName == java::kSavePicture) savePicture();
    if (methodName == java::kMailPicture) mailPicture();
    if (methodName == java::kShowRewardedVideo) giveReward();
    return true;
}

std::string DesktopJavaSide::callStaticStringMethod(const std::string& className,
                                                    const std::string& methodName) {
    if (!isJavaStringMethod(className, methodName)) return {};
    // Each call replaces the remembered path, so a later save or mail refers to the newest one. No
    // file is checked here; that waits until the game asks to save or mail.
    lastPicture_ = photos_.nextPath();
    return lastPicture_;
}

std::vector<std::string> DesktopJavaSide::mailArgv(const std::string& path) {
    return {"xdg-email", "--subject", "Our wedding picture", "--attach", path};
}

void DesktopJavaSide::update(float dt) {
    if (untilReady_ > 0 && (untilReady_ -= dt) <= 0) setRewardCount(kRewardVideos);
    if (untilRestore_ > 0 && (untilRestore_ -= dt) <= 0) setRewardCount(kRewardVideos);
    screens_.update(dt);
    updateMail();
}

// No ad network exists here, so nothing stays locked: the game has given the item already, and the
// present card says so. One video fewer is reported for a while, as a network's cache would.
void DesktopJavaSide::giveReward() {
    screens_.showPresent();
    if (rewardCount_ <= 0) return;
    setRewardCount(rewardCount_ - 1);
    untilRestore_ = kRewardRestoreDelay;
}

void DesktopJavaSide::setRewardCount(int count) {
    rewardCount_ = count;
    // The game is told on every call, even when the number is the same as before.
    postCacheRewardDone(count > 0, count);
}

// The game has had the picture written to the path handed out; whether it is there tells how it went.
void DesktopJavaSide::savePicture() {
    // Before a path has been handed out there is no file to look for, so this test comes first.
    if (lastPicture_.empty())
        showNotice("Nothing to save");
    else if (!PhotoFolder::isWritten(lastPicture_))
        showNotice(kNotSaved);
    else
        showNotice(desktop_.keepPicture ? desktop_.keepPicture(lastPicture_) : "Saved " + lastPicture_);
}

void DesktopJavaSide::mailPicture() {
    if (lastPicture_.empty()) {
        showNotice("Nothing to send");
        return;
    }
    if (!PhotoFolder::isWritten(lastPicture_)) {
        showNotice(kNotSaved);
        return;
    }
    if (desktop_.mailPicture) {
        showNotice(desktop_.mailPicture(lastPicture_));
        return;
    }
    // A missing launcher and a failed start both leave this empty and give the same notice.
    mailProcess_ = desktop_.launch ? desktop_.launch(mailArgv(lastPicture_)) : std::nullopt;
    if (!mailProcess_) showNotice(kNoMail);
}

void DesktopJavaSide::updateMail() {
    if (!mailProcess_ || !desktop_.poll) return;
    std::optional<int> status = desktop_.poll(*mailProcess_);
    // No status yet means the program is still running, so the next update asks again.
    if (!status) return;
    // Forgotten before the result is judged, so an ended process is not polled again. Success
    // stays silent.
    mailProcess_.reset();
    if (*status != 0) showNotice(kNoMail);
}

void DesktopJavaSide::showNotice(const std::string& text) { screens_.showNotice(text); }

}  // namespace host
