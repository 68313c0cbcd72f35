#include "host/desktop/DesktopJavaSide.h"

#include <algorithm>
#include <cmath>

#include "host/JavaMethods.h"
#include "host/desktop/OverlayFont.h"
#include "host/desktop/ProcessLauncher.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace host {

namespace {

using platform::Color4B;

constexpr Color4B kDim{0, 0, 0, 140};
constexpr Color4B kStrip{40, 40, 48, 230};
constexpr Color4B kCard{250, 246, 238, 255};
constexpr Color4B kInk{60, 50, 70, 255};
constexpr Color4B kLight{255, 255, 255, 255};
constexpr Color4B kClose{200, 70, 90, 255};
constexpr const char* kNoMail = "No mail program found";
constexpr const char* kNotSaved = "Could not save the photo";
constexpr const char* kExitQuestion = "Do you want to leave the game?";

// The largest whole font pixel (at most `most`) that fits `line` into `width`.
float fitPixel(const std::string& line, float width, float most) {
    float natural = static_cast<float>(line.size() * OverlayFont::kAdvance);
    return std::max(1.0f, std::min(most, std::floor(width * 0.9f / natural)));
}

}  // namespace

DesktopJavaSide::Desktop DesktopJavaSide::realDesktop() {
    Desktop desktop;
    desktop.launch = ProcessLauncher::spawn;
    desktop.poll = ProcessLauncher::poll;
    return desktop;
}

DesktopJavaSide::DesktopJavaSide(bool showAds, std::string picturesDirectory, Desktop desktop)
    : showAds_(showAds), photos_(std::move(picturesDirectory)), desktop_(std::move(desktop)) {}

bool DesktopJavaSide::callStaticVoidMethod(const std::string& className, const std::string& methodName) {
    if (!isJavaVoidMethod(className, methodName)) return false;
    platform::logInfo("JAVA: %s", methodName.c_str());  // what the game asked for, to follow it in the log
    if (methodName == java::kShowBanner) bannerShown_ = true;
    if (methodName == java::kHideBanner) bannerShown_ = false;
    if (methodName == java::kShowChartboostInterstitial) showInterstitial("CHARTBOOST");
    if (methodName == java::kShowAdmobInterstitial) showInterstitial("ADMOB");
    if (methodName == java::kShowExitAlert) askingToLeave_ = true;  // answered by touch or key, later
    if (methodName == java::kSavePicture) savePicture();
    if (methodName == java::kMailPicture) mailPicture();
    if (methodName == java::kShowRewardedVideo) playRewardedVideo();
    return true;
}

std::string DesktopJavaSide::callStaticStringMethod(const std::string& className,
                                                    const std::string& methodName) {
    if (!isJavaStringMethod(className, methodName)) return {};
    lastPicture_ = photos_.nextPath();
    return lastPicture_;
}

std::vector<std::string> DesktopJavaSide::mailArgv(const std::string& path) {
    return {"xdg-email", "--subject", "Our wedding picture", "--attach", path};
}

void DesktopJavaSide::update(float dt) {
    if (untilReady_ > 0 && (untilReady_ -= dt) <= 0) setRewardCount(kRewardVideos);
    if (videoLeft_ > 0 && (videoLeft_ -= dt) <= 0) {
        setRewardCount(std::max(0, rewardCount_ - 1));
        untilRestore_ = kRewardRestoreDelay;
    }
    if (untilRestore_ > 0 && (untilRestore_ -= dt) <= 0) setRewardCount(kRewardVideos);
    if (noticeLeft_ > 0 && (noticeLeft_ -= dt) <= 0) notice_.clear();
    updateMail();
}

bool DesktopJavaSide::takeTouch(float x, float y, float windowWidth, float windowHeight) {
    if (askingToLeave_) {
        if (yesBox(windowWidth, windowHeight).contains(x, y)) answerExitAlert(true);
        if (noBox(windowWidth, windowHeight).contains(x, y)) answerExitAlert(false);
        return true;  // the question keeps every touch from the game until it is answered
    }
    if (isVideoPlaying()) return true;
    if (interstitial_.empty()) return false;
    if (closeBox(windowWidth, windowHeight).contains(x, y)) interstitial_.clear();
    return true;  // a card on screen keeps every touch from the game
}

