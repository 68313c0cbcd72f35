/*
 * Shows one picture scaled to fill the window, waits, then removes itself and opens the title
 * screen.
 */
#include "game/screens/LogoMediator.h"

#include <algorithm>

#include "game/app/GameMain.h"
#include "game/core/GameOther.h"
#include "game/core/GameUiLayer.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Sequence.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {
constexpr float kShowSeconds = 1.5f;
// The logo picture is made for 640 x 960, not for the design size.
constexpr float kLogoWidth = 640;
constexpr float kLogoHeight = 960;
}  // namespace

LogoMediator* LogoMediator::create() { return platform::createAutoreleased<LogoMediator>(); }

void LogoMediator::onEnter() {
    enterWithoutTouches();
    platform::Sprite* logo = platform::Sprite::create("logo.png");
    if (logo) {
        const platform::Size window = GameOther::getWindowSize();
        // The larger ratio leaves no bare border and crops the other direction: 1080 x 1920 gives
        // max(1.6875, 2) = 2, a picture 1280 wide with 100 cut off each side.
        logo->setScale(std::max(window.width / kLogoWidth, window.height / kLogoHeight));
        logo->setPosition(GameOther::getWindowCenter());
        addChild(logo);
    }
    // Runs on the mediator, not on the logo, so the title screen follows even when the picture
    // fails to load.
    runAction(platform::Sequence::create(
        {platform::DelayTime::create(kShowSeconds), platform::CallFunc::create([this] { endCallBack(); })}));
}

void LogoMediator::endCallBack() {
    // No member is used after this removal.
    GameUiLayer::getInstance()->removeUI(this);
    GameMain::getInstance()->onHome(false);
}

}  // namespace game
