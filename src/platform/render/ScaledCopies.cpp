#include "platform/render/ScaledCopies.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Drawn this many times in a row at one size, with the same pixels, before a copy is made.
constexpr int kSteadyDraws = 3;
// Copies kept per picture (one picture shown at two sizes at once, say in a list and dragged).
constexpr std::size_t kMostCopies = 2;
// No copy of more pixels than this (a picture blown up far beyond any window).
constexpr int64_t kMostPixels = int64_t{4096} * 4096;

}  // namespace

ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
    for (Copy& copy : copies_) pixman_image_unref(copy.image);
    copies_.clear();
}

std::size_t ScaledCopies::heldBytes() const {
    std::size_t bytes = 0;
    for (const Copy& copy : copies_) bytes += std::size_t(copy.key.width) * std::size_t(copy.key.height) * 4;
    return bytes;
}

pixman_image_t* ScaledCopies::copyFor(const Key& key, pixman_image_t* source, uint64_t stamp) {
    // Copies of older pixels are of no more use.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->stamp == stamp) {
            ++it;
            continue;
        }
        pixman_image_unref(it->image);
        it = copies_.erase(it);
    }
    auto found =
        std::find_if(copies_.begin(), copies_.end(), [&](const Copy& copy) { return copy.key == key; });
    if (found != copies_.end()) {
        std::rotate(copies_.begin(), found, found + 1);
        return pixman_image_ref(copies_.front().image);
    }
    if (key == asked_ && stamp == askedStamp_) {
        ++times_;
    } else {
        asked_ = key, askedStamp_ = stamp, times_ = 1;
    }
    if (times_ < kSteadyDraws || key.width <= 0 || key.height <= 0 ||
        int64_t{key.width} * key.height > kMostPixels)
        return nullptr;
    pixman_image_t* made = resample(key, source);
    if (!made) return nullptr;
    copies_.insert(copies_.begin(), Copy{key, stamp, made});
    if (copies_.size() > kMostCopies) {
        pixman_image_unref(copies_.back().image);
        copies_.pop_back();
    }
    return pixman_image_ref(made);
}

pixman_image_t* ScaledCopies::resample(const Key& key, pixman_image_t* source) {
    pixman_image_t* made =
        pixman_image_create_bits(pixman_image_get_format(source), key.width, key.height, nullptr, 0);
    pixman_image_t* part = pixman_image_create_bits(
        pixman_image_get_format(source), key.partWidth, key.partHeight,
        reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixman_image_get_data(source)) +
                                    static_cast<std::ptrdiff_t>(pixman_image_get_stride(source)) * key.partY +
                                    static_cast<std::ptrdiff_t>(key.partX) * 4),
        pixman_image_get_stride(source));
    if (!made || !part) {
        if (made) pixman_image_unref(made);
        if (part) pixman_image_unref(part);
        return nullptr;
    }
    const double scaleX = double(key.partWidth) / key.width, scaleY = double(key.partHeight) / key.height;
    pixman_f_transform f;
    pixman_f_transform_init_scale(&f, scaleX, scaleY);
    pixman_transform_t transform;
    pixman_transform_from_pixman_f_transform(&transform, &f);
    pixman_image_set_transform(part, &transform);
    pixman_image_set_repeat(part, PIXMAN_REPEAT_PAD);  // edges clamp, as the transform path's do
    if (scaleX > 1 || scaleY > 1) {
        // Shrinking: each pixel the average of the picture's pixels it covers.
        int count = 0;
        pixman_fixed_t* params = pixman_filter_create_separable_convolution(
            &count, pixman_double_to_fixed(std::max(scaleX, 1.0)),
            pixman_double_to_fixed(std::max(scaleY, 1.0)), PIXMAN_KERNEL_LINEAR, PIXMAN_KERNEL_LINEAR,
            PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
        pixman_image_set_filter(part, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
        free(params);
    } else {
        pixman_image_set_filter(part, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    pixman_image_composite32(PIXMAN_OP_SRC, part, nullptr, made, 0, 0, 0, 0, 0, 0, key.width, key.height);
    pixman_image_unref(part);
    return made;
}

}  // namespace platform
