#pragma once
// The app's Java side on the desktop (and in the page, through DesktopHost). Its
// screens are HostScreens: no ad network exists here, so ads are followed but
// drawn only as placeholders when asked for; the exit alert is a yes/no question in
// the game's window and style (never a system dialog that would stop the frame
// loop); a rewarded video is answered by a short present card. Photos go to a
// pictures folder, saving shows a short notice ("Saved", or "Could not save the
// photo" when the file was not written) and mailing opens the desktop mail program
// (xdg-email, no shell). The simulated video network: three videos are ready a few
// seconds after start, each one asked for is reported one fewer for a while.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/PhotoFolder.h"
#include "host/desktop/HostScreens.h"
#include "platform/java/JavaBridge.h"

namespace platform {
class Renderer;
}

namespace host {

class DesktopJavaSide : public platform::JavaBridge {
public:
    // Seconds: the simulated video network's rhythm.
    static constexpr float kRewardReadyDelay = 3;
    static constexpr float kRewardRestoreDelay = 20;
    static constexpr float kNoticeLength = HostScreens::kNoticeLength;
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
    using Key = HostScreens::Key;

    DesktopJavaSide(bool showAds, std::string picturesDirectory, Desktop desktop);

    bool callStaticVoidMethod(const std::string& className, const std::string& methodName) override;
    std::string callStaticStringMethod(const std::string& className, const std::string& methodName) override;

    // Once per frame, real seconds: timers of the videos and notices, the mail program's end.
    void update(float dt);
    // Draws its screens over the game (window pixels).
    void drawOverlays(platform::Renderer& renderer, float windowWidth, float windowHeight) {
        screens_.draw(renderer, windowWidth, windowHeight);
    }
    // A touch at a window point (top-left origin) at its start: true when a screen takes it (the
    // game must not see it); see HostScreens::takeTouch.
    bool takeTouch(float x, float y, float windowWidth, float windowHeight) {
        return screens_.takeTouch(x, y, windowWidth, windowHeight);
    }
    // A key pressed: true when the exit question took it as its answer (Back: no, Enter: yes), so
    // the game must not see it.
    bool takeKey(Key key) { return screens_.takeKey(key); }
    // The exit question is on screen, waiting for an answer.
    bool isAskingToLeave() const { return screens_.isAskingToLeave(); }
    // The player said yes to the exit alert.
    bool wantsQuit() const { return screens_.wantsQuit(); }

    // xdg-email's arguments for mailing `path`, one vector element per argument.
    static std::vector<std::string> mailArgv(const std::string& path);

    // What is on screen, for tests.
    const HostScreens& screens() const { return screens_; }
    bool isBannerShown() const { return screens_.isBannerShown(); }
    const std::string& getInterstitial() const { return screens_.getInterstitial(); }  // "" when none
    bool isPresentShown() const { return screens_.isPresentShown(); }
    const std::string& getNotice() const { return screens_.getNotice(); }
    int getRewardCount() const { return rewardCount_; }

private:
    void giveReward();
    void setRewardCount(int count);
    void savePicture();
    void mailPicture();
    void showNotice(const std::string& text);
    void updateMail();

    HostScreens screens_;
    PhotoFolder photos_;
    Desktop desktop_;

    std::string lastPicture_;
    std::optional<pid_t> mailProcess_;

    int rewardCount_ = 0;
    float untilReady_ = kRewardReadyDelay;  // first report; <= 0 once done
    float untilRestore_ = 0;                // > 0 while a video given is missing from the count
};

}  // namespace host
