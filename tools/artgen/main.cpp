// artgen: draws and writes every picture, scene file, particle file and sound
// the game names into the asset folder. Usage: artgen --out DIR [--only NAME]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Output.h"
#include "Registry.h"

namespace artgen {
std::vector<Generator>& generators() {
    static std::vector<Generator> list;
    return list;
}
}  // namespace artgen

int main(int argc, char** argv) {
    std::string outDir;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: artgen --out DIR [--only GENERATOR]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: artgen --out DIR [--only GENERATOR]\n");
        return 2;
    }
    auto& list = artgen::generators();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    artgen::Output out(outDir);
    for (const auto& generator : list) {
        if (!only.empty() && generator.name != only) continue;
        generator.run(out);
    }
    std::printf("artgen: %zu files in %s\n", out.written().size(), outDir.c_str());
    return 0;
}
