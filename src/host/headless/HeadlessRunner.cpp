#include "host/headless/HeadlessRunner.h"

#include <filesystem>
#include <ostream>

#include "host/headless/HeadlessHost.h"

namespace host {

namespace {
using Kind = ScriptCommand::Kind;

std::string outputPath(const std::string& directory, const std::string& name, const char* extension) {
    return (std::filesystem::path(directory) / (name + extension)).string();
}
}  // namespace

int HeadlessRunner::run(const HostOptions& options, platform::Application& app, std::ostream& errors) {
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
    HeadlessHost host(settings);
    if (!host.start(app)) {
        errors << "wedding: cannot start the headless host\n";
        return kFailed;
    }
    bool written = play(script, host, options.outDirectory, options.quitAfter);
    // Without a script, --quit-after S simply lets the game run S seconds.
    if (script.getCommands().empty() && options.quitAfter) host.advance(*options.quitAfter);
    return written ? kOk : kFailed;
}

bool HeadlessRunner::play(const Script& script, HeadlessHost& host, const std::string& outDirectory,
                          std::optional<double> stopAt) {
    if (stopAt) host.setTimeLimit(*stopAt);
    bool allWritten = true;
    for (const ScriptCommand& command : script.getCommands()) {
        if (host.isAtTimeLimit()) break;
        allWritten = execute(command, host, outDirectory) && allWritten;
    }
    return allWritten;
}

bool HeadlessRunner::execute(const ScriptCommand& command, HeadlessHost& host,
                             const std::string& outDirectory) {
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
    }
    return true;
}

}  // namespace host
