#pragma once
// Helpers shared by the image and render tests: a scratch folder, captured log
// lines and pixel access.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/image/Image.h"

namespace pixeltest {

// A fresh folder under the system's temporary directory, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Every entry's name, to show that no temporary file is left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

// Collects log lines for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::setLogSink(previous_); }
    std::vector<std::string> lines;

private:
    platform::LogSink previous_;
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// The pixel in column x, row y counted from the top.
inline Rgba pixelAt(const platform::Image& image, int x, int y) {
    const uint8_t* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

}  // namespace pixeltest