void DesktopJavaSide::drawOverlays(platform::Renderer& renderer, float windowWidth, float windowHeight) {
    if (showAds_ && bannerShown_) {
        float height = std::max(36.0f, windowHeight * 0.07f);
        OverlayBox strip{0, windowHeight - height, windowWidth, height};
        const std::string label = "AD - BANNER PLACEHOLDER";
        painter_.fill(renderer, strip, kStrip);
        painter_.text(renderer, label, strip, fitPixel(label, windowWidth, 3), kLight);
    }
    OverlayBox whole{0, 0, windowWidth, windowHeight};
    OverlayBox card = cardBox(windowWidth, windowHeight);
    if (!interstitial_.empty() || isVideoPlaying()) {
        painter_.fill(renderer, whole, kDim);
        painter_.fill(renderer, card, kCard);
    }
    if (!interstitial_.empty()) {
        const std::string label = interstitial_ + " AD (PLACEHOLDER)";
        painter_.text(renderer, label, card, fitPixel(label, card.width, 4), kInk);
        OverlayBox close = closeBox(windowWidth, windowHeight);
        painter_.fill(renderer, close, kClose);
        painter_.text(renderer, "X", close, fitPixel("X", close.width, 6), kLight);
    }
    if (isVideoPlaying()) {
        const std::string label = "VIDEO " + std::to_string(static_cast<int>(std::ceil(videoLeft_)));
        painter_.text(renderer, label, card, fitPixel(label, card.width, 6), kInk);
    }
    if (askingToLeave_) drawExitAlert(renderer, windowWidth, windowHeight);
    if (!notice_.empty()) {
        OverlayBox box{windowWidth * 0.05f, windowHeight * 0.8f, windowWidth * 0.9f,
                       std::max(30.0f, windowHeight * 0.05f)};
        painter_.fill(renderer, box, kStrip);
        painter_.text(renderer, notice_, box, fitPixel(notice_, box.width, 3), kLight);
    }
}

bool DesktopJavaSide::takeKey(Key key) {
    if (!askingToLeave_) return false;
    answerExitAlert(key == Key::Enter);
    return true;
}

void DesktopJavaSide::answerExitAlert(bool leave) {
    askingToLeave_ = false;
    if (leave) wantsQuit_ = true;
}

void DesktopJavaSide::drawExitAlert(platform::Renderer& renderer, float windowWidth, float windowHeight) {
    OverlayBox card = cardBox(windowWidth, windowHeight);
    painter_.fill(renderer, OverlayBox{0, 0, windowWidth, windowHeight}, kDim);
    painter_.fill(renderer, card, kCard);
    OverlayBox question{card.left, card.top, card.width, card.height * 0.55f};
    painter_.text(renderer, kExitQuestion, question, fitPixel(kExitQuestion, card.width, 4), kInk);
    const std::pair<OverlayBox, const char*> buttons[] = {{yesBox(windowWidth, windowHeight), "Yes"},
                                                          {noBox(windowWidth, windowHeight), "No"}};
    for (const auto& [box, label] : buttons) {
        painter_.fill(renderer, box, kStrip);
        painter_.text(renderer, label, box, fitPixel("Yes", box.width, 5), kLight);
    }
}

OverlayBox DesktopJavaSide::yesBox(float windowWidth, float windowHeight) const {
    OverlayBox card = cardBox(windowWidth, windowHeight);
    return {card.left + card.width * 0.1f, card.top + card.height * 0.6f, card.width * 0.35f,
            std::max(40.0f, card.height * 0.2f)};
}

OverlayBox DesktopJavaSide::noBox(float windowWidth, float windowHeight) const {
    OverlayBox yes = yesBox(windowWidth, windowHeight);
    OverlayBox card = cardBox(windowWidth, windowHeight);
    return {card.left + card.width * 0.55f, yes.top, yes.width, yes.height};
}

OverlayBox DesktopJavaSide::cardBox(float windowWidth, float windowHeight) const {
    return {windowWidth * 0.1f, windowHeight * 0.25f, windowWidth * 0.8f, windowHeight * 0.5f};
}

OverlayBox DesktopJavaSide::closeBox(float windowWidth, float windowHeight) const {
    OverlayBox card = cardBox(windowWidth, windowHeight);
    float side = std::max(32.0f, card.width * 0.1f);
    return {card.left + card.width - side, card.top, side, side};
}

void DesktopJavaSide::showInterstitial(const std::string& network) {
    if (showAds_) interstitial_ = network;
}

void DesktopJavaSide::playRewardedVideo() {
    if (rewardCount_ <= 0 || isVideoPlaying()) {
        showNotice("No video ready");
        return;
    }
    videoLeft_ = kVideoLength;
}

void DesktopJavaSide::setRewardCount(int count) {
    rewardCount_ = count;
    postCacheRewardDone(count > 0, count);
}

// The game has had the picture written to the path handed out; whether it is there tells how it went.
void DesktopJavaSide::savePicture() {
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
    mailProcess_ = desktop_.launch ? desktop_.launch(mailArgv(lastPicture_)) : std::nullopt;
    if (!mailProcess_) showNotice(kNoMail);
}

void DesktopJavaSide::updateMail() {
    if (!mailProcess_ || !desktop_.poll) return;
    std::optional<int> status = desktop_.poll(*mailProcess_);
    if (!status) return;
    mailProcess_.reset();
    if (*status != 0) showNotice(kNoMail);
}

void DesktopJavaSide::showNotice(const std::string& text) {
    notice_ = text;
    noticeLeft_ = kNoticeLength;
}

}  // namespace host
