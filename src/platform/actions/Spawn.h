#pragma once
// Runs actions side by side from the same start; lasts as long as the longest.

#include <initializer_list>
#include <vector>

#include "platform/actions/IntervalAction.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Spawn : public IntervalAction {
public:
    // Null entries are skipped.
    static Spawn* create(std::initializer_list<IntervalAction*> actions);
    static Spawn* create(const std::vector<IntervalAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Spawn(std::vector<RefPtr<IntervalAction>> actions, float duration);

    std::vector<RefPtr<IntervalAction>> actions_;
    std::vector<bool> finished_;
};

}  // namespace platform
