#pragma once
// A picture's copies resampled once to the size it is drawn at, for the pixman backend: an
// upright picture drawn at the window's scale (any window other than the design size) is then
// composited by pixman's plain copy and over paths instead of resampling every pixel of every
// frame. A copy is made once the picture has been drawn at the same size a few times in a row
// with the same pixels, so pictures whose scale is animated, and pictures painted on every
// frame, keep the transform path. Shrinking uses a box-filtered convolution (no aliasing),
// enlarging bilinear samples, as the transform path would.

#include <cstddef>
#include <cstdint>
#include <vector>

typedef union pixman_image pixman_image_t;

namespace platform {

class ScaledCopies {
public:
    // The part of the picture shown and the pixel size it is drawn at.
    struct Key {
        int partX = 0, partY = 0, partWidth = 0, partHeight = 0, width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };

    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // A new reference to the copy of `key` made from `source` (whose content is `stamp`; an
    // x8r8g8b8 source gives an x8r8g8b8 copy), made now if it has been asked for often enough;
    // null while it has not, or when it would be too big.
    pixman_image_t* copyFor(const Key& key, pixman_image_t* source, uint64_t stamp);
    // Bytes of the copies held.
    std::size_t heldBytes() const;
    void clear();

private:
    struct Copy {
        Key key;
        uint64_t stamp = 0;
        pixman_image_t* image = nullptr;
    };
    static pixman_image_t* resample(const Key& key, pixman_image_t* source);

    std::vector<Copy> copies_;  // most recently used first
    Key asked_;                 // the size asked for last, and how many times in a row
    uint64_t askedStamp_ = 0;
    int times_ = 0;
};

}  // namespace platform
