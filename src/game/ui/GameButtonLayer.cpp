#include "game/ui/GameButtonLayer.h"

#include "game/app/GameMain.h"
#include "game/app/StageTable.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/toolkit/SpeechBubble.h"
#include "game/ui/PrintScreen.h"
#include "game/ui/YesNoMediator.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

namespace game {

using platform::MenuItemImage;
using platform::Ref;
using platform::Vec2;

namespace {
constexpr const char* kClickSound = "buttonup.mp3";
constexpr const char* kCameraSound = "takephotos.mp3";
constexpr float kSideInset = 50;  // design units from the left or right edge
constexpr float kTopInset = 150;  // design units from the top edge
constexpr float kMoveSeconds = 0.5f;
constexpr float kPulseStepSeconds = 0.1f;
constexpr float kPulseWaitSeconds = 2.0f;
constexpr float kPulseSmall = 0.9f;
constexpr float kPulseLarge = 1.1f;
// The listener folding an open menu must see touches before any stage does.
constexpr int kFoldListenerPriority = -1;

float smallScale() { return GameOther::getWindowSmallScale(); }

// A point given in design units from the window's upper-left corner.
Vec2 fromTopLeft(float x, float y) {
    const float s = smallScale();
    return Vec2(x * s, GameOther::getWindowSize().height - y * s);
}

Vec2 restPosition() { return fromTopLeft(kSideInset, kTopInset); }

Vec2 rightPosition() {
    const float s = smallScale();
    return Vec2(GameOther::getWindowSize().width - kSideInset * s,
                GameOther::getWindowSize().height - kTopInset * s);
}

// Smaller, larger, back: one beat of a button's pulse.
platform::IntervalAction* pulseBeat() {
    const float s = smallScale();
    return platform::Sequence::create({platform::ScaleTo::create(kPulseStepSeconds, kPulseSmall * s),
                                       platform::ScaleTo::create(kPulseStepSeconds, kPulseLarge * s),
                                       platform::ScaleTo::create(kPulseStepSeconds, s)});
}

void playClick() { GameSoundManager::getInstance()->playEffect(kClickSound); }

}  // namespace

GameButtonLayer* GameButtonLayer::getInstance() {
    static GameButtonLayer* instance = [] {
        auto* layer = new GameButtonLayer();
        layer->init();
        // The stage flow and the overlay layer sit below the bar: it hands itself over to them.
        GameMain::getInstance()->setButtonBar(
            {layer, [layer](SCENETYPE type) { layer->setButtonType(type); }});
        GameUiLayer::getInstance()->setButtonBar(layer);
        // The bar keeps its buttons from run to run; entering a new run's scene lays them out folded.
        GameReset::add([layer] {
            if (layer->getParent()) layer->removeFromParent();
            layer->setVisible(true);
            layer->buttonType_ = SCENE_HOME;
        });
        return layer;
    }();
    return instance;
}

void GameButtonLayer::onEnter() {
    platform::Layer::onEnter();
    const bool firstEntry = leftMenu_ == nullptr;
    if (firstEntry) buildBar();
    // The layer enters once in a run of the game; a host that starts the game again (tests do) may
    // have another window size, so the bar is laid out anew on every entry.
    layOut();
    if (firstEntry) setButtonType(SCENE_HOME);
    registerTouchListener();
}

void GameButtonLayer::onExit() {
    removeTouchListener();
    platform::Layer::onExit();
}

void GameButtonLayer::buildBar() {
    setup_ = addButton("setup", "setup_mainbtn.png", &GameButtonLayer::onSetUp);
    close_ = addButton("close", "close_mainbtn.png", &GameButtonLayer::onClose);
    home_ = addButton("home", "home_mainbtn.png", &GameButtonLayer::onHome);
    soundOn_ = addButton("sound_on", "resume_sound_mainbtn.png", &GameButtonLayer::onPauseSound);
    soundOff_ = addButton("sound_off", "pause_sound_mainbtn.png", &GameButtonLayer::onResumeSound);
    reset_ = addButton("reset", "reset_mainbtn.png", &GameButtonLayer::onReset);
    camera_ = addButton("camera", "camera_mainbtn.png", &GameButtonLayer::onScreen);
    exit_ = addButton("exit", "exit_mainbtn.png", &GameButtonLayer::onExitBtn);
    next_ = addButton("next", "next_mainbtn.png", &GameButtonLayer::onNext);
    // Added last, setup and close lie on top of the folded buttons and take the touch.
    leftMenu_ = platform::Menu::create({camera_, reset_, soundOn_, soundOff_, home_, setup_, close_});
    rightMenu_ = platform::Menu::create({exit_, next_});
    leftMenu_->setName("left_menu");
    rightMenu_->setName("right_menu");
    for (platform::Menu* menu : {leftMenu_, rightMenu_}) {
        // At the origin of the unscaled layer, item positions are window coordinates.
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

MenuItemImage* GameButtonLayer::addButton(const char* name, const char* picture,
                                          void (GameButtonLayer::*action)(Ref*)) {
    MenuItemImage* button = MenuItemImage::create(picture, picture, picture,
                                                  [this, action](Ref* sender) { (this->*action)(sender); });
    if (button) button->setName(name);  // for scene dumps and scripts
    return button;
}

std::array<GameButtonLayer::FoldingButton, 5> GameButtonLayer::foldingButtons() const {
    return {{{home_, Vec2(150, kTopInset)},
             {soundOn_, Vec2(kSideInset, 250)},
             {soundOff_, Vec2(kSideInset, 250)},
             {reset_, Vec2(kSideInset, 350)},
             {camera_, Vec2(kSideInset, 450)}}};
}

void GameButtonLayer::layOut() {
    if (!leftMenu_ || !rightMenu_) return;
    const float s = smallScale();
    for (MenuItemImage* button :
         {setup_, close_, home_, soundOn_, soundOff_, reset_, camera_, exit_, next_}) {
        if (!button) continue;
        button->stopAllActions();
        button->setScale(s);
        button->setPosition(restPosition());
    }
    if (setup_) setup_->setVisible(true);
    if (close_) close_->setVisible(false);
    showSoundState(GameSoundManager::getInstance()->getIsPauseSound());
    for (MenuItemImage* button : {exit_, next_}) {
        if (!button) continue;
        button->setPosition(rightPosition());
        startPulse(button);
    }
}

void GameButtonLayer::startPulse(MenuItemImage* button) {
    button->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::DelayTime::create(kPulseWaitSeconds), pulseBeat()})));
}

