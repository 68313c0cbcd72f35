#pragma once
// The application object the host drives: asks for the window it needs, starts
// the game at launch and pauses it while the app is in the background.

#include "platform/app/Application.h"

namespace game {

class AppDelegate : public platform::Application {
public:
    // The game's name, as a window's title and everywhere a person reads it.
    static constexpr const char* kProductName = "Confetti Lane";

    // RGBA 8/8/8/8, depth 24, stencil 8.
    platform::WindowAttributes getWindowAttributes() const override;
    // Window view titled kProductName if the host made none, stats off, 60 frames a second, then the game.
    // Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses the sound.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, then resumes the music unless muted.
    void applicationWillEnterForeground() override;
};

}  // namespace game
