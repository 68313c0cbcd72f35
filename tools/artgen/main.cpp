// artgen: draws and writes every picture, scene file, particle file and sound
// the game names into the asset folder, on every core.
// Usage: artgen --out DIR [--only GENERATOR] [--jobs N] [--sheet FILE [--filter TEXT]]
//               [--full-colour] | --list
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "ContactSheet.h"
#include "Output.h"
#include "Registry.h"
#include "WorkQueue.h"
#include "draw/Canvas.h"
#include "draw/PalettePng.h"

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
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool list = false;
    bool fullColour = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
            options.only = argv[++i];
        } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
            options.jobs = std::atoi(argv[++i]);
            if (options.jobs < 1) return false;
        } else if (std::strcmp(argv[i], "--sheet") == 0 && hasValue) {
            options.sheet = argv[++i];
        } else if (std::strcmp(argv[i], "--filter") == 0 && hasValue) {
            options.filter = argv[++i];
        } else if (std::strcmp(argv[i], "--full-colour") == 0) {
            options.fullColour = true;
        } else if (std::strcmp(argv[i], "--list") == 0) {
            options.list = true;
        } else {
            return false;
        }
    }
    return options.list || !options.outDir.empty();
}

// The libraries set themselves up on first use (SDL_image's encoders, the fonts); do that
// once here, before several threads reach for them at the same moment.
void setUpLibraries() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    artgen::Canvas::holdFonts();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: artgen --out DIR [--only GENERATOR] [--jobs N] [--sheet FILE [--filter TEXT]] "
                     "[--full-colour] | --list\n");
        return 2;
    }
    auto& list = artgen::generators();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (options.list) {
        for (const auto& generator : list) std::printf("%s\n", generator.name.c_str());
        return 0;
    }
    artgen::WorkQueue jobs;
    for (const auto& generator : list) {
        if (options.only.empty() || generator.name == options.only) generator.plan(jobs);
    }
    setUpLibraries();
    artgen::PalettePng::setEnabled(!options.fullColour);
    artgen::Output out(options.outDir);
    jobs.run(out, options.jobs);
    const std::vector<std::string> twice = out.writtenTwice();
    for (const auto& name : twice) std::fprintf(stderr, "artgen: %s is written by two jobs\n", name.c_str());
    // A whole run into the build's asset folder (marked by its .stamp) owns it: what it did not
    // make is left from an older artgen. Any other folder is left as it is.
    if (options.only.empty() && std::filesystem::exists(std::filesystem::path(options.outDir) / ".stamp")) {
        for (const auto& name : out.removeUnwritten())
            std::printf("artgen: removed the stale %s\n", name.c_str());
    }
    const std::vector<std::string> written = out.written();
    std::printf("artgen: %zu files in %s\n", written.size(), options.outDir.c_str());
    if (!options.sheet.empty()) {
        artgen::ContactSheet sheet(options.outDir, written, options.filter);
        if (!sheet.write(options.sheet)) {
            std::fprintf(stderr, "artgen: cannot write the contact sheet %s\n", options.sheet.c_str());
            return 1;
        }
        std::printf("artgen: contact sheet %s\n", options.sheet.c_str());
    }
    return twice.empty() ? 0 : 1;
}
