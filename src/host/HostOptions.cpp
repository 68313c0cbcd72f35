/*
 * Turns the command line into a HostOptions, or into one message about the first argument it
 * cannot use. A table gives for each option whether a value follows, a setter that checks and
 * stores it, and the words for a refusal; parse() only walks the arguments and applies the rules
 * in order. The help text is not built from the table, so a new option has to be entered in both.
 */
#include "host/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace host {

namespace {

using Setter = std::function<bool(HostOptions&, const std::string& value)>;

// The error text serves both a missing value and a refused one. Flags leave it empty because their
// setters do not fail.
struct OptionRule {
    bool takesValue;
    Setter set;
    const char* valueError;  // why a value was refused
};

// Accepts plain digits only. strtoull alone would also take leading blanks and a sign, and turn
// "-1" into a huge number. The result is written even on overflow, so callers must go by the
// return value.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

bool parseWindow(HostOptions& options, const std::string& text) {
    // Split at the first x: "768x1024" gives 768 and 1024, while "768x" leaves an empty height and
    // "1x2x3" a height of "2x3", both refused.
    auto x = text.find('x');
    uint64_t width = 0, height = 0;
    if (x == std::string::npos || !parseUnsigned(text.substr(0, x), width) ||
        !parseUnsigned(text.substr(x + 1), height))
        return false;
    // The largest side allowed, itself included. It also keeps the casts to int below from losing
    // anything.
    constexpr uint64_t kLargest = 16384;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return false;
    options.windowWidth = static_cast<int>(width);
    options.windowHeight = static_cast<int>(height);
    return true;
}

bool parseSeconds(HostOptions& options, const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Empty text would otherwise pass as 0, and the check on end refuses a tail such as "5s". The
    // range is tested as a negated "inside" because strtod also reads "nan", which fails every
    // comparison and so is refused.
    if (text.empty() || *end != '\0' || !(value >= 0 && value <= HostOptions::kLongestSeconds)) return false;
    options.quitAfter = value;
    return true;
}

// Makes a setter for one string field. An empty value is stored but reported as refused, and
// parse() then discards the whole options object.
Setter text(std::string HostOptions::*field) {
    return [field](HostOptions& options, const std::string& value) {
        options.*field = value;
        return !value.empty();
    };
}

Setter flag(bool HostOptions::*field) {
    return [field](HostOptions& options, const std::string&) {
        options.*field = true;
        return true;
    };
}

const std::map<std::string, OptionRule>& optionTable() {
    // Built on the first call and not destroyed, so the returned reference stays good until the
    // process ends.
    static const auto* table = new std::map<std::string, OptionRule>{
        {"--headless", {false, flag(&HostOptions::headless), ""}},
        {"--window", {true, parseWindow, "needs WIDTHxHEIGHT in pixels, e.g. 768x1024"}},
        {"--seed",
         {true,
          [](HostOptions& options, const std::string& value) {
              // Read into a local first, so a refused value leaves the seed option as it was.
              uint64_t seed = 0;
              if (!parseUnsigned(value, seed)) return false;
              options.seed = seed;
              return true;
          },
          "needs a whole number, 0 or more"}},
        {"--script", {true, text(&HostOptions::scriptFile), "needs a file"}},
        {"--out", {true, text(&HostOptions::outDirectory), "needs a folder"}},
        {"--trace", {true, text(&HostOptions::traceFile), "needs a file"}},
        {"--frame-times", {true, text(&HostOptions::frameTimesFile), "needs a file"}},
        {"--check-damage", {false, flag(&HostOptions::checkDamage), ""}},
        {"--assets", {true, text(&HostOptions::assetDirectory), "needs a folder"}},
        {"--quit-after", {true, parseSeconds, "needs seconds, 0 to 1e9"}},
        {"--ads", {false, flag(&HostOptions::ads), ""}},
        // What the placeholders were hidden with when they were drawn by default.
        {"--no-ads",
         {false,
          [](HostOptions& options, const std::string&) {
              // Options apply in the order given, so the later of --ads and --no-ads wins.
              options.ads = false;
              return true;
          },
          ""}},
        {"--verbose", {false, flag(&HostOptions::verbose), ""}},
        {"--pictures", {true, text(&HostOptions::picturesDirectory), "needs a folder"}},
        {"--version", {false, flag(&HostOptions::showVersion), ""}},
        {"--help", {false, flag(&HostOptions::showHelp), ""}},
        {"-h", {false, flag(&HostOptions::showHelp), ""}},
    };
    return *table;
}

}  // namespace

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    HostOptions options;
    // Starts at 1 because the first argument is the program's own name. A repeated option
    // overwrites its earlier value.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        auto found = optionTable().find(name);
        if (found == optionTable().end()) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        const OptionRule& rule = found->second;
        std::string value;
        if (rule.takesValue) {
            if (i + 1 >= arguments.size()) {
                error = name + " " + rule.valueError;
                return std::nullopt;
            }
            // Steps over the value so that it is not read as an option. It is taken whatever it
            // looks like: "--out --ads" names a folder "--ads".
            value = arguments[++i];
        }
        if (!rule.set(options, value)) {
            // For "--window 0x5" this reads: --window needs WIDTHxHEIGHT in pixels, e.g. 768x1024
            // (got "0x5").
            error = name + " " + rule.valueError + " (got \"" + value + "\")";
            return std::nullopt;
        }
    }
    return options;
}

std::string HostOptions::usage(const std::string& programName) {
    return "usage: " + programName +
           " [options]\n"
           "  --headless          run without a window (software renderer, virtual clock)\n"
           "  --window WxH        window size in pixels (default: fits the screen at 3:4; headless "
           "768x1024)\n"
           "  --seed N            seed the random generator with N instead of the time\n"
           "  --script FILE       headless: the commands to run (see README, \"Headless scripts\")\n"
           "  --out DIR           headless: where shots, dumps and photos go (default: out)\n"
           "  --trace FILE        headless: write every Java call, audio call and log line\n"
           "  --frame-times FILE  headless: draw every frame as a window does and write the time\n"
           "                      each took (update and draw); the longest goes to standard output\n"
           "  --check-damage      headless: draw every frame, and each one also in full beside it; a\n"
           "                      frame redrawn only where it changed that differs is logged\n"
           "  --assets DIR        the game's files (default: assets next to the binary, else\n"
           "                      ../share/confetti-lane from it)\n"
           "  --quit-after S      quit after S seconds (virtual seconds when headless)\n"
           "  --ads               desktop: draw placeholders where the ads would be\n"
           "  --pictures DIR      desktop: where photos are saved (default: your pictures folder)\n"
           "  --verbose           log everything (calls to the Java side too), not only problems\n"
           "  --version           print the version and quit\n"
           "  -h, --help          print this and quit\n";
}

}  // namespace host
