/*
 * Brings the game up on its host and ties the frame loop and the sound to whether the app is in
 * front. Launch prepares the director, makes the button layer and hands control to
 * GameMain::onRun, which builds the scene. Background and foreground then stop and restart the
 * same two singletons, the director and GameSoundManager.
 */
#include "game/app/AppDelegate.h"

#include "game/app/GameMain.h"
#include "game/core/GameSoundManager.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/app/Director.h"
#include "platform/app/WindowView.h"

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
    platform::Director& director = platform::Director::getInstance();
    if (!director.getWindowView()) director.setWindowView(platform::WindowView::create(kProductName));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    GameButtonLayer::getInstance();  // made first: it hands itself over to the stage flow below it
    // onRun puts the bar's layer into the scene only if GameMain holds one by now.
    GameMain::getInstance()->onRun();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    platform::Director::getInstance().stopAnimation();
    GameSoundManager::getInstance()->DidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    platform::Director::getInstance().startAnimation();
    GameSoundManager::getInstance()->WillEnterForeground();
}

}  // namespace game
