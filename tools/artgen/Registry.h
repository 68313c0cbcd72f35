#pragma once
// Every asset family registers one generator here from its own source file
// (ARTGEN_GENERATOR at file scope); main runs them all in name order.

#include <functional>
#include <string>
#include <vector>

namespace artgen {

class Output;

struct Generator {
    std::string name;
    std::function<void(Output&)> run;
};

std::vector<Generator>& generators();

struct GeneratorRegistration {
    GeneratorRegistration(const char* name, std::function<void(Output&)> run) {
        generators().push_back({name, std::move(run)});
    }
};

}  // namespace artgen

#define ARTGEN_CONCAT_INNER(a, b) a##b
#define ARTGEN_CONCAT(a, b) ARTGEN_CONCAT_INNER(a, b)
// ARTGEN_GENERATOR("street", [](artgen::Output& out) { ... });
#define ARTGEN_GENERATOR(name, fn) \
    static const ::artgen::GeneratorRegistration ARTGEN_CONCAT(artgenRegistration, __LINE__)(name, fn)
