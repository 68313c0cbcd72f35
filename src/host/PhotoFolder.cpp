/*
 * Chooses the folder for the player's photos and finds file names in it that are still free.
 * userPicturesDirectory works from environment variables and a config file and creates nothing;
 * nextPath makes the folder, clears out abandoned part files and then counts up to an unused
 * number. A name is found but not reserved, since no file is created here. The counter lives as
 * long as the object, and the files on disk have the last word.
 */
#include "host/PhotoFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/files/FileWriter.h"

namespace host {

namespace {

constexpr const char* kSubfolder = "Confetti Lane";
constexpr std::string_view kPhotoPrefix = "confetti-lane-";
constexpr std::string_view kPhotoExtension = ".png";
// A save writes its file in moments; one untouched this long was cut off, never to be finished.
constexpr auto kStaleAfter = std::chrono::minutes(1);

std::string photoName(int number) {
    return std::string(kPhotoPrefix) + std::to_string(number) + std::string(kPhotoExtension);
}

// "confetti-lane-N.png.part", the name a photo has while it is being written.
bool isPartOfPhoto(std::string_view name) {
    const std::string tail = std::string(kPhotoExtension) + platform::FileWriter::kPartSuffix;
    if (!name.starts_with(kPhotoPrefix) || !name.ends_with(tail)) return false;
    // For "confetti-lane-12.png.part" this is substr(14, 25 - 14 - 9), "12". The prefix holds no
    // dot and the tail starts with one, so the two cannot overlap and the length cannot wrap below
    // zero.
    const std::string_view number =
        name.substr(kPhotoPrefix.size(), name.size() - kPhotoPrefix.size() - tail.size());
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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
        // The key must stand at the very start, so a commented-out line is passed over; the first
        // match wins.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With HOME=/home/me, "$HOME/Pictures" loses its first five characters and becomes
        // "/home/me/Pictures".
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
    // On failure file_size returns the largest value, which would pass the test for more than
    // zero, so the error is checked last.
    return !path.empty() && std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) > 0 && !error;
}

std::string PhotoFolder::nextPath() {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    // This check, not the result of the creation, decides: a folder that was there before is just
    // as good.
    if (!std::filesystem::is_directory(directory_, error)) {
        platform::log("PHOTO: cannot make the folder %s", directory_.c_str());
        return {};
    }
    removeStaleParts();
    std::filesystem::path path;
    // With photos 1 and 2 on disk a fresh counter stops at 3, and the next call goes on from 4.
    do {
        path = std::filesystem::path(directory_) / photoName(++counter_);
    } while (std::filesystem::exists(path, error));
    return path.string();
}

void PhotoFolder::removeStaleParts() const {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code entryError;
        if (!isPartOfPhoto(it->path().filename().string()) || !it->is_regular_file(entryError)) continue;
        const auto written = std::filesystem::last_write_time(it->path(), entryError);
        // A younger part file may belong to a save still going on, so it stays.
        if (!entryError && now - written > kStaleAfter) std::filesystem::remove(it->path(), entryError);
    }
}

}  // namespace host
