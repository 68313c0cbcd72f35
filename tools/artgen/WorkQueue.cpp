#include "WorkQueue.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace artgen {

void WorkQueue::add(Job job) { jobs_.push_back(std::move(job)); }

void WorkQueue::run(Output& out, int threads) {
    // Each worker takes the next job not yet taken, so a slow picture holds up only its own thread.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs_.size(); i = next++) jobs_[i](out);
    };
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(threads, 1)), jobs_.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (auto& worker : workers) worker.join();
    jobs_.clear();
}

}  // namespace artgen
