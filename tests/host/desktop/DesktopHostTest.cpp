// The desktop host started where there is no display: one line that says so, and a
// failing exit status, rather than a window nobody sees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "host/desktop/DesktopHost.h"
#include "platform/base/Log.h"

namespace {

// Unsets a variable for the test's life and puts it back after.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace

TEST(DesktopHostTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    Unset driver("SDL_VIDEODRIVER"), display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    std::vector<std::string> lines;
    platform::LogSink previous =
        platform::setLogSink([&](const std::string& line) { lines.push_back(line); });
    platform::setLogEcho(false);
    {
        host::HostOptions options;
        options.quitAfter = 0;  // should a console display open after all, the run ends at once
        host::DesktopHost desktop{options};
        game::AppDelegate app;
        EXPECT_EQ(desktop.run(app), 1);
    }
    platform::setLogEcho(true);
    platform::setLogSink(previous);
    EXPECT_EQ(lines,
              std::vector<std::string>{"confetti-lane: no display to open a window on (--headless plays "
                                       "without one)"});
}
