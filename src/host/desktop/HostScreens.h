#pragma once
// The Java side's own screens, drawn over the game in its style with pictures that
// artgen makes: the question the Back key asks ("Do you want to leave the game?",
// with the game's Yes and No buttons), the present card that answers a rewarded
// video, and only when asked for, placeholders where the ads would be (a strip at
// the bottom, a card with a close button). Short notices ("Saved", "No mail program
// found") are a line of the overlay font on a strip. A missing picture is drawn as a
// plain card, so that nothing that takes touches is ever invisible.
//
// Boxes are window pixels, origin top-left; everything is laid out in design units
// (768 x 1024) times the small scale, as the game's own dialogs are.

#include <string>

#include "host/desktop/OverlayPainter.h"

namespace platform {
class Renderer;
}

namespace host {

class HostScreens {
public:
    static constexpr float kPresentLength = 1.5f;  // seconds, unless tapped away sooner
    static constexpr float kNoticeLength = 2.5f;

    // The keys the question answers to.
    enum class Key { Back, Enter };

    explicit HostScreens(bool showAds) : showAds_(showAds) {}

    // The game's calls. Ads are remembered as asked for, and drawn only when shown.
    void setBannerAsked(bool asked) { bannerAsked_ = asked; }
    void showInterstitial(const std::string& network);
    void askToLeave() { askingToLeave_ = true; }
    void showPresent() { presentLeft_ = kPresentLength; }
    void showNotice(const std::string& text);

    // Real (or virtual) seconds: the present and the notice go by themselves.
    void update(float dt);
    void draw(platform::Renderer& renderer, float windowWidth, float windowHeight);
    // A touch at its start: true when a screen takes it (the game must not see it). The question
    // keeps every touch until Yes or No is pressed; a card until its close button is; the present
    // card until it goes (a tap sends it away sooner).
    bool takeTouch(float x, float y, float windowWidth, float windowHeight);
    // A key pressed: true when the question took it as its answer (Back: no, Enter: yes).
    bool takeKey(Key key);

    bool showsAds() const { return showAds_; }
    bool isBannerShown() const { return showAds_ && bannerAsked_; }
    const std::string& getInterstitial() const { return interstitial_; }  // "" when none
    bool isAskingToLeave() const { return askingToLeave_; }
    bool wantsQuit() const { return wantsQuit_; }
    bool isPresentShown() const { return presentLeft_ > 0; }
    const std::string& getNotice() const { return notice_; }

    // Where the pieces are on a window of that size.
    static OverlayBox cardBox(float windowWidth, float windowHeight);
    static OverlayBox yesBox(float windowWidth, float windowHeight);
    static OverlayBox noBox(float windowWidth, float windowHeight);
    static OverlayBox closeBox(float windowWidth, float windowHeight);
    static OverlayBox bannerBox(float windowWidth, float windowHeight);
    static OverlayBox noticeBox(float windowWidth, float windowHeight);

private:
    void answer(bool leave);
    void drawCard(platform::Renderer& renderer, const std::string& picture, const std::string& words,
                  const OverlayBox& box);

    bool showAds_;
    bool bannerAsked_ = false;
    std::string interstitial_;
    bool askingToLeave_ = false;
    bool wantsQuit_ = false;
    float presentLeft_ = 0;
    std::string notice_;
    float noticeLeft_ = 0;
    OverlayPainter painter_;
};

}  // namespace host
