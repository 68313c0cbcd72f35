/*
 * Turns the binary's own location into the folder the game reads its files from, probing the disk
 * with error codes instead of exceptions.
 */
#include "host/AssetFolder.h"

#include "platform/base/Log.h"

namespace host {

std::filesystem::path AssetFolder::binaryFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where /proc cannot be read, argv[0] is resolved against the current directory.
    if (error) binary = std::filesystem::absolute(argv0, error);
    return binary.parent_path();
}

std::string AssetFolder::find(const std::filesystem::path& binaryFolder) {
    std::error_code error;
    const std::filesystem::path beside = binaryFolder / "assets";
    if (std::filesystem::is_directory(beside, error)) return beside.string();
    // Normalising folds the "..": /opt/bin becomes /opt/share/wedding-makeover, which also reads
    // better in the log.
    const std::filesystem::path installed = (binaryFolder / kInstalledRelative).lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return installed.string();
    platform::log("ASSETS: no folder %s or %s; pass --assets DIR", beside.c_str(), installed.c_str());
    return beside.string();
}

}  // namespace host
