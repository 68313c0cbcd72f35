// Entry point of `wedding`: the desktop window, or the headless runner with --headless.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "host/HostOptions.h"
#include "host/desktop/DesktopHost.h"
#include "host/headless/HeadlessRunner.h"

namespace {

constexpr int kUsageError = 2;

// The build puts the generated assets beside the binary: build/wedding, build/assets/.
std::string assetsNextToBinary(const char* argv0) {
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) binary = std::filesystem::absolute(argv0, error);
    return (binary.parent_path() / "assets").string();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    std::string error;
    auto options = host::HostOptions::parse(arguments, error);
    if (!options) {
        std::cerr << "wedding: " << error << '\n' << host::HostOptions::usage("wedding");
        return kUsageError;
    }
    if (options->showHelp) {
        std::cout << host::HostOptions::usage("wedding");
        return 0;
    }
    if (options->showVersion) {
        std::cout << host::HostOptions::version() << '\n';
        return 0;
    }
    if (options->assetDirectory.empty()) options->assetDirectory = assetsNextToBinary(argv[0]);

    game::AppDelegate app;
    if (options->headless) return host::HeadlessRunner::run(*options, app, std::cerr);
    host::DesktopHost desktop(*options);
    return desktop.run(app);
}
