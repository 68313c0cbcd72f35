#pragma once
// Turns straight-alpha RGBA8 pixels (rows from the top down) into the bytes of a
// PNG (lossless, with alpha) or a JPEG (alpha dropped), in memory, through
// libpng and libjpeg. Writing the bytes to a file is FileWriter's job.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ImageEncoder {
public:
    static constexpr int kJpegQuality = 92;

    // False and `reason` when the encoder fails (it does not for a sound picture).
    static bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                          std::string& reason);
    static bool encodeJpeg(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                           std::string& reason);
};

}  // namespace platform
