/*
 * Puts a modal question between the player and an outward action, and runs that action only for
 * the right number. onRun draws the question at random and builds the card from answer_ and
 * choices_. A touch picks its button when it begins and acts when it ends, while typed figures are
 * gathered until there are two; both paths meet in choose(), which closes the card before it runs
 * the action. closed_ is set once and makes later touches, keys and closes do nothing.
 */
#include "game/ui/GrownUpGate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/app/Director.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Sprite;
using platform::Vec2;

namespace {

constexpr const char* kClickSound = "buttonup.mp3";
// Design units from the card's centre, y up.
constexpr float kQuestionY = 95;
constexpr float kChoicesY = -80;
constexpr float kChoiceSpacing = 134;
constexpr float kDigitOffset = 25;  // each figure's centre from its button's centre
// On the 600 by 460 fallback card the half sizes are 300 and 230, so this lies 35 units in from
// the right and top edges.
const Vec2 kClosePlace(265, 195);

std::string twoDigits(int number) { return std::to_string(number); }

}  // namespace

void GrownUpGate::guard(std::function<void()> outward) {
    // Its own dim background: it may open over another dialog, which must stay as it is below it.
    GameUiLayer::getInstance()->addChild(create(std::move(outward)));
}

GrownUpGate* GrownUpGate::create(std::function<void()> outward) {
    return platform::createAutoreleased<GrownUpGate>(std::move(outward));
}

// Counts through nine numbers per ten, skipping the round one: index 0 gives 21, 8 gives 29, 9
// gives 31 and 71 gives 99. An index out of range is clamped to the nearest end.
int GrownUpGate::numberAt(int index) {
    index = std::clamp(index, 0, kNumbers - 1);
    return (2 + index / 9) * 10 + 1 + index % 9;
}

// Look-alikes are offered first and random numbers fill what is left. For 47 they are 74, 57 and
// 37, so nothing is drawn. For 21 the swapped 12 and the lower 11 are below the range, which
// leaves 31 and two draws. For 44 the swap is the answer itself and is refused.
GrownUpGate::Choices GrownUpGate::makeChoices(int answer, int place) {
    const auto askable = [](int n) { return n >= 21 && n <= 99 && n % 10 != 0; };
    std::vector<int> others;
    const auto offer = [&](int n) {
        if (askable(n) && n != answer && std::find(others.begin(), others.end(), n) == others.end())
            others.push_back(n);
    };
    offer(answer % 10 * 10 + answer / 10);
    offer(answer + 10);
    offer(answer - 10);
    while (others.size() < kChoices - 1) offer(numberAt(GameRandom::mod(kNumbers)));
    Choices choices{};
    place = std::clamp(place, 0, kChoices - 1);
    // The index into the others moves on only where the answer is not placed: 47 at place 1 gives
    // 74, 47, 57, 37.
    for (int i = 0, other = 0; i < kChoices; ++i)
        choices[static_cast<std::size_t>(i)] =
            i == place ? answer : others[static_cast<std::size_t>(other++)];
    return choices;
}

void GrownUpGate::onEnter() {
    GameMediator::onEnter();
    keys_ = platform::EventListenerKeyboard::create();
    // digitOf is below zero for keys that are not figures, and those are ignored here.
    keys_->onKeyReleased = [this](platform::KeyCode code, platform::Event*) {
        if (platform::digitOf(code) >= 0) onDigit(platform::digitOf(code));
    };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys_.get(),
                                                                                                  this);
}

void GrownUpGate::onExit() {
    // The handler holds a bare pointer to this gate, so the listener has to leave the dispatcher
    // when the gate leaves the screen.
    if (keys_) {
        platform::Director::getInstance().getEventDispatcher().removeEventListener(keys_.get());
        keys_.reset();
    }
    GameMediator::onExit();
}

void GrownUpGate::onRun() {
    // The answer is drawn before its place and the filler numbers; another order would give other
    // questions for the same random sequence.
    answer_ = numberAt(GameRandom::mod(kNumbers));
    choices_ = makeChoices(answer_, GameRandom::mod(kChoices));

    const platform::Size window = GameOther::getWindowSize();
    if (Sprite* dim = addPicture(this, "black_alpha.png", GameOther::getWindowCenter())) {
        dim->setScale(window.width, window.height);  // one pixel over the whole window
    }
    const float s = GameOther::getWindowSmallScale();
    platform::Node* card = addPicture(this, "gate_bg.png", GameOther::getWindowCenter());
    if (!card) {  // without its picture the card is an empty node of the design size
        card = platform::Node::create();
        card->setAnchorPoint(Vec2(0.5f, 0.5f));
        card->setContentSize(platform::Size(600, 460));
        card->setPosition(GameOther::getWindowCenter());
        addChild(card);
    }
    // Only the card is scaled. Its children inherit that, so the offsets below stay in design
    // units.
    card->setScale(s);
    const Vec2 middle(card->getContentSize().width / 2, card->getContentSize().height / 2);
    addPicture(card, "gate_q_" + twoDigits(answer_) + ".png", middle + Vec2(0, kQuestionY));
    // The 1.5 is half of kChoices - 1 and centres the row: the buttons sit at -201, -67, 67 and
    // 201 from the middle. Another number of choices needs another value here.
    for (int i = 0; i < kChoices; ++i)
        addChoice(card, i, middle + Vec2((static_cast<float>(i) - 1.5f) * kChoiceSpacing, kChoicesY));
    close_ = addPicture(card, "print_close.png", middle + kClosePlace);
}

