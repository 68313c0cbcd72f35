/*
 * Runs a repeating timer between entering and leaving the scene. A tick scales the entry only if
 * its pulse flag is set, while a tap looks at the place number instead; the chat that builds the
 * entry sets both.
 */
#include "game/screens/PhoneListIconMediator.h"

#include "game/app/GameMain.h"
#include "platform/actions/Actions.h"

namespace game {

namespace {
constexpr const char* kPulseKey = "PhoneListIconMediator.pulse";
constexpr float kPulseStepSeconds = 0.4f;
}  // namespace

PhoneListIconMediator* PhoneListIconMediator::create() {
    return platform::createAutoreleased<PhoneListIconMediator>();
}

void PhoneListIconMediator::onEnter() {
    schedule(kPulseKey, kPulseInterval, [this](float) { onPulse(); });
    ListIconMediator::onEnter();
}

void PhoneListIconMediator::onExit() {
    unschedule(kPulseKey);
    ListIconMediator::onExit();
}

void PhoneListIconMediator::onPulse() {
    if (!getIsAction()) return;
    // Three steps of 0.4 s take 1.2 s, so a pulse is back at full size before the next 1.5 s tick.
    runAction(platform::Sequence::create({platform::ScaleTo::create(kPulseStepSeconds, 0.9f),
                                          platform::ScaleTo::create(kPulseStepSeconds, 1.1f),
                                          platform::ScaleTo::create(kPulseStepSeconds, 1.0f)}));
}

void PhoneListIconMediator::onClick() {
    if (getNum() == kGoPlace) GameMain::getInstance()->onFriendDressup();
}

}  // namespace game
