#include "game/ui/PrintScreen.h"

#include "game/bridge/ADManager.h"
#include "game/bridge/PrintScreenManager.h"
#include "game/core/GameOther.h"
#include "game/core/GameUiLayer.h"
#include "game/ui/GrownUpGate.h"
#include "platform/app/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Size;
using platform::Sprite;
using platform::Vec2;

namespace {
constexpr float kCardBorder = 30;     // design units of frame around the white card, each side
constexpr float kSnapshotRaise = 25;  // design units above the window centre
constexpr float kSnapshotScale = 0.85f;
constexpr float kCloseInset = 30;    // design units from the upper-right corner
constexpr float kButtonInsetX = 60;  // design units from the left or right edge
constexpr float kButtonInsetY = 45;  // design units from the bottom edge

// The scale that stretches `size` over `target` in each axis.
Vec2 stretch(const Size& size, const Size& target) {
    if (size.width <= 0 || size.height <= 0) return Vec2(1, 1);
    return Vec2(target.width / size.width, target.height / size.height);
}
}  // namespace

PrintScreen* PrintScreen::create() { return platform::createAutoreleased<PrintScreen>(); }

void PrintScreen::onEnter() {
    ADManager::hideBanner();
    GameMediator::onEnter();
}

void PrintScreen::onExit() {
    // Closed by the player, not gone with the whole scene when the app shuts down.
    if (platform::Director::getInstance().getRunningScene()) {
        ADManager::showBanner();
        ADManager::showCBInterstial();
    }
    detachSnapshot();
    GameMediator::onExit();
}

void PrintScreen::onRun() {
    const Vec2 frameScale = addBackground();
    addCard(frameScale);
    addSnapshot(frameScale);
    const Size window = GameOther::getWindowSize();
    const float sx = frameScale.x, sy = frameScale.y;
    close_ = addButton("print_close.png", Vec2(0.5f, 0.5f),
                       Vec2(window.width - kCloseInset * sx, window.height - kCloseInset * sy));
    email_ = addButton("print_email.png", Vec2(0, 0), Vec2(kButtonInsetX * sx, kButtonInsetY * sy));
    photos_ = addButton("print_photos.png", Vec2(1, 0),
                        Vec2(window.width - kButtonInsetX * sx, kButtonInsetY * sy));
}

Vec2 PrintScreen::addBackground() {
    // Without the picture the panel is laid out as if it had the design size.
    Vec2 scale(GameOther::getWindowWidthScale(), GameOther::getWindowHeightScale());
    Sprite* background = Sprite::create("print_bg.png");
    if (!background) return scale;
    scale = stretch(background->getContentSize(), GameOther::getWindowSize());
    background->setScale(scale.x, scale.y);
    background->setPosition(GameOther::getWindowCenter());
    addChild(background);
    return scale;
}

void PrintScreen::addCard(const Vec2& frameScale) {
    Sprite* card = Sprite::create("print_white.png");
    if (!card) return;
    const Size window = GameOther::getWindowSize();
    const Size inner(window.width - 2 * kCardBorder * frameScale.x,
                     window.height - 2 * kCardBorder * frameScale.y);
    const Vec2 scale = stretch(card->getContentSize(), inner);
    card->setScale(scale.x, scale.y);
    card->setPosition(GameOther::getWindowCenter());
    addChild(card);
}

void PrintScreen::addSnapshot(const Vec2& frameScale) {
    platform::RenderTexture* snapshot = PrintScreenManager::getInstance()->printScreen();
    if (!snapshot) return;
    if (snapshot->getParent()) snapshot->removeFromParent();
    addChild(snapshot);
    snapshot->setPosition(GameOther::getWindowCenter() + Vec2(0, kSnapshotRaise * frameScale.y));
    snapshot->setScale(kSnapshotScale);
}

Sprite* PrintScreen::addButton(const char* picture, const Vec2& anchor, const Vec2& at) {
    Sprite* button = Sprite::create(picture);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    addChild(button);
    return button;
}

void PrintScreen::detachSnapshot() {
    // The render texture belongs to PrintScreenManager and outlives the panel.
    for (platform::Node* child : getChildren()) {
        if (dynamic_cast<platform::RenderTexture*>(child)) {
            child->removeFromParentAndCleanup(false);
            return;
        }
    }
}

bool PrintScreen::onTouchBegan(platform::Touch* touch, platform::Event*) {
    const Vec2 point = touch->getLocation();
    // Without its close button's picture any touch closes the panel rather than trap the player.
    if (!GameOther::getIsPressable(close_) || GameOther::getIsClickNode(close_, point)) {
        GameUiLayer::getInstance()->removeSUI(this);
    } else if (GameOther::getIsClickNode(photos_, point)) {
        PrintScreenManager::getInstance()->savePrintScreen();
    } else if (GameOther::getIsClickNode(email_, point)) {
        // The mail leaves the game: a grown-up lets it through.
        GrownUpGate::guard([] { PrintScreenManager::getInstance()->sendEmailPrintScreen(); });
    }
    return true;
}

}  // namespace game
