#pragma once
// The application object the host drives: asks for the window it needs, starts
// the game at launch and pauses it while the app is in the background.

#include "platform/app/Application.h"

namespace game {

class AppDelegate : public platform::Application {
public:
    // RGBA 8/8/8/8, depth 24, stencil 8.
    platform::WindowAttributes getWindowAttributes() const override;
    // Window view "My Game" if the host made none, stats off, 60 frames a second, then the game. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses the sound.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, then resumes the music unless muted.
    void applicationWillEnterForeground() override;
};

}  // namespace game
