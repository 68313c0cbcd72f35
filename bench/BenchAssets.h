#pragma once
// Where a benchmark finds the generated assets: the build writes them into
// "assets" beside its executables, so the folder is taken from the running
// program's own path rather than from the working directory.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/AssetPath.h"

class BenchAssets {
public:
    // <folder of this executable>/assets; empty when the executable's path cannot be read.
    static std::string directory() {
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return {};
        return (exe.parent_path() / "assets").string();
    }
    // Points the asset root at the build's assets. False when `probe` is not there.
    static bool useBuildAssets(const std::string& probe = "loading.png") {
        std::string dir = directory();
        if (dir.empty()) return false;
        platform::AssetPath::setRoot(dir);
        return platform::AssetPath::exists(probe);
    }
};
