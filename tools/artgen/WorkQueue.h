#pragma once
// The work of one run: jobs that each draw and write their own files, run on
// as many threads as asked. A job shares nothing with another job but Output,
// so the files come out the same whatever the order or the thread count.

#include <cstddef>
#include <functional>
#include <vector>

namespace artgen {

class Output;

class WorkQueue {
public:
    using Job = std::function<void(Output&)>;

    void add(Job job);
    std::size_t size() const { return jobs_.size(); }
    // Runs every job once on `threads` threads (on this one when 1) and empties the queue.
    void run(Output& out, int threads);

private:
    std::vector<Job> jobs_;
};

}  // namespace artgen
