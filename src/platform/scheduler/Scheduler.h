#pragma once
// Timers and per-frame updates, each owned by a node (or by nobody, for host-side work).
// A node's timers wait while it is not in the running scene and go when it is cleaned up.
//
// Timing: a timer with interval I fires on the first frame at which at least I seconds
// have passed since it was scheduled (or last fired) and receives those seconds; interval
// 0 fires every frame. Timers scheduled during a frame first count time in the next one.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float elapsed)>;
    static constexpr int kRepeatForever = -1;

    // Fires `callback` every `interval` seconds, `repeats` times (or forever). An existing
    // timer of the same target and key is replaced. `target` may be null (never paused).
    void schedule(Node* target, const std::string& key, float interval, int repeats, Callback callback);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // Timers and the update of one target.
    void unscheduleAll(Node* target);
    // Every timer of every target (the director's reset).
    void clear();
    std::size_t size() const;

    // Advances every timer of a running (or ownerless) target by `dt` seconds.
    void update(float dt);

private:
    struct Timer {
        Node* target = nullptr;
        std::string key;  // empty for the per-frame update
        bool isUpdate = false;
        double interval = 0;
        double elapsed = 0;
        int repeatsLeft = kRepeatForever;
        Callback callback;
        bool dead = false;
    };

    Timer* find(const Node* target, const std::string& key, bool isUpdate) const;
    void add(std::unique_ptr<Timer> timer);
    void kill(Timer* timer);
    void tickTimer(Timer& timer, float dt);
    void removeDead();

    std::vector<std::unique_ptr<Timer>> timers_;
    bool updating_ = false;
};

}  // namespace platform
