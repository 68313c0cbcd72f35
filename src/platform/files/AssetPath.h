#pragma once
// Where the game's files are found: one asset root, files named by bare name
// ("mask.csb", "dress7.png"). Absolute paths pass through unchanged.

#include <string>

namespace platform {

class AssetPath {
public:
    static void setRoot(const std::string& directory);
    static const std::string& getRoot();
    // The full path of an asset name (the name itself when absolute or when no root is set).
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);
    // The whole file, or false (no log line: callers say what was missing).
    static bool readFile(const std::string& name, std::string& contents);
};

}  // namespace platform
