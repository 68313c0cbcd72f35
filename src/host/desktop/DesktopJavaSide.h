#pragma once
// The app's Java side on the desktop. Ads are clearly marked placeholders drawn
// over the game (a banner strip at the bottom, an interstitial card with a close
// button) or nothing with --no-ads; the exit alert is a yes/no question drawn the
// same way in the game's window (never a system dialog that would stop the frame
// loop): "Yes" and "No" buttons, Escape says no, Enter yes, and the game goes on
// drawing behind it;
// photos go to a pictures folder, saving shows a short notice ("Saved PATH", or
// "Could not save the photo" when the file was not written) and mailing opens
// the desktop mail program (xdg-email, no shell); rewarded videos are simulated:
// three are ready a few seconds after start, each one watched is reported one
// fewer for a while.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/PhotoFolder.h"
#include "host/desktop/OverlayPainter.h"
#include "platform/java/JavaBridge.h"

namespace platform {
class Renderer;
}

namespace host {

class DesktopJavaSide : public platform::JavaBridge {
public:
    // Seconds: the simulated video network's rhythm.
    static constexpr float kRewardReadyDelay = 3;
    static constexpr float kVideoLength = 2.5f;
    static constexpr float kRewardRestoreDelay = 20;
    static constexpr float kNoticeLength = 2.5f;
    static constexpr int kRewardVideos = 3;

    // The parts that reach outside the game, replaceable in tests.
    struct Desktop {
        std::function<std::optional<pid_t>(const std::vector<std::string>&)> launch;  // a program, no shell
        std::function<std::optional<int>(pid_t)> poll;  // its exit status once ended
        // Where a machine has no folder to keep pictures in or no mail program (a browser), what
        // saving and mailing a written picture do instead; each returns the notice to show. Unset:
        // the picture stays in the folder ("Saved PATH") and mailing launches xdg-email.
        std::function<std::string(const std::string& path)> keepPicture;
        std::function<std::string(const std::string& path)> mailPicture;
    };
    // The real desktop: posix_spawnp.
    static Desktop realDesktop();

    // The keys the Java side's own dialogs listen to.
    enum class Key { Back, Enter };

    DesktopJavaSide(bool showAds, std::string picturesDirectory, Desktop desktop);

    bool callStaticVoidMethod(const std::string& className, const std::string& methodName) override;
    std::string callStaticStringMethod(const std::string& className, const std::string& methodName) override;

    // Once per frame, real seconds: timers of the videos and notices, the mail program's end.
    void update(float dt);
    // Draws the placeholders over the game (window pixels, top-left origin for the boxes).
    void drawOverlays(platform::Renderer& renderer, float windowWidth, float windowHeight);
    // A touch at a window point (top-left origin) at its start: true when a card takes it
    // or the exit question takes it (the game must not see it). The close button of an interstitial
    // closes it; "Yes" and "No" answer the question.
    bool takeTouch(float x, float y, float windowWidth, float windowHeight);
    // A key pressed: true when the exit question took it as its answer (Back: no, Enter: yes), so
    // the game must not see it.
    bool takeKey(Key key);
    // The exit question is on screen, waiting for an answer.
    bool isAskingToLeave() const { return askingToLeave_; }
    // The player said yes to the exit alert.
    bool wantsQuit() const { return wantsQuit_; }

    // xdg-email's arguments for mailing `path`, one vector element per argument.
    static std::vector<std::string> mailArgv(const std::string& path);

    // What is on screen, for tests.
    bool isBannerShown() const { return bannerShown_; }
    const std::string& getInterstitial() const { return interstitial_; }  // "" when none
    bool isVideoPlaying() const { return videoLeft_ > 0; }
    const std::string& getNotice() const { return notice_; }
    int getRewardCount() const { return rewardCount_; }

private:
    OverlayBox cardBox(float windowWidth, float windowHeight) const;
    OverlayBox closeBox(float windowWidth, float windowHeight) const;
    OverlayBox yesBox(float windowWidth, float windowHeight) const;
    OverlayBox noBox(float windowWidth, float windowHeight) const;
    void drawExitAlert(platform::Renderer& renderer, float windowWidth, float windowHeight);
    void answerExitAlert(bool leave);
    void showInterstitial(const std::string& network);
    void playRewardedVideo();
    void setRewardCount(int count);
    void savePicture();
    void mailPicture();
    void showNotice(const std::string& text);
    void updateMail();

    bool showAds_;
    PhotoFolder photos_;
    Desktop desktop_;
    OverlayPainter painter_;

    std::string lastPicture_;
    bool bannerShown_ = false;
    std::string interstitial_;
    bool askingToLeave_ = false;
    bool wantsQuit_ = false;
    std::string notice_;
    float noticeLeft_ = 0;
    std::optional<pid_t> mailProcess_;

    int rewardCount_ = 0;
    float untilReady_ = kRewardReadyDelay;  // first report; <= 0 once done
    float videoLeft_ = 0;
    float untilRestore_ = 0;  // > 0 while a watched video is missing from the count
};

}  // namespace host
