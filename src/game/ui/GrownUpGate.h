#pragma once
// The grown-up's gate: everything that leaves the game (mailing a photo, any link
// out) goes through guard(). A card asks for one of four numbers by its words
// ("Tap forty-seven") and shows the four as figures; the right one lets the action
// through, a wrong one or the close button closes the card and nothing leaves. Each
// opening asks a new question, drawn from the game's random numbers. The first finger
// on the card decides (others are ignored), at touch-began as in the other dialogs;
// on a keyboard the number's two digits answer and Back closes it.

#include <array>
#include <functional>

#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerKeyboard.h"

namespace platform {
class Sprite;
}

namespace game {

class GrownUpGate : public GameMediator {
public:
    static constexpr int kChoices = 4;
    // The numbers asked for: 21 to 99 without the round tens, so that each reads as two words.
    static constexpr int kNumbers = 72;
    using Choices = std::array<int, kChoices>;

    // The one way out of the game: opens the gate over whatever is on screen; `outward` runs once
    // the right number is chosen, never otherwise.
    static void guard(std::function<void()> outward);
    static GrownUpGate* create(std::function<void()> outward);

    // The i-th number that can be asked for (0 to kNumbers - 1).
    static int numberAt(int index);
    // The four numbers shown for `answer`, left to right: the answer at `place`, and three others
    // a guess would confuse with it (its digits swapped, ten more or less), then drawn numbers.
    static Choices makeChoices(int answer, int place);

    // Builds the card (once) and takes touches, then number keys.
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;
    // Back closes the gate.
    bool onBackKey() override;
    // A number key: the second digit typed answers.
    void onDigit(int digit);

    int getAnswer() const { return answer_; }
    const Choices& getChoices() const { return choices_; }
    platform::Sprite* getChoiceButton(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    platform::Sprite* getCloseButton() const { return close_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    explicit GrownUpGate(std::function<void()> outward) : outward_(std::move(outward)) {}
    // The card with a new question.
    void onRun() override;
    platform::Sprite* addPicture(platform::Node* parent, const std::string& file, const platform::Vec2& at);
    // The i-th number's button on the card, its two figures on it.
    void addChoice(platform::Node* card, int index, const platform::Vec2& at);
    // Closes the gate; the action goes out only for the answer.
    void choose(int number);
    void close();

    std::function<void()> outward_;
    int answer_ = 0;
    Choices choices_{};
    std::array<platform::Sprite*, kChoices> buttons_{};
    platform::Sprite* close_ = nullptr;
    platform::Node* pressed_ = nullptr;  // what the deciding finger began on
    int finger_ = -1;                    // the deciding finger, -1 when none is down
    int typed_ = 0, digitsTyped_ = 0;
    bool closed_ = false;
    platform::RefPtr<platform::EventListenerKeyboard> keys_;
};

}  // namespace game
