#pragma once
// Where the game's files are when --assets is not given: beside the binary in the
// build tree (build/confetti-lane, build/assets/), or in the installed tree's data folder
// (P/bin/confetti-lane, P/share/confetti-lane/). Both are found from the binary's own
// folder, so an install moved to another prefix still finds its files.

#include <filesystem>
#include <string>

namespace host {

class AssetFolder {
public:
    // The installed data folder, relative to the binary's folder.
    static constexpr const char* kInstalledRelative = "../share/confetti-lane";

    // The folder of the running binary (from /proc/self/exe, else argv[0]).
    static std::filesystem::path binaryFolder(const char* argv0);
    // "assets" in `binaryFolder` if it is a folder, else the installed data folder if that
    // is one; when neither is there, "assets" (and one log line naming both places), so the
    // game starts and says which files are missing.
    static std::string find(const std::filesystem::path& binaryFolder);
};

}  // namespace host
