// Entry point of `confetti-lane`: the desktop window, or the headless runner with --headless.
#include <iostream>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "host/AssetFolder.h"
#include "host/HostOptions.h"
#include "host/desktop/DesktopHost.h"
#include "host/headless/HeadlessRunner.h"

namespace {
constexpr int kUsageError = 2;
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    std::string error;
    // An empty result means the arguments were refused and `error` holds the reason; the options
    // may be dereferenced only after this check.
    auto options = host::HostOptions::parse(arguments, error);
    if (!options) {
        std::cerr << host::HostOptions::kProgramName << ": " << error << '\n'
                  << host::HostOptions::usage(host::HostOptions::kProgramName);
        return kUsageError;
    }
    if (options->showHelp) {
        // Help that was asked for goes to standard output with status 0, unlike the usage text
        // after an error.
        std::cout << host::HostOptions::usage(host::HostOptions::kProgramName);
        return 0;
    }
    if (options->showVersion) {
        std::cout << host::HostOptions::version() << '\n';
        return 0;
    }
    // Runs after the help and version exits, so neither of them looks for assets. A directory
    // given in the options wins over the search.
    if (options->assetDirectory.empty())
        options->assetDirectory = host::AssetFolder::find(host::AssetFolder::binaryFolder(argv[0]));

    game::AppDelegate app;
    // A headless run returns here, before a DesktopHost is constructed. `app` is declared first
    // and so outlives the desktop host that runs it.
    if (options->headless) return host::HeadlessRunner::run(*options, app, std::cerr);
    host::DesktopHost desktop(*options);
    return desktop.run(app);
}
