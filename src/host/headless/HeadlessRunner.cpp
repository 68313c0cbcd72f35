/*
 * Boots the host from the command-line options, plays a script's commands in order and turns the
 * outcome into an exit status. run loads the script before it makes the output folder or the host;
 * play then hands the commands to one Player, which turns script points into window pixels, drives
 * the host and has an ExpectationChecker test the expect lines. That checker lives as long as the
 * Player, so a shot kept by one command can be compared by a later one. Failures become lines on
 * the error stream and a false that is carried to the end.
 */
#include "host/headless/HeadlessRunner.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "host/headless/ExpectationChecker.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/ProcessMemory.h"
#include "platform/base/Ref.h"
#include "platform/image/TextureCache.h"

namespace host {

namespace {
using Kind = ScriptCommand::Kind;

// The extension is appended, not swapped in, so a name with a dot keeps it whole: "shop.1" with
// ".png" gives "shop.1.png".
std::string outputPath(const std::string& directory, const std::string& name, const char* extension) {
    return (std::filesystem::path(directory) / (name + extension)).string();
}

// Plays one script's commands on a host, its points turned into window pixels by their layout.
class Player {
public:
    Player(const Script& script, HeadlessHost& host, const std::string& outDirectory, std::ostream& report,
           std::ostream& errors)
        : script_(script),
          host_(host),
          outDirectory_(outDirectory),
          report_(report),
          errors_(errors),
          checker_(host) {}

    // False when an output could not be written, an expectation was not met or a point fell outside
    // the window.
    bool execute(const ScriptCommand& command) {
        // Worked out first and kept, so the complaint about a point is printed before the command
        // acts. With perform on the left of the && a bad point cannot keep the command from
        // running.
        const bool inside = pointsInside(command);
        return perform(command) && inside;
    }

private:
    bool perform(const ScriptCommand& command);
    // A finger cannot touch outside the window: such a point (a layout that puts a button off a
    // phone's screen) is reported as a failure; the command still runs, so the script goes on.
    bool pointsInside(const ScriptCommand& command) const;
    // first is the index of an x in numbers, with its y right after: 0 for a command's only or
    // starting point, 2 for the end of a drag.
    platform::Vec2 point(const ScriptCommand& command, std::size_t first) const {
        return command.layout.toWindow({command.numbers[first], command.numbers[first + 1]});
    }
    bool shot(const ScriptCommand& command);
    bool tapNode(const ScriptCommand& command);
    void report(const ScriptCommand& command, const std::string& text, const std::string& problem) const {
        errors_ << script_.getFileName() << ":" << command.line << ": " << text << ": " << problem
                << std::endl;
    }
    bool expect(const ScriptCommand& command);

    // The script, host, folder name and streams are held by reference, so they must all outlive
    // the Player.
    const Script& script_;
    HeadlessHost& host_;
    const std::string& outDirectory_;
    std::ostream& report_;
    std::ostream& errors_;
    ExpectationChecker checker_;
};

bool Player::pointsInside(const ScriptCommand& command) const {
    if (!command.name.empty()) return true;  // a tap on a node aims inside the window itself
    std::size_t points = 0;
    switch (command.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
        case Kind::Tap:
        case Kind::Hold:
            points = 1;
            break;
        case Kind::Drag:
            points = 2;
            break;
        default:
            return true;
    }
    const HeadlessHost::Settings& window = host_.getSettings();
    // Point i has its x at 2 * i, so a drag is checked at numbers 0 and 1, then 2 and 3. The first
    // point outside ends the check, which gives one line even when both ends are off the window.
    for (std::size_t i = 0; i < points; ++i) {
        const platform::Vec2 at = point(command, 2 * i);
        // The edges count as inside: in a window 960 wide, x = 960 passes and 960.5 does not.
        if (at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(window.width) &&
            at.y <= static_cast<float>(window.height))
            continue;
        char where[64];
        std::snprintf(where, sizeof where, "%.1f %.1f", at.x, at.y);
        report(command, command.text, std::string("outside the window, at ") + where);
        return false;
    }
    return true;
}

bool Player::perform(const ScriptCommand& command) {
    // The fixed indexes rely on the argument counts the parser has enforced. Seconds come after
    // the points, so a hold has them at 2 and a drag at 4.
    const std::vector<float>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            host_.advance(n[0]);
            break;
        case Kind::Down:
            host_.touchDown(point(command, 0).x, point(command, 0).y);
            break;
        case Kind::Move:
            host_.touchMove(point(command, 0).x, point(command, 0).y);
            break;
        case Kind::Up:
            host_.touchUp(point(command, 0).x, point(command, 0).y);
            break;
        case Kind::Cancel:
            host_.touchCancel(point(command, 0).x, point(command, 0).y);
            break;
        case Kind::Tap:
            // A tap on a node path has a name and no numbers, so it must leave here before point()
            // reads them.
            if (!command.name.empty()) return tapNode(command);
            host_.tap(point(command, 0).x, point(command, 0).y);
            break;
        case Kind::Hold:
            host_.hold(point(command, 0).x, point(command, 0).y, n[2]);
            break;
        case Kind::Drag: {
            const platform::Vec2 from = point(command, 0), to = point(command, 2);
            host_.drag(from.x, from.y, to.x, to.y, n[4]);
            break;
        }
        case Kind::KeyBack:
            host_.pressBack();
            break;
        case Kind::Background:
            host_.enterBackground();
            break;
        case Kind::Foreground:
            host_.enterForeground();
            break;
        case Kind::Shot:
            return shot(command);
        case Kind::Dump:
            return host_.dump(outputPath(outDirectory_, command.name, ".json"));
        case Kind::Reward:
            host_.reward(command.done, command.count);
            break;
        case Kind::Memory:
            report_ << HeadlessRunner::memoryLine(command.name)
                    << std::endl;  // flushed: a long run shows its progress
            break;
        case Kind::Layout:
            break;  // the parser has given each command its layout
        case Kind::Expect:
            return expect(command);
    }
    return true;
}

// The picture goes to the checker only when a later "expect changed" compares with it, so a long
// script does not hold on to every shot it takes. A failed write does not prevent the keeping, but
// it does make the command fail.
bool Player::shot(const ScriptCommand& command) {
    platform::RefPtr<platform::Image> pixels;
    const bool written = host_.shot(outputPath(outDirectory_, command.name, ".png"), &pixels);
    if (command.keepPixels) checker_.keepShot(command.name, pixels);
    return written;
}

// The aim is taken when the command runs, so it follows the node to wherever the game has put it
// by then. An empty answer means that at is filled in; any other text is the reason there is no
// tap.
bool Player::tapNode(const ScriptCommand& command) {
    platform::Vec2 at;
    std::string found = checker_.aimAt(command.name, at);
    if (!found.empty()) {
        report(command, command.text, found);
        return false;
    }
    host_.tap(at.x, at.y);
    return true;
}

// As with aimAt, an empty answer from the checker means success, and other text says what was
// found instead.
bool Player::expect(const ScriptCommand& command) {
    std::string found = checker_.check(command.expectation, command.layout);
    if (found.empty()) return true;
    report(command, "expect " + command.expectation.text, found);
    return false;
}

}  // namespace