void GameButtonLayer::pulse(MenuItemImage* button) {
    if (!button) return;
    button->stopAllActions();
    button->runAction(pulseBeat());
}

void GameButtonLayer::moveFoldingButtons(bool open) {
    for (const FoldingButton& folding : foldingButtons()) {
        if (!folding.button) continue;
        folding.button->stopAllActions();
        if (open) {
            auto* move = platform::MoveTo::create(kMoveSeconds, fromTopLeft(folding.open.x, folding.open.y));
            folding.button->runAction(platform::EaseBackOut::create(move));
        } else {
            auto* move = platform::MoveTo::create(kMoveSeconds, restPosition());
            folding.button->runAction(platform::EaseBackIn::create(move));
        }
    }
}

void GameButtonLayer::showSoundState(bool muted) {
    if (soundOn_) soundOn_->setVisible(!muted);
    if (soundOff_) soundOff_->setVisible(muted);
}

void GameButtonLayer::setButtonType(SCENETYPE type) {
    if (!leftMenu_ || !rightMenu_) return;
    buttonType_ = type;
    if (exit_) exit_->setVisible(false);
    if (next_) next_->setVisible(false);
    const StageRow* row = StageTable::find(type);
    if (!row) return;  // a type the game does not know leaves the menus as they are
    leftMenu_->setVisible(row->bar.leftMenu);
    rightMenu_->setVisible(row->bar.rightMenu);
    if (exit_) exit_->setVisible(row->bar.rightButton == StageBar::EXIT);
    if (next_) next_->setVisible(row->bar.rightButton == StageBar::NEXT);
}

