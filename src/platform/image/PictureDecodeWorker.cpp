/*
 * Moves each picture through three places guarded by one mutex: the queue, the name being decoded
 * and the finished list. request() appends a job, run() on the worker thread pops it, decodes it
 * with the lock released and appends the result, and take() or takeFinished() moves results out. A
 * name sits in at most one of the three, because request() refuses one that knownLocked() finds.
 * An atomic count follows the finished list so that polling needs no lock.
 */
#include "platform/image/PictureDecodeWorker.h"

#include <algorithm>
#include <system_error>

namespace platform {

bool PictureDecodeWorker::available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;  // built without threads: std::thread cannot start
#else
    return true;
#endif
}

bool PictureDecodeWorker::request(const std::string& name, const std::string& path) {
    if (!available()) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (knownLocked(name)) return false;
        queue_.push_back(Job{name, path});
    }
    // The lock is released by now: a failed startThread() calls dropQueued(), which locks the same
    // non-recursive mutex. The thread stays joinable until stop() joins it, so later requests
    // reuse it.
    if (!thread_.joinable() && !startThread()) return false;
    wake_.notify_one();
    return true;
}

void PictureDecodeWorker::dropQueued() {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
}

bool PictureDecodeWorker::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return knownLocked(name);
}

std::optional<PictureDecodeWorker::Result> PictureDecodeWorker::take(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.name == name; });
    if (queued != queue_.end()) {
        queue_.erase(queued);
        return std::nullopt;
    }
    // An idle worker leaves decoding_ empty, which differs from every name, so this waits only
    // while this very name is being decoded.
    done_.wait(lock, [&] { return decoding_ != name; });
    auto found = std::find_if(finished_.begin(), finished_.end(),
                              [&](const Result& result) { return result.name == name; });
    if (found == finished_.end()) return std::nullopt;
    Result result = std::move(*found);
    finished_.erase(found);
    finishedCount_.store(finished_.size(), std::memory_order_release);
    return result;
}

std::vector<PictureDecodeWorker::Result> PictureDecodeWorker::takeFinished(std::size_t maxBytes) {
    std::vector<Result> taken;
    if (!hasFinished()) return taken;
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t bytes = 0;
    std::size_t count = 0;
    while (count < finished_.size()) {
        const std::size_t size = finished_[count].image.pixels.size();
        // With maxBytes 10 and sizes 4, 5 and 3, the first two are taken (9) and the third would
        // make 12, so it stays for a later call.
        if (count > 0 && bytes + size > maxBytes) break;
        bytes += size;
        ++count;
    }
    taken.assign(std::make_move_iterator(finished_.begin()),
                 std::make_move_iterator(finished_.begin() + static_cast<std::ptrdiff_t>(count)));
    finished_.erase(finished_.begin(), finished_.begin() + static_cast<std::ptrdiff_t>(count));
    finishedCount_.store(finished_.size(), std::memory_order_release);
    return taken;
}

std::size_t PictureDecodeWorker::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (decoding_ ? 1 : 0) + finished_.size();
}

void PictureDecodeWorker::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // While held, queued jobs cannot start, so waiting for an empty queue would never end.
    done_.wait(lock, [&] { return (held_ || queue_.empty()) && !decoding_; });
}

void PictureDecodeWorker::hold(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = on;
    }
    wake_.notify_all();
}

void PictureDecodeWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, which the worker needs to store its outcome and see stopping_.
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.clear();
    finishedCount_.store(0, std::memory_order_release);
    // Cleared only after the join; earlier, the worker could miss the stop and wait on. A later
    // request can then start a fresh thread.
    stopping_ = false;
}

bool PictureDecodeWorker::startThread() {
    try {
        thread_ = std::thread([this] { run(); });
        return true;
    } catch (const std::system_error&) {
        // Out of threads: nothing is decoded ahead, every picture loads when it is asked for.
        dropQueued();
        return false;
    }
}

void PictureDecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (!held_ && !queue_.empty()); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so has() and pending() never miss the job
            // between the two.
            decoding_ = job.name;
        }
        Result result = decode(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Clearing the name and storing the result under one lock means a woken take() finds
            // the result already there.
            decoding_.reset();
            if (!stopping_) {
                finished_.push_back(std::move(result));
                finishedCount_.store(finished_.size(), std::memory_order_release);
            }
        }
        done_.notify_all();
    }
}

PictureDecodeWorker::Result PictureDecodeWorker::decode(const Job& job) {
    Result result;
    result.name = job.name;
    // The layout the cache's own load decodes into, so both make the same texture.
    result.ok =
        ImageDecoder::decodeFile(job.path, PixelFormat::PremultipliedArgb32, result.image, result.reason);
    return result;
}

// The caller must hold mutex_.
bool PictureDecodeWorker::knownLocked(const std::string& name) const {
    if (decoding_ == name) return true;
    if (std::any_of(queue_.begin(), queue_.end(), [&](const Job& job) { return job.name == name; }))
        return true;
    return std::any_of(finished_.begin(), finished_.end(), [&](const Result& r) { return r.name == name; });
}

}  // namespace platform
