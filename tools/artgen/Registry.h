#pragma once
// Every asset family registers one generator here from its own source file
// (ARTGEN_GENERATOR or ARTGEN_JOBS at file scope). main asks them all, in name
// order, for their jobs, then runs the jobs on every core.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WorkQueue.h"

namespace artgen {

struct Generator {
    std::string name;
    // Adds the generator's jobs to the queue (on the main thread, before any job runs).
    std::function<void(WorkQueue&)> plan;
};

std::vector<Generator>& generators();

struct GeneratorRegistration {
    GeneratorRegistration(const char* name, std::function<void(WorkQueue&)> plan) {
        generators().push_back({name, std::move(plan)});
    }
};

// A generator whose whole run is one job.
inline std::function<void(WorkQueue&)> asOneJob(WorkQueue::Job run) {
    return [run = std::move(run)](WorkQueue& jobs) { jobs.add(run); };
}

}  // namespace artgen

#define ARTGEN_CONCAT_INNER(a, b) a##b
#define ARTGEN_CONCAT(a, b) ARTGEN_CONCAT_INNER(a, b)
// ARTGEN_GENERATOR("street", [](artgen::Output& out) { ... }); runs as one job.
#define ARTGEN_GENERATOR(name, fn)                                                            \
    static const ::artgen::GeneratorRegistration ARTGEN_CONCAT(artgenRegistration, __LINE__)( \
        name, ::artgen::asOneJob(fn))
// ARTGEN_JOBS("bride_head", [](artgen::WorkQueue& jobs) { jobs.add(...); }); one job per picture.
#define ARTGEN_JOBS(name, fn) \
    static const ::artgen::GeneratorRegistration ARTGEN_CONCAT(artgenRegistration, __LINE__)(name, fn)