bool GameButtonLayer::isMenuOpen() const { return close_ && close_->isVisible(); }

std::vector<platform::Rect> GameButtonLayer::getCornerButtonBoxes() const {
    std::vector<platform::Rect> boxes;
    if (!isVisible()) return boxes;
    for (platform::MenuItemImage* button : {setup_, close_, exit_, next_}) {
        if (button && button->isVisible() && button->getParent() && button->getParent()->isVisible())
            boxes.push_back(SpeechBubble::worldBox(*button));
    }
    return boxes;
}

void GameButtonLayer::onSetUp(Ref*) {
    playClick();
    if (setup_) setup_->setVisible(false);
    if (close_) close_->setVisible(true);
    pulse(close_);
    moveFoldingButtons(true);
}

void GameButtonLayer::onClose(Ref* sender) {
    if (sender) playClick();
    if (setup_) setup_->setVisible(true);
    if (close_) {
        close_->stopAllActions();
        close_->setVisible(false);
        close_->setScale(smallScale());  // a pulse cut short would leave it at another size
    }
    pulse(setup_);
    moveFoldingButtons(false);
}

void GameButtonLayer::onHome(Ref*) {
    playClick();
    GameMain::getInstance()->onHome(true);
    onClose();
}

void GameButtonLayer::onNext(Ref*) {
    playClick();
    leaveFor(&StageRow::next);
    onClose();
}

void GameButtonLayer::onReset(Ref*) {
    playClick();
    leaveFor(&StageRow::reset);
    onClose();
}

void GameButtonLayer::leaveFor(std::optional<SCENETYPE> StageRow::*target) {
    const StageRow* row = StageTable::find(buttonType_);
    if (row && row->*target) GameMain::getInstance()->onStage(*(row->*target));
}

void GameButtonLayer::onPauseSound(Ref*) {
    playClick();
    showSoundState(true);
    GameSoundManager::getInstance()->pauseSound();
}

void GameButtonLayer::onResumeSound(Ref*) {
    playClick();  // still muted here: the click is asked for but not heard
    showSoundState(false);
    GameSoundManager::getInstance()->resumeSound();
}

void GameButtonLayer::onScreen(Ref*) {
    GameSoundManager::getInstance()->playEffect(kCameraSound);
    GameUiLayer::getInstance()->addSUI(PrintScreen::create());
    onClose();
}

void GameButtonLayer::onExitBtn(Ref*) {
    playClick();
    onClose();
    GameUiLayer::getInstance()->addSUI(YesNoMediator::create());
}

bool GameButtonLayer::hitsButton(const Vec2& point) const {
    for (platform::Menu* menu : {leftMenu_, rightMenu_}) {
        if (!menu) continue;
        for (platform::Node* button : menu->getChildren()) {
            if (GameOther::getIsClickNode(button, point)) return true;
        }
    }
    return false;
}

bool GameButtonLayer::onTouchBegan(platform::Touch* touch, platform::Event*) {
    // While a curtain or a dialog hides the bar, its menu stays as it is (and silent).
    if (!isVisible()) return false;
    if (!hitsButton(touch->getLocation()) && isMenuOpen()) onClose(this);
    return false;  // never claimed: the touch goes on to the stage
}

void GameButtonLayer::registerTouchListener() {
    if (touchListener_) return;
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) {
        return onTouchBegan(touch, event);
    };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener, kFoldListenerPriority);
    touchListener_ = listener;
}

void GameButtonLayer::removeTouchListener() {
    if (!touchListener_) return;
    platform::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_.get());
    touchListener_.reset();
}

}  // namespace game
