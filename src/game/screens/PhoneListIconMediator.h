#pragma once
// One entry of the phone's chat: a message with its sender's face, or the last
// entry, the "go" button, which pulses and opens the bridesmaid stage.

#include "game/toolkit/ListIconMediator.h"

namespace game {

class PhoneListIconMediator : public ListIconMediator {
public:
    static constexpr int kGoPlace = 8;
    static constexpr float kPulseInterval = 1.5f;  // seconds

    static PhoneListIconMediator* create();

    // Its place in the chat, 1 to 8.
    virtual int getNum() const { return num_; }
    virtual void setNum(int num) { num_ = num; }
    // Whether the entry pulses to be tapped (the "go" entry).
    virtual bool getIsAction() const { return isAction_; }
    virtual void setIsAction(bool isAction) { isAction_ = isAction; }

    // The last entry opens the bridesmaid stage; messages do nothing.
    void onClick() override;

    // Starts the pulse check every 1.5 s.
    void onEnter() override;
    void onExit() override;
    // Pulses once when the entry is the "go" entry.
    void onPulse();

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    PhoneListIconMediator() = default;

    int num_ = 0;
    bool isAction_ = false;
};

}  // namespace game
