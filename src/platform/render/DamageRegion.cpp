#include "platform/render/DamageRegion.h"

#include <pixman.h>

#include <algorithm>

namespace platform {

namespace {

// More boxes than this are drawn as the one box holding them all.
constexpr std::size_t kMostBoxes = 256;
// A region in more pieces than this clips every composite too finely: its extents are drawn.
constexpr int kMostPieces = 48;
// A region covering more than this share of its extents is drawn as the extents.
constexpr double kMostCovered = 0.7;

const PixelBox* asBoxes(const pixman_box32_t* boxes) {
    static_assert(sizeof(PixelBox) == sizeof(pixman_box32_t));
    return reinterpret_cast<const PixelBox*>(boxes);
}

}  // namespace

DamageRegion::DamageRegion() : region_(new pixman_region32_t) { pixman_region32_init(region_); }

DamageRegion::~DamageRegion() {
    pixman_region32_fini(region_);
    delete region_;
}

void DamageRegion::reset(const PixelBox& bounds) {
    bounds_ = bounds;
    added_.clear();
    pixman_region32_clear(region_);
}

void DamageRegion::add(const PixelBox& box) {
    PixelBox inside = box.intersect(bounds_);
    if (!inside.isEmpty()) added_.push_back(inside);
}

void DamageRegion::build() {
    pixman_region32_clear(region_);
    if (added_.empty()) return;
    if (added_.size() > kMostBoxes) {
        PixelBox all = added_.front();
        for (const PixelBox& box : added_)
            all = {std::min(all.x1, box.x1), std::min(all.y1, box.y1), std::max(all.x2, box.x2),
                   std::max(all.y2, box.y2)};
        added_.assign(1, all);
    }
    pixman_region32_fini(region_);
    pixman_region32_init_rects(region_, reinterpret_cast<const pixman_box32_t*>(added_.data()),
                               static_cast<int>(added_.size()));
    const pixman_box32_t* extents = pixman_region32_extents(region_);
    const PixelBox outer{extents->x1, extents->y1, extents->x2, extents->y2};
    if (pixman_region32_n_rects(region_) > kMostPieces ||
        static_cast<double>(area()) > kMostCovered * static_cast<double>(outer.area()))
        pixman_region32_reset(region_, extents);
}

bool DamageRegion::isEmpty() const { return !pixman_region32_not_empty(region_); }

int64_t DamageRegion::area() const {
    int64_t sum = 0;
    for (const PixelBox* box = begin(); box != end(); ++box) sum += box->area();
    return sum;
}

const PixelBox* DamageRegion::begin() const {
    int count = 0;
    return asBoxes(pixman_region32_rectangles(region_, &count));
}

const PixelBox* DamageRegion::end() const {
    int count = 0;
    return asBoxes(pixman_region32_rectangles(region_, &count)) + count;
}

bool DamageRegion::touches(const PixelBox& box) const {
    pixman_box32_t probe{box.x1, box.y1, box.x2, box.y2};
    return !box.isEmpty() && pixman_region32_contains_rectangle(region_, &probe) != PIXMAN_REGION_OUT;
}

}  // namespace platform
