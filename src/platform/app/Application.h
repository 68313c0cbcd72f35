#pragma once
// The delegate the game implements and the host drives: launch, background
// and foreground, and the window attributes the game asks for.

namespace platform {

struct WindowAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

class Application {
public:
    virtual ~Application() = default;

    virtual WindowAttributes getWindowAttributes() const { return {}; }
    // Builds the first scene; the host starts the frame loop afterwards.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace platform
