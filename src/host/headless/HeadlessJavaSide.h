#pragma once
// The Java side of a headless run: every call is written down ("java showAdmobJNI",
// "java getSDPictures -> OUT/pictures/confetti-lane-1.png", "java showFooJNI missing",
// "java savePrintScreen failed: no photo at OUT/pictures/confetti-lane-1.png").
// Its screens are the desktop's (HostScreens, no ad placeholders), drawn in shots:
// the exit question waits for a tap on Yes or No or the Back key, and a rewarded
// video asked for shows the present card. Photos go to the given folder, and
// rewarded videos are ready only through the script's `reward` command.

#include <functional>
#include <string>
#include <vector>

#include "host/PhotoFolder.h"
#include "host/desktop/HostScreens.h"
#include "platform/java/JavaBridge.h"

namespace host {

class HeadlessJavaSide : public platform::JavaBridge {
public:
    using LineListener = std::function<void(const std::string& line)>;

    explicit HeadlessJavaSide(std::string picturesDirectory) : photos_(std::move(picturesDirectory)) {}

    bool callStaticVoidMethod(const std::string& className, const std::string& methodName) override;
    std::string callStaticStringMethod(const std::string& className, const std::string& methodName) override;

    // Every call so far, oldest first; and a listener for each new one (the trace).
    const std::vector<std::string>& getLines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    void setLineListener(LineListener listener) { listener_ = std::move(listener); }
    // The paths handed out by getSDPictures, oldest first.
    const std::vector<std::string>& getPicturePaths() const { return picturePaths_; }
    HostScreens& screens() { return screens_; }

private:
    void record(const std::string& line);

    PhotoFolder photos_;
    HostScreens screens_{false};
    std::vector<std::string> lines_;
    std::vector<std::string> picturePaths_;
    LineListener listener_;
};

}  // namespace host
