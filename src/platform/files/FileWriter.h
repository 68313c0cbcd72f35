#pragma once
// Writes a whole file so that it is either all there or not there at all: the
// bytes go to NAME.part, every write, the flush to the disk and the close are
// checked, and only then is the file renamed into place. On any failure (a full
// disk, a folder that is not there) the partial file is removed and the reason
// is given; a file already at the name is left as it was.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class FileWriter {
public:
    // Added to the final name for the file being written.
    static constexpr const char* kPartSuffix = ".part";

    // False and `reason` (the system's words) when the file could not be written completely.
    static bool writeWhole(const std::string& path, const uint8_t* data, std::size_t length,
                           std::string& reason);
    static bool writeWhole(const std::string& path, const std::string& text, std::string& reason);
};

}  // namespace platform
