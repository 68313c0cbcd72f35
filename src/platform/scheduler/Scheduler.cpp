/*
 * Keeps timers and per-frame updates in one list and ticks them in the order they were added.
 * Callbacks may add or remove entries while the list is being walked, so removal just marks an
 * entry dead, and the sweep waits until update() has finished its loop. Each entry is held by
 * pointer, so a reference to it stays valid when the list grows during a callback.
 */
#include "platform/scheduler/Scheduler.h"

#include <algorithm>

#include "platform/base/DeadEntries.h"
#include "platform/base/RefPtr.h"
#include "platform/base/TimeSlack.h"
#include "platform/scene/Node.h"

namespace platform {

void Scheduler::schedule(Node* target, const std::string& key, float interval, int repeats,
                         Callback callback) {
    if (Timer* old = find(target, key, false)) kill(old);
    removeDead();
    // The old timer is already gone here, so zero repeats or an empty callback amounts to
    // unscheduling the key.
    if (repeats == 0 || !callback) return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeatsLeft = repeats;
    timer->callback = std::move(callback);
    add(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* timer = find(target, key, false)) kill(timer);
    removeDead();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key, false) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    // A second entry would call update() twice a frame. An update killed earlier in this frame is
    // not found, so it can be scheduled again.
    if (!target || find(target, {}, true)) return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->isUpdate = true;
    add(std::move(timer));
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Timer* timer = find(target, {}, true)) kill(timer);
    removeDead();
}

void Scheduler::unscheduleAll(Node* target) {
    // A null target matches the ownerless timers. Killing sets a flag and leaves the list's shape
    // alone, so the loop stays valid.
    for (auto& timer : timers_) {
        if (timer->target == target) kill(timer.get());
    }
    removeDead();
}

void Scheduler::clear() {
    for (auto& timer : timers_) kill(timer.get());
    removeDead();
}

std::size_t Scheduler::size() const {
    // Entries killed during a frame stay in the list until the sweep, so the list's own length
    // would count too many.
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return !timer->dead; });
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Only the timers that existed when the frame began; later ones start counting next frame.
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.dead) continue;
        if (timer.target && !timer.target->isRunning()) continue;
        tickTimer(timer, dt);
    }
    updating_ = false;
    removeDead();
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key, bool isUpdate) const {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->target == target && timer->isUpdate == isUpdate && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::add(std::unique_ptr<Timer> timer) { timers_.push_back(std::move(timer)); }

void Scheduler::kill(Timer* timer) { timer->dead = true; }

void Scheduler::tickTimer(Timer& timer, float dt) {
    // The callback may release the last reference to its node; keep it until we are done.
    RefPtr<Node> keepAlive(timer.target);
    if (timer.isUpdate) {
        timer.target->update(dt);
        return;
    }
    timer.elapsed += dt;
    if (timer.elapsed + kTimeSlack < timer.interval) return;
    float elapsed = static_cast<float>(timer.elapsed);
    // The excess is not carried over: with interval 0.5 and frames of 0.2, the callback gets 0.6
    // and counting restarts from 0.
    timer.elapsed = 0;
    // Marked before the callback runs, so the last firing already sees the key as free and may
    // schedule it again. A negative count is left alone and repeats forever.
    if (timer.repeatsLeft > 0 && --timer.repeatsLeft == 0) timer.dead = true;
    // Copied: the callback may replace its own timer, which destroys the original function.
    Callback callback = timer.callback;
    callback(elapsed);
}

void Scheduler::removeDead() {
    // While updating, the frame's loop still walks the list: it sweeps once it is done.
    if (!updating_) sweepDeadEntries(timers_);
}

}  // namespace platform
