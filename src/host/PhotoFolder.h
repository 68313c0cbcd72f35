#pragma once
// Where the Java side puts the player's photos: a folder, and a new file name in
// it for every photo ("confetti-lane-1.png", "confetti-lane-2.png"…, never overwriting one).

#include <string>

namespace host {

class PhotoFolder {
public:
    explicit PhotoFolder(std::string directory) : directory_(std::move(directory)) {}

    // The desktop default: the game's subfolder of the user's pictures folder
    // ($XDG_PICTURES_DIR, then the user-dirs file, then ~/Pictures).
    static std::string userPicturesDirectory();

    // Whether a photo was written at `path`: the render texture writes whole files or none, and
    // nextPath never names one that is there already, so a file there is the complete photo.
    static bool isWritten(const std::string& path);

    const std::string& getDirectory() const { return directory_; }
    // Creates the folder if needed and returns the full path of the next unused name;
    // empty (and one log line) when the folder cannot be made. The unfinished files of saves
    // killed half-way ("confetti-lane-3.png.part", untouched for a minute) go first.
    std::string nextPath();

private:
    void removeStaleParts() const;

    std::string directory_;
    int counter_ = 0;
};

}  // namespace host