int HeadlessRunner::run(const HostOptions& options, platform::Application& app, std::ostream& errors,
                        std::ostream& report) {
    Script script;
    // With no script file the script stays empty, and play has nothing to loop over.
    if (!options.scriptFile.empty()) {
        script = Script::load(options.scriptFile);
        if (!script.ok()) {
            errors << HostOptions::kProgramName << ": " << script.getError()->describe(options.scriptFile)
                   << '\n';
            return kBadScript;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(options.outDirectory, error);
    // The folder itself is tested rather than the result of creating it, so one that already
    // exists is accepted and a plain file of that name is refused. The error_code overloads report
    // trouble without throwing.
    if (!std::filesystem::is_directory(options.outDirectory, error)) {
        errors << HostOptions::kProgramName << ": cannot make the output folder " << options.outDirectory
               << '\n';
        return kFailed;
    }

    HeadlessHost::Settings settings;
    if (options.windowWidth) settings.width = *options.windowWidth;
    if (options.windowHeight) settings.height = *options.windowHeight;
    settings.seed = options.seed;
    settings.outDirectory = options.outDirectory;
    settings.traceFile = options.traceFile;
    settings.assetDirectory = options.assetDirectory;
    settings.frameTimesFile = options.frameTimesFile;
    settings.checkDamage = options.checkDamage;
    HeadlessHost host(settings);
    if (!host.start(app)) {
        errors << HostOptions::kProgramName << ": cannot start the headless host\n";
        return kFailed;
    }
    bool written = play(script, host, options.outDirectory, options.quitAfter, report, errors);
    // Without a script, --quit-after S simply lets the game run S seconds.
    if (script.getCommands().empty() && options.quitAfter) host.advance(*options.quitAfter);
    // The summary and file are produced after a failed play too. A file that cannot be written
    // turns success into failure, while a good one does not hide an earlier failure.
    if (!settings.frameTimesFile.empty()) {
        report << "frame times: " << host.getFrameTimes().summary() << '\n';
        if (!host.finishFrameTimes()) {
            errors << HostOptions::kProgramName << ": cannot write the frame times " << options.frameTimesFile
                   << '\n';
            written = false;
        }
    }
    return written ? kOk : kFailed;
}

bool HeadlessRunner::play(const Script& script, HeadlessHost& host, const std::string& outDirectory,
                          std::optional<double> stopAt, std::ostream& report, std::ostream& errors) {
    // Set before the first command, so that the limit already holds for it.
    if (stopAt) host.setTimeLimit(*stopAt);
    Player player(script, host, outDirectory, report, errors);
    bool allWent = true;
    for (const ScriptCommand& command : script.getCommands()) {
        // Commands left when the host is over are skipped and do not count as failures.
        if (host.isOver()) break;
        // execute stands on the left so that it runs even after a failure; the other way round,
        // the first false would silently skip every later command.
        allWent = player.execute(command) && allWent;
    }
    return allWent;
}

// Texture bytes are divided as whole numbers, so the figure is rounded down: 2047 bytes print as
// 1.
std::string HeadlessRunner::memoryLine(const std::string& label) {
    ProcessMemory memory = ProcessMemory::read();
    const platform::TextureCache& textures = platform::TextureCache::getInstance();
    return "memory " + label + " resident_kb=" + std::to_string(memory.residentKb) +
           " peak_kb=" + std::to_string(memory.peakKb) + " heap_kb=" + std::to_string(memory.heapInUseKb) +
           " textures=" + std::to_string(textures.size()) +
           " texture_kb=" + std::to_string(textures.getCachedBytes() / 1024) +
           " objects=" + std::to_string(platform::Ref::getLiveCount());
}

}  // namespace host
