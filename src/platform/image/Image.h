#pragma once
// Pixels in memory: RGBA8, rows from the top of the picture down (as in PNG).
// Loading never throws: a missing or broken file leaves the image empty and
// logs one line naming the file.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class Image : public Ref {
public:
    static Image* create();
    bool init() { return true; }

    // Decodes a PNG or JPEG, told apart by their signatures (found through the asset search path
    // when not absolute). False, an empty image and one log line naming the file when it cannot be
    // read, is no PNG or JPEG, is broken, or is of no pixels or too large (see ImageDecoder).
    bool initWithImageFile(const std::string& file);
    // Reads the file it was loaded from again (the painted pixels start over).
    bool reload();
    // Copies width × height RGBA8 pixels.
    bool initWithRawData(const uint8_t* data, std::size_t length, int width, int height);
    // Makes it width × height pixels for the caller to write (RGBA8, any bytes until then), keeping
    // its buffer when it holds that many bytes already, as a picture read back again and again does.
    // Null, an empty image and one log line for no pixels.
    uint8_t* pixelsToWrite(int width, int height);
    // Decodes a PNG or JPEG held in memory, as initWithImageFile does.
    bool initWithEncodedData(const uint8_t* data, std::size_t length, const std::string& nameForLog);
    // initWithImageFile without the log line, for callers that report the failure themselves;
    // `reason` tells why it failed.
    bool loadFileQuietly(const std::string& file, std::string& reason);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    uint8_t* getData() { return pixels_.data(); }
    const uint8_t* getData() const { return pixels_.data(); }
    std::size_t getDataLen() const { return pixels_.size(); }
    // The name it was loaded from, as given (empty for raw data).
    const std::string& getFileName() const { return fileName_; }

    // PNG or JPEG by extension, written whole to a temporary name, flushed to the disk and renamed
    // (FileWriter). False and one log line when any step fails; no partial file is left.
    bool saveToFile(const std::string& path) const;
    // Whether saveToFile knows the extension (.png, .jpg, .jpeg in any case).
    static bool hasSavableExtension(const std::string& path);

private:
    Image() = default;
    void clear();
    // Keeps width × height RGBA8 pixels; none empties the image and gives false.
    bool setPixels(int width, int height, std::vector<uint8_t> pixels);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string fileName_;
};

}  // namespace platform
