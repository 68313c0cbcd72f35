#include "host/PhotoFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"

namespace host {

namespace {

constexpr const char* kSubfolder = "Confetti Lane";

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in ~/.config/user-dirs.dirs (or $XDG_CONFIG_HOME).
std::string picturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string file =
        (config && *config ? std::string(config) : homeDirectory() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = homeDirectory() + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

std::string PhotoFolder::userPicturesDirectory() {
    const char* fromEnvironment = std::getenv("XDG_PICTURES_DIR");
    std::string pictures = fromEnvironment && *fromEnvironment ? fromEnvironment : picturesFromUserDirs();
    if (pictures.empty()) pictures = homeDirectory() + "/Pictures";
    return (std::filesystem::path(pictures) / kSubfolder).string();
}

bool PhotoFolder::isWritten(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) > 0 && !error;
}

std::string PhotoFolder::nextPath() {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (!std::filesystem::is_directory(directory_, error)) {
        platform::log("PHOTO: cannot make the folder %s", directory_.c_str());
        return {};
    }
    std::filesystem::path path;
    do {
        path = std::filesystem::path(directory_) / ("confetti-lane-" + std::to_string(++counter_) + ".png");
    } while (std::filesystem::exists(path, error));
    return path.string();
}

}  // namespace host
