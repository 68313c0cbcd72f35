#include "host/headless/HeadlessRunner.h"

#include <filesystem>
#include <ostream>

#include "host/headless/HeadlessHost.h"
#include "host/headless/ProcessMemory.h"
#include "platform/base/Ref.h"
#include "platform/image/TextureCache.h"

namespace host {

namespace {
using Kind = ScriptCommand::Kind;

std::string outputPath(const std::string& directory, const std::string& name, const char* extension) {
    return (std::filesystem::path(directory) / (name + extension)).string();
}
}  // namespace

int HeadlessRunner::run(const HostOptions& options, platform::Application& app, std::ostream& errors,
                        std::ostream& report) {
    Script script;
    if (!options.scriptFile.empty()) {
        script = Script::load(options.scriptFile);
        if (!script.ok()) {
            errors << "wedding: " << script.getError()->describe(options.scriptFile) << '\n';
            return kBadScript;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(options.outDirectory, error);
    if (!std::filesystem::is_directory(options.outDirectory, error)) {
        errors << "wedding: cannot make the output folder " << options.outDirectory << '\n';
        return kFailed;
    }

    HeadlessHost::Settings settings;
    if (options.windowWidth) settings.width = *options.windowWidth;
    if (options.windowHeight) settings.height = *options.windowHeight;
    settings.seed = options.seed;
    settings.outDirectory = options.outDirectory;
    settings.traceFile = options.traceFile;
    settings.assetDirectory = options.assetDirectory;
    settings.timeFrames = !options.frameTimesFile.empty();
    settings.checkDamage = options.checkDamage;
    HeadlessHost host(settings);
    if (!host.start(app)) {
        errors << "wedding: cannot start the headless host\n";
        return kFailed;
    }
    bool written = play(script, host, options.outDirectory, options.quitAfter, report);
    // Without a script, --quit-after S simply lets the game run S seconds.
    if (script.getCommands().empty() && options.quitAfter) host.advance(*options.quitAfter);
    if (settings.timeFrames) {
        report << "frame times: " << host.getFrameTimes().summary() << '\n';
        if (!host.getFrameTimes().write(options.frameTimesFile)) {
            errors << "wedding: cannot write the frame times " << options.frameTimesFile << '\n';
            written = false;
        }
    }
    return written ? kOk : kFailed;
}

bool HeadlessRunner::play(const Script& script, HeadlessHost& host, const std::string& outDirectory,
                          std::optional<double> stopAt, std::ostream& report) {
    if (stopAt) host.setTimeLimit(*stopAt);
    bool allWritten = true;
    for (const ScriptCommand& command : script.getCommands()) {
        if (host.isAtTimeLimit()) break;
        allWritten = execute(command, host, outDirectory, report) && allWritten;
    }
    return allWritten;
}

std::string HeadlessRunner::memoryLine(const std::string& label) {
    ProcessMemory memory = ProcessMemory::read();
    const platform::TextureCache& textures = platform::TextureCache::getInstance();
    return "memory " + label + " resident_kb=" + std::to_string(memory.residentKb) +
           " peak_kb=" + std::to_string(memory.peakKb) + " heap_kb=" + std::to_string(memory.heapInUseKb) +
           " textures=" + std::to_string(textures.size()) +
           " texture_kb=" + std::to_string(textures.getCachedBytes() / 1024) +
           " objects=" + std::to_string(platform::Ref::getLiveCount());
}

bool HeadlessRunner::execute(const ScriptCommand& command, HeadlessHost& host,
                             const std::string& outDirectory, std::ostream& report) {
    const std::vector<float>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            host.advance(n[0]);
            break;
        case Kind::Down:
            host.touchDown(n[0], n[1]);
            break;
        case Kind::Move:
            host.touchMove(n[0], n[1]);
            break;
        case Kind::Up:
            host.touchUp(n[0], n[1]);
            break;
        case Kind::Cancel:
            host.touchCancel(n[0], n[1]);
            break;
        case Kind::Tap:
            host.tap(n[0], n[1]);
            break;
        case Kind::Hold:
            host.hold(n[0], n[1], n[2]);
            break;
        case Kind::Drag:
            host.drag(n[0], n[1], n[2], n[3], n[4]);
            break;
        case Kind::KeyBack:
            host.pressBack();
            break;
        case Kind::Background:
            host.enterBackground();
            break;
        case Kind::Foreground:
            host.enterForeground();
            break;
        case Kind::Shot:
            return host.shot(outputPath(outDirectory, command.name, ".png"));
        case Kind::Dump:
            return host.dump(outputPath(outDirectory, command.name, ".json"));
        case Kind::Reward:
            host.reward(command.done, command.count);
            break;
        case Kind::Memory:
            report << memoryLine(command.name) << std::endl;  // flushed: a long run shows its progress
            break;
    }
    return true;
}

}  // namespace host
