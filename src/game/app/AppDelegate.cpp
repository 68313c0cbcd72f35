#include "game/app/AppDelegate.h"

#include "game/app/GameMain.h"

namespace game {

platform::WindowAttributes AppDelegate::getWindowAttributes() const {
    platform::WindowAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    return attributes;
}

bool AppDelegate::applicationDidFinishLaunching() {
    GameMain::getInstance()->onRun();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {}

void AppDelegate::applicationWillEnterForeground() {}

}  // namespace game
