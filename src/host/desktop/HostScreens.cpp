/*
 * Keeps, draws and dismisses the panels laid over the game. Requests only set state: a flag, a
 * name, a text or seconds left. update() runs the two timers down, draw() shows what the state
 * says, and touches or keys change that same state. Drawing and hit testing share the box
 * functions, so a button is pressed exactly where it is drawn.
 */
#include "host/desktop/HostScreens.h"

#include <algorithm>
#include <cmath>

#include "host/desktop/OverlayFont.h"

namespace host {

namespace {

using platform::Color4B;

constexpr Color4B kDim{0, 0, 0, 140};
constexpr Color4B kStrip{74, 48, 72, 230};  // the game's ink, as its outlines
constexpr Color4B kPlainCard{255, 248, 240, 255};
constexpr Color4B kInk{74, 48, 72, 255};
constexpr Color4B kLight{255, 255, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// The pieces' design sizes and places (units of the 768 x 1024 design, from the window's centre).
constexpr float kCardWidth = 560, kCardHeight = 400;
constexpr float kButtonWidth = 190, kButtonHeight = 96, kButtonX = 130, kButtonY = 180;
constexpr float kCloseSide = 56, kCloseX = 240, kCloseY = -140;
constexpr float kBannerWidth = 768, kBannerHeight = 90;

// The smaller ratio keeps the whole design inside the window: 1536 x 1024 gives min(2, 1) = 1,
// leaving spare width at the sides.
float smallScale(float windowWidth, float windowHeight) {
    return std::min(windowWidth / 768.0f, windowHeight / 1024.0f);
}

// A box of design size (w, h) whose centre is (dx, dy) design units from the window's centre.
OverlayBox designBox(float windowWidth, float windowHeight, float dx, float dy, float w, float h) {
    // dy grows downwards. On a 768 x 1024 window the Yes button gets left 384 - 130 - 95 = 159 and
    // top 512 + 180 - 48 = 644.
    const float s = smallScale(windowWidth, windowHeight);
    return {windowWidth / 2 + (dx - w / 2) * s, windowHeight / 2 + (dy - h / 2) * s, w * s, h * s};
}

// The largest whole font pixel (at most `most`) that fits `line` into `width`.
float fitPixel(const std::string& line, float width, float most) {
    float natural = static_cast<float>(line.size() * OverlayFont::kAdvance);
    // A 30-character line is 180 font pixels wide, so a 560-pixel card gives floor(504 / 180) = 2.
    // The lower limit of 1 means a very long line can overrun its box.
    return std::max(1.0f, std::min(most, std::floor(width * 0.9f / natural)));
}

}  // namespace

void HostScreens::showInterstitial(const std::string& network) {
    // With ads off the name stays empty, so no unseen card can swallow touches in takeTouch().
    if (showAds_) interstitial_ = network;
}

void HostScreens::showNotice(const std::string& text) {
    // A new notice replaces the current one and restarts its time; there is no queue.
    notice_ = text;
    noticeLeft_ = kNoticeLength;
}

void HostScreens::update(float dt) {
    if (presentLeft_ > 0) presentLeft_ = std::max(0.0f, presentLeft_ - dt);
    // The text is cleared with the timer because draw() tests the text, not the time left.
    if (noticeLeft_ > 0 && (noticeLeft_ -= dt) <= 0) notice_.clear();
}

OverlayBox HostScreens::cardBox(float w, float h) { return designBox(w, h, 0, 0, kCardWidth, kCardHeight); }

OverlayBox HostScreens::yesBox(float w, float h) {
    return designBox(w, h, -kButtonX, kButtonY, kButtonWidth, kButtonHeight);
}

OverlayBox HostScreens::noBox(float w, float h) {
    return designBox(w, h, kButtonX, kButtonY, kButtonWidth, kButtonHeight);
}

OverlayBox HostScreens::closeBox(float w, float h) {
    return designBox(w, h, kCloseX, kCloseY, kCloseSide, kCloseSide);
}

OverlayBox HostScreens::bannerBox(float w, float h) {
    const float s = smallScale(w, h);
    // Anchored to the bottom edge rather than the centre, so spare height never lifts it.
    return {(w - kBannerWidth * s) / 2, h - kBannerHeight * s, kBannerWidth * s, kBannerHeight * s};
}

OverlayBox HostScreens::noticeBox(float w, float h) {
    // Sized from the window, not the design scale. Below a height of 600 the 30-pixel minimum
    // holds, enough for 7 font rows at 3 pixels each.
    return {w * 0.05f, h * 0.8f, w * 0.9f, std::max(30.0f, h * 0.05f)};
}

bool HostScreens::takeTouch(float x, float y, float w, float h) {
    // Tested in the reverse of the drawing order, so the topmost panel gets the touch. Banner and
    // notice take none.
    if (askingToLeave_) {
        if (yesBox(w, h).contains(x, y)) answer(true);
        if (noBox(w, h).contains(x, y)) answer(false);
        return true;
    }
    if (isPresentShown()) {
        presentLeft_ = 0;
        return true;
    }
    if (interstitial_.empty()) return false;
    if (closeBox(w, h).contains(x, y)) interstitial_.clear();
    return true;
}

bool HostScreens::takeKey(Key key) {
    if (!askingToLeave_) return false;
    answer(key == Key::Enter);
    return true;
}

void HostScreens::answer(bool leave) {
    askingToLeave_ = false;
    // A yes is never withdrawn here: a later no only closes the question.
    if (leave) wantsQuit_ = true;
}

void HostScreens::draw(platform::Renderer& renderer, float w, float h) {
    // Painted back to front; each open panel dims everything beneath it again.
    const OverlayBox whole{0, 0, w, h};
    if (isBannerShown())
        drawCard(renderer, "host_ad_banner.png", "ADVERTISEMENT PLACEHOLDER", bannerBox(w, h));
    if (!interstitial_.empty()) {
        painter_.fill(renderer, whole, kDim);
        drawCard(renderer, "host_ad_bg.png", interstitial_ + " AD (PLACEHOLDER)", cardBox(w, h));
        drawCard(renderer, "print_close.png", "X", closeBox(w, h));
    }
    if (isPresentShown()) {
        painter_.fill(renderer, whole, kDim);
        drawCard(renderer, "host_present_bg.png", "A PRESENT FOR YOU!", cardBox(w, h));
    }
    if (askingToLeave_) {
        painter_.fill(renderer, whole, kDim);
        drawCard(renderer, "host_leave_bg.png", "DO YOU WANT TO LEAVE THE GAME?", cardBox(w, h));
        drawCard(renderer, "yes_btn.png", "YES", yesBox(w, h));
        drawCard(renderer, "no_btn.png", "NO", noBox(w, h));
    }
    if (!notice_.empty()) {
        const OverlayBox box = noticeBox(w, h);
        painter_.fill(renderer, box, kStrip);
        painter_.text(renderer, notice_, box, fitPixel(notice_, box.width, 3), kLight);
    }
}

void HostScreens::drawCard(platform::Renderer& renderer, const std::string& picture, const std::string& words,
                           const OverlayBox& box) {
    if (painter_.picture(renderer, picture, box, kWhite)) return;
    // The picture could not be loaded (and was logged): a plain card with its words instead.
    painter_.fill(renderer, box, kPlainCard);
    painter_.text(renderer, words, box, fitPixel(words, box.width, 4), kInk);
}

}  // namespace host
