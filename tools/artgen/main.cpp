// artgen: draws and writes every picture, scene file, particle file and sound
// the game names into the asset folder.
// Usage: artgen --out DIR [--only GENERATOR] [--sheet FILE [--filter TEXT]] | --list
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ContactSheet.h"
#include "Output.h"
#include "Registry.h"

namespace artgen {
std::vector<Generator>& generators() {
    static std::vector<Generator> list;
    return list;
}
}  // namespace artgen

namespace {

struct Options {
    std::string outDir;
    std::string only;
    std::string sheet;
    std::string filter;
    bool list = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            options.only = argv[++i];
        } else if (std::strcmp(argv[i], "--sheet") == 0 && hasValue) {
            options.sheet = argv[++i];
        } else if (std::strcmp(argv[i], "--filter") == 0 && hasValue) {
            options.filter = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0) {
            options.list = true;
        } else {
            return false;
        }
    }
    return options.list || !options.outDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: artgen --out DIR [--only GENERATOR] [--sheet FILE [--filter TEXT]] | --list\n");
        return 2;
    }
    auto& list = artgen::generators();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (options.list) {
        for (const auto& generator : list) std::printf("%s\n", generator.name.c_str());
        return 0;
    }
    artgen::Output out(options.outDir);
    for (const auto& generator : list) {
        if (!options.only.empty() && generator.name != options.only) continue;
        generator.run(out);
    }
    std::printf("artgen: %zu files in %s\n", out.written().size(), options.outDir.c_str());
    if (!options.sheet.empty()) {
        artgen::ContactSheet sheet(options.outDir, out.written(), options.filter);
        if (!sheet.write(options.sheet)) {
            std::fprintf(stderr, "artgen: cannot write the contact sheet %s\n", options.sheet.c_str());
            return 1;
        }
        std::printf("artgen: contact sheet %s\n", options.sheet.c_str());
    }
    return 0;
}
