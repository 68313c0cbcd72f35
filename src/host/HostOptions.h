#pragma once
// The command line of `confetti-lane`: which host runs and how. Parsing never exits;
// the caller prints the usage and leaves with status 2 on an error.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    // The binary's name: the usage, the version and every error line start with it.
    static constexpr const char* kProgramName = "confetti-lane";
    // The longest time a run or a script step may ask for (about 32 years): frame counts of 1/60 s
    // stay far inside a 64-bit integer.
    static constexpr double kLongestSeconds = 1e9;

    bool headless = false;
    std::optional<int> windowWidth, windowHeight;  // --window WxH, in pixels
    std::optional<uint64_t> seed;                  // --seed N instead of the clock
    std::string scriptFile;                        // --script FILE (headless)
    std::string outDirectory = "out";              // --out DIR (headless shots, dumps, pictures)
    std::string traceFile;                         // --trace FILE (headless)
    std::string frameTimesFile;       // --frame-times FILE (headless): every frame drawn and timed
    bool checkDamage = false;         // --check-damage (headless): every frame checked against a full one
    std::string assetDirectory;       // --assets DIR; empty: AssetFolder::find
    std::optional<double> quitAfter;  // --quit-after S, seconds (real or virtual), 0 to 1e9
    bool ads = false;                 // --ads: the desktop draws ad placeholders (--no-ads: not)
    bool verbose = false;             // --verbose: every log line, not only warnings and errors
    std::string picturesDirectory;    // --pictures DIR; empty: the user's pictures folder
    bool showVersion = false;
    bool showHelp = false;

    // The options of argv (argv[0] is skipped), or the first problem in `error`.
    static std::optional<HostOptions> parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string usage(const std::string& programName);
    // kProgramName and the game's version.
    static const char* version();
};

}  // namespace host