Sprite* GrownUpGate::addPicture(platform::Node* parent, const std::string& file, const Vec2& at) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;  // the texture cache has logged the picture
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void GrownUpGate::addChoice(platform::Node* card, int index, const Vec2& at) {
    Sprite* button = addPicture(card, "gate_number.png", at);
    // Stored even when null, so a button whose picture did not load leaves an empty place and gets
    // no figures.
    buttons_[static_cast<std::size_t>(index)] = button;
    if (!button) return;
    // Two characters are read below, which holds because the numbers shown lie between 21 and 99.
    const std::string figures = twoDigits(choices_[static_cast<std::size_t>(index)]);
    const Vec2 middle(button->getContentSize().width / 2, button->getContentSize().height / 2);
    addPicture(button, std::string("gate_digit_") + figures[0] + ".png", middle - Vec2(kDigitOffset, 0));
    addPicture(button, std::string("gate_digit_") + figures[1] + ".png", middle + Vec2(kDigitOffset, 0));
}

bool GrownUpGate::onTouchBegan(platform::Touch* touch, platform::Event*) {
    if (closed_) return true;
    if (finger_ >= 0) return true;  // another finger is down: only the first one decides
    const Vec2 point = touch->getLocation();
    bool pressable = GameOther::getIsPressable(close_);
    // Cleared first, so a touch that begins beside the buttons leaves nothing for onTouchEnded to
    // act on.
    pressed_ = nullptr;
    if (GameOther::getIsClickNode(close_, point)) pressed_ = close_;
    for (Sprite* button : buttons_) {
        pressable = pressable || GameOther::getIsPressable(button);
        if (!pressed_ && GameOther::getIsClickNode(button, point)) pressed_ = button;
    }
    // Without its pictures there is nothing to press: a touch closes it rather than trap the player.
    if (!pressable) {
        close();
        return true;
    }
    // Taken even when no button was hit: that finger still shuts out the others until it is lifted
    // or cancelled.
    finger_ = touch->getId();
    return true;  // modal: nothing under the card hears a touch while it is open
}

void GrownUpGate::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != finger_) return;
    finger_ = -1;
    platform::Node* pressed = pressed_;
    pressed_ = nullptr;
    // A key may have closed the gate between the touch and the lift, hence the second look at
    // closed_.
    if (!pressed || closed_) return;
    if (pressed == close_) {
        GameSoundManager::getInstance()->playEffect(kClickSound);
        close();
        return;
    }
    // The loop runs on after choose() has closed the gate; buttons_ can still be read because
    // close() keeps the object alive.
    for (int i = 0; i < kChoices; ++i)
        if (pressed == buttons_[static_cast<std::size_t>(i)]) choose(choices_[static_cast<std::size_t>(i)]);
}

// Forgets the finger and its button without answering, so the next touch starts afresh.
void GrownUpGate::onTouchCancelled(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != finger_) return;
    finger_ = -1;
    pressed_ = nullptr;
}

bool GrownUpGate::onBackKey() {
    if (closed_) return false;
    close();
    return true;
}

// Typing 4 and then 7 makes typed_ 4, then 47, and the second figure answers. A leading 0 counts
// as a figure too, so 0 and 7 answer with 7, which is wrong for every question. The count needs no
// reset, since answering closes the gate.
void GrownUpGate::onDigit(int digit) {
    if (closed_ || digit < 0 || digit > 9) return;
    typed_ = typed_ * 10 + digit;
    if (++digitsTyped_ == 2) choose(typed_);
}

// A wrong number leaves the local function empty, so the click sounds and the card closes but
// nothing is run.
void GrownUpGate::choose(int number) {
    GameSoundManager::getInstance()->playEffect(kClickSound);
    // Taken out before closing: the action runs once the gate is off the screen, and owns itself.
    std::function<void()> outward = number == answer_ ? outward_ : nullptr;
    close();
    if (outward) outward();
}

void GrownUpGate::close() {
    if (closed_) return;
    closed_ = true;
    // Removed from inside its own handler: kept alive until the frame ends.
    retain();
    // Balances the retain above at a later time. Both must come before removeFromParent(), which
    // may give up the last other reference.
    autorelease();
    removeFromParent();
}

}  // namespace game
