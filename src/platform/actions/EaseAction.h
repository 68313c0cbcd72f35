#pragma once
// Runs an action on a reshaped time curve: the base of the eases. A curve maps
// progress 0..1 to progress; it starts at 0 and ends at 1 but may overshoot between.

#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class EaseAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

    // The curve itself.
    virtual float ease(float progress) const = 0;

protected:
    explicit EaseAction(IntervalAction* action) : IntervalAction(action->getDuration()), inner_(action) {}

    // For create() functions: null when there is no action to ease.
    template <typename T>
    static T* wrap(IntervalAction* action) {
        return action ? autoreleased(new T(action)) : nullptr;
    }

private:
    RefPtr<IntervalAction> inner_;
};

// How far the back eases pull back (10 % of the way).
inline constexpr float kBackOvershoot = 1.70158f;

}  // namespace platform
