#include "platform/render/PixmanRenderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/render/PixmanPicture.h"
#include "platform/render/TurnedPicturePainter.h"

namespace platform {

namespace {

// Corners closer than this (pixels) count as lined up with the axes.
constexpr double kAligned = 1e-3;
// Far enough outside any target to stand for "beyond it", small enough for int and pixman's fixed point.
constexpr double kFar = 1 << 24;
constexpr std::size_t kMostSolids = 1024;

struct Point {
    double x = 0, y = 0;
};
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

using Box = PixmanRenderer::Box;

bool isEmpty(const Box& box) { return box.x2 <= box.x1 || box.y2 <= box.y1; }

Box intersect(const Box& a, const Box& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

int toPixel(double value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); }

// The pixels whose centres lie in [low, high) on one axis.
void centredSpan(double low, double high, int32_t& first, int32_t& end) {
    first = toPixel(std::ceil(low - 0.5));
    end = toPixel(std::ceil(high - 0.5));
}

// The command's corners in the target's y-down pixels: bottom-left, bottom-right, top-left, top-right.
bool cornersOf(const DrawCommand& command, int targetHeight, Point (&out)[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vec2& c = command.corners[i];
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        out[i] = {c.x, targetHeight - static_cast<double>(c.y)};
    }
    return true;
}

// Edges along the axes: upright, mirrored or turned by quarters.
bool isAxisAligned(Point across, Point down) {
    return (std::fabs(across.y) < kAligned && std::fabs(down.x) < kAligned) ||
           (std::fabs(across.x) < kAligned && std::fabs(down.y) < kAligned);
}

// The smallest box of whole pixels holding the points, or, when `centres`, the pixels whose
// centres they enclose (for axis-aligned quads).
Box boundsOf(const Point (&p)[4], bool centres) {
    double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x), right = std::max(right, q.x);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    }
    Box box;
    if (centres) {
        centredSpan(left, right, box.x1, box.x2);
        centredSpan(top, bottom, box.y1, box.y2);
    } else {
        box = {toPixel(std::floor(left)), toPixel(std::floor(top)), toPixel(std::ceil(right)),
               toPixel(std::ceil(bottom))};
    }
    return box;
}

uint32_t scale(uint32_t value, uint32_t by) {
    uint32_t t = value * by + 128;
    return (t + (t >> 8)) >> 8;
}

// The command's colour, premultiplied, as a8r8g8b8.
uint32_t premultipliedArgb(const Color4B& c) {
    return (uint32_t{c.a} << 24) | (scale(c.r, c.a) << 16) | (scale(c.g, c.a) << 8) | scale(c.b, c.a);
}

bool isTinted(const Color4B& c) { return c.r != 255 || c.g != 255 || c.b != 255; }

// Sutherland–Hodgman against one side of the box: keeps the points with sign · (coordinate − edge) ≥ 0.
std::vector<Point> clipSide(const std::vector<Point>& polygon, bool vertical, double edge, double sign) {
    std::vector<Point> kept;
    auto side = [&](const Point& p) { return sign * ((vertical ? p.x : p.y) - edge); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        double sa = side(a), sb = side(b);
        if (sa >= 0) kept.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            double t = sa / (sa - sb);
            kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return kept;
}

pixman_point_fixed_t fixedPoint(const Point& p) {
    return {pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
}

}  // namespace

// Where a textured quad samples its picture: the whole-pixel part of the picture it shows, the
// pixels it paints, and the map from those pixels back into the part.
struct PixmanRenderer::Placement {
    int partX = 0, partY = 0, partWidth = 0, partHeight = 0;
    Box box{};
    bool axisAligned = false;
    // Upright, unscaled and on whole pixels: a plain copy from (copyX, copyY) of the part.
    bool copy = false;
    // Upright (not turned nor flipped), scaled, showing whole pixels of the picture: a copy
    // resampled to the box's size can stand in for it.
    bool scalable = false;
    Point origin;                 // where the part's (0, 0) lands, for a copy
    pixman_f_transform toPart{};  // target pixel (relative to the painted box's corner) → part

    // False when the quad shows nothing (no area, no part of the picture).
    bool place(const DrawCommand& command, const Point (&corner)[4], int pictureWidth, int pictureHeight,
               bool nearest);
    // The transform relative to `from`, the corner of the box actually painted.
    bool transformFrom(const Box& from, pixman_transform_t& out) const;
    // The same for the turned-picture painter.
    TurnedPicturePainter::Map mapFrom(const Box& from) const;

private:
    double inverse[2][2]{};
    Point topLeft, partOrigin;
};

bool PixmanRenderer::Placement::place(const DrawCommand& command, const Point (&corner)[4], int pictureWidth,
                                      int pictureHeight, bool nearest) {
    Rect part = command.textureRect;
    if (part.size.width <= 0 || part.size.height <= 0) part = Rect(0, 0, pictureWidth, pictureHeight);
    partX = static_cast<int>(std::floor(std::max(0.0f, part.getMinX())));
    partY = static_cast<int>(std::floor(std::max(0.0f, part.getMinY())));
    int partRight = static_cast<int>(std::ceil(std::min<float>(pictureWidth, part.getMaxX())));
    int partBottom = static_cast<int>(std::ceil(std::min<float>(pictureHeight, part.getMaxY())));
    partWidth = partRight - partX;
    partHeight = partBottom - partY;
    if (partWidth <= 0 || partHeight <= 0) return false;

    // target = topLeft + m · (u − u0, v − v0), with (u, v) in the part's pixels.
    topLeft = corner[2];
    const Point across = corner[3] - corner[2], down = corner[0] - corner[2];
    const double width = part.size.width, height = part.size.height;
    const double m[2][2] = {{across.x / width, down.x / height}, {across.y / width, down.y / height}};
    const double determinant = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12) return false;
    inverse[0][0] = m[1][1] / determinant, inverse[0][1] = -m[0][1] / determinant;
    inverse[1][0] = -m[1][0] / determinant, inverse[1][1] = m[0][0] / determinant;
    partOrigin = {part.getMinX() - partX, part.getMinY() - partY};

    axisAligned = isAxisAligned(across, down);
    copy = std::fabs(across.x - width) < kAligned && std::fabs(down.y - height) < kAligned &&
           std::fabs(across.y) < kAligned && std::fabs(down.x) < kAligned && partOrigin.x == 0 &&
           partOrigin.y == 0 && part.size.width == partWidth && part.size.height == partHeight;
    if (copy) {
        // Moved only: snapped to whole pixels, so the picture is copied rather than resampled.
        origin = {std::floor(topLeft.x + 0.5), std::floor(topLeft.y + 0.5)};
        box = {toPixel(origin.x), toPixel(origin.y), toPixel(origin.x + partWidth),
               toPixel(origin.y + partHeight)};
        return true;
    }
    if (axisAligned || nearest) {
        box = boundsOf(corner, axisAligned);
        scalable = !nearest && across.x > 0 && down.y > 0 && std::fabs(across.y) < kAligned &&
                   std::fabs(down.x) < kAligned && partOrigin.x == 0 && partOrigin.y == 0 &&
                   part.size.width == partWidth && part.size.height == partHeight && !isEmpty(box);
        return true;
    }
    // Bilinear samples reach half a texel beyond the picture's edge, so its soft edge does too.
    const Point halfAcross{across.x / width / 2, across.y / width / 2},
        halfDown{down.x / height / 2, down.y / height / 2};
    const Point grown[4] = {
        {corner[0].x - halfAcross.x + halfDown.x, corner[0].y - halfAcross.y + halfDown.y},
        {corner[1].x + halfAcross.x + halfDown.x, corner[1].y + halfAcross.y + halfDown.y},
        {corner[2].x - halfAcross.x - halfDown.x, corner[2].y - halfAcross.y - halfDown.y},
        {corner[3].x + halfAcross.x - halfDown.x, corner[3].y + halfAcross.y - halfDown.y}};
    box = boundsOf(grown, false);
    return true;
}

bool PixmanRenderer::Placement::transformFrom(const Box& from, pixman_transform_t& out) const {
    // part = inverse · (target − topLeft) + partOrigin, with target = from + relative.
    const Point shift = Point{static_cast<double>(from.x1), static_cast<double>(from.y1)} - topLeft;
    pixman_f_transform f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = inverse[0][0], f.m[0][1] = inverse[0][1];
    f.m[1][0] = inverse[1][0], f.m[1][1] = inverse[1][1];
    f.m[0][2] = inverse[0][0] * shift.x + inverse[0][1] * shift.y + partOrigin.x;
    f.m[1][2] = inverse[1][0] * shift.x + inverse[1][1] * shift.y + partOrigin.y;
    return pixman_transform_from_pixman_f_transform(&out, &f);
}

TurnedPicturePainter::Map PixmanRenderer::Placement::mapFrom(const Box& from) const {
    const Point centre = Point{from.x1 + 0.5, from.y1 + 0.5} - topLeft;
    TurnedPicturePainter::Map map;
    map.u = inverse[0][0] * centre.x + inverse[0][1] * centre.y + partOrigin.x;
    map.v = inverse[1][0] * centre.x + inverse[1][1] * centre.y + partOrigin.y;
    map.uPerX = inverse[0][0], map.vPerX = inverse[1][0];
    map.uPerY = inverse[0][1], map.vPerY = inverse[1][1];
    return map;
}

std::unique_ptr<PixmanRenderer> PixmanRenderer::createOffscreen(int width, int height) {
    std::unique_ptr<PixmanRenderer> renderer(new PixmanRenderer());
    if (!renderer->makeWindow(width, height)) {
        log("RENDER: cannot create a software frame of %d x %d", width, height);
        return nullptr;
    }
    return renderer;
}

PixmanRenderer::~PixmanRenderer() {
    forgetSolids();
    forgetPictures();
    if (window_) pixman_image_unref(window_);
    if (fullRedraw_) pixman_image_unref(fullRedraw_);
}

void PixmanRenderer::forgetSolids() {
    for (auto& [key, image] : solids_) pixman_image_unref(image);
    solids_.clear();
}

bool PixmanRenderer::makeWindow(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    pixman_image_t* made = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, nullptr, 0);
    if (!made) return false;
    if (window_) pixman_image_unref(window_);
    window_ = made;
    Frame frame;
    frame.image = window_;
    frame.width = width;
    frame.height = height;
    frames_.reset(frame);
    pendingWidth_ = width;
    pendingHeight_ = height;
    lastIsValid_ = false;
    return true;
}

bool PixmanRenderer::resizeWindow(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    pendingWidth_ = width;
    pendingHeight_ = height;
    return true;
}

const uint32_t* PixmanRenderer::getWindowPixels() const { return pixman_image_get_data(window_); }

int PixmanRenderer::getWindowStride() const { return pixman_image_get_stride(window_); }

Size PixmanRenderer::getWindowSize() const {
    return Size(static_cast<float>(frames_.window().width), static_cast<float>(frames_.window().height));
}

Size PixmanRenderer::getTargetSize() const { return frames_.topSize(); }

void PixmanRenderer::beginFrame(const Color4B& clear) {
    frames_.popAll("the start of a frame");
    if ((pendingWidth_ != frames_.window().width || pendingHeight_ != frames_.window().height) &&
        !makeWindow(pendingWidth_, pendingHeight_)) {
        log("RENDER: cannot resize the software frame to %d x %d", pendingWidth_, pendingHeight_);
        pendingWidth_ = frames_.window().width;
        pendingHeight_ = frames_.window().height;
    }
    frames_.window().clips.clear();
    clear_ = Color4B{clear.r, clear.g, clear.b, 255};
    forgetPictures();  // of a frame that never ended
    draws_.clear();
    recording_ = tracking_;
    asItComes_ = false;
    if (!recording_) {
        const Box all{0, 0, frames_.window().width, frames_.window().height};
        fill(window_, clear_, &all, 1);
    }
}

void PixmanRenderer::endFrame() {
    frames_.popAll("the end of a frame");
    if (!recording_) return;
    recording_ = false;
    if (!asItComes_) {
        findDamage();
        redrawDamage();
        // A frame without damage composites nothing: the window still shows the last one checked.
        if (checking_ && !damage_.isEmpty()) checkAgainstFullRedraw();
    } else {
        lastDamageArea_ = Box{0, 0, frames_.window().width, frames_.window().height}.area();
    }
    // Next frame compares the draws' stamps and places only: their pictures may be gone by then.
    forgetPictures();
    std::swap(lastDraws_, draws_);
    lastClear_ = clear_;
    lastIsValid_ = true;
}

void PixmanRenderer::forgetPictures() {
    for (RecordedDraw& draw : draws_) {
        if (draw.scaled) pixman_image_unref(draw.scaled);
        draw.scaled = nullptr;
        draw.picture = nullptr;
    }
}

void PixmanRenderer::setDamageTracking(bool on) {
    tracking_ = on;
    lastIsValid_ = false;
}

void PixmanRenderer::fill(pixman_image_t* into, const Color4B& clear, const Box* boxes, int count) {
    uint32_t argb = premultipliedArgb(clear);
    pixman_color_t color{static_cast<uint16_t>(((argb >> 16) & 0xff) * 257),
                         static_cast<uint16_t>(((argb >> 8) & 0xff) * 257),
                         static_cast<uint16_t>((argb & 0xff) * 257), 0xffff};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, into, &color, count,
                            reinterpret_cast<const pixman_box32_t*>(boxes));
}

bool PixmanRenderer::record(const DrawCommand& command, const Box& limit) {
    RecordedDraw draw;
    draw.command = command;
    draw.limit = limit;
    const int height = frames_.window().height;
    Point corner[4];
    if (!cornersOf(command, height, corner)) return false;
    if (command.texture) {
        // Painted on since an earlier draw of this frame showed it: that one keeps the old pixels.
        const auto* held = dynamic_cast<const PixmanPicture*>(command.texture->getBackendHandle());
        if (held && held->isBehind(*command.texture) && !asItComes_ && isShownThisFrame(held))
            drawAsItComes();
        draw.picture = PixmanPicture::of(*command.texture);
        if (!draw.picture) return false;
        draw.content = draw.picture->getStamp();
        draw.filter = command.texture->getFilter();
        Placement placement;
        if (!placement.place(command, corner, draw.picture->getWidth(), draw.picture->getHeight(),
                             draw.filter == TextureFilter::Nearest))
            return false;
        draw.reach = intersect(placement.box, limit);
        if (!isEmpty(draw.reach)) draw.scaled = scaledCopyFor(*command.texture, *draw.picture, placement);
        draw.prescaled = draw.scaled != nullptr;
        draw.replaces = placement.axisAligned && draw.picture->isOpaque() && command.color.a == 255 &&
                        !isTinted(command.color) && command.blend == BlendMode::Alpha;
    } else {
        const bool aligned = isAxisAligned(corner[3] - corner[2], corner[0] - corner[2]);
        draw.reach = intersect(boundsOf(corner, aligned), limit);
        draw.replaces = aligned && command.color.a == 255 && command.blend == BlendMode::Alpha;
    }
    if (isEmpty(draw.reach)) return false;
    draws_.push_back(draw);  // the copy's reference goes with it
    return true;
}

void PixmanRenderer::findDamage() {
    const Box all{0, 0, frames_.window().width, frames_.window().height};
    damage_.reset(all);
    if (!lastIsValid_ || clear_ != lastClear_) {
        damage_.addAll();
        damage_.build();
        return;
    }
    // The same draws before and after the part that differs leave the same pixels; inside it, the
    // n-th draws of two equally long runs are compared pair by pair, longer runs taken whole.
    const std::vector<RecordedDraw>&old = lastDraws_, &now = draws_;
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t head = 0, tail = 0;
    while (head < shorter && old[head].sameAs(now[head])) ++head;
    while (tail < shorter - head && old[old.size() - 1 - tail].sameAs(now[now.size() - 1 - tail])) ++tail;
    const std::size_t oldEnd = old.size() - tail, nowEnd = now.size() - tail;
    if (oldEnd - head == nowEnd - head) {
        for (std::size_t i = head; i < oldEnd; ++i) {
            if (old[i].sameAs(now[i])) continue;
            damage_.add(old[i].reach);
            damage_.add(now[i].reach);
        }
    } else {
        for (std::size_t i = head; i < oldEnd; ++i) damage_.add(old[i].reach);
        for (std::size_t i = head; i < nowEnd; ++i) damage_.add(now[i].reach);
    }
    damage_.build();
}

void PixmanRenderer::redrawDamage() {
    lastDamageArea_ = damage_.area();
    if (damage_.isEmpty()) return;
    // What a later draw replaces outright (an opaque picture or box, upright) is neither cleared nor
    // drawn first: backgrounds laid over one another cost one copy, not one each.
    std::vector<bool> hidden(draws_.size());
    pixman_region32_t covered, bare;
    pixman_region32_init(&covered);
    pixman_region32_init(&bare);
    for (std::size_t i = draws_.size(); i-- > 0;) {
        const RecordedDraw& draw = draws_[i];
        pixman_box32_t reach{draw.reach.x1, draw.reach.y1, draw.reach.x2, draw.reach.y2};
        hidden[i] = pixman_region32_contains_rectangle(&covered, &reach) == PIXMAN_REGION_IN;
        if (!hidden[i] && draw.replaces)
            pixman_region32_union_rect(&covered, &covered, reach.x1, reach.y1, reach.x2 - reach.x1,
                                       reach.y2 - reach.y1);
    }
    pixman_region32_subtract(&bare, damage_.region(), &covered);
    int pieces = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&bare, &pieces);
    pixman_image_set_clip_region32(window_, damage_.region());
    fill(window_, clear_, reinterpret_cast<const Box*>(boxes), pieces);
    const int height = frames_.window().height;
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const RecordedDraw& draw = draws_[i];
        if (!hidden[i] && damage_.touches(draw.reach))
            paint(draw.command, draw.picture, draw.scaled, window_, height, draw.limit, &damage_);
    }
    pixman_image_set_clip_region32(window_, nullptr);
    pixman_region32_fini(&bare);
    pixman_region32_fini(&covered);
}

void PixmanRenderer::drawAsItComes() {
    asItComes_ = true;
    const Box all{0, 0, frames_.window().width, frames_.window().height};
    fill(window_, clear_, &all, 1);
    const int height = frames_.window().height;
    for (const RecordedDraw& draw : draws_)
        paint(draw.command, draw.picture, draw.scaled, window_, height, draw.limit, nullptr);
}

bool PixmanRenderer::isShownThisFrame(const PixmanPicture* picture) const {
    for (const RecordedDraw& draw : draws_) {
        if (draw.picture == picture) return true;
    }
    return false;
}

void PixmanRenderer::checkAgainstFullRedraw() {
    const int width = frames_.window().width, height = frames_.window().height;
    if (!fullRedraw_ || pixman_image_get_width(fullRedraw_) != width ||
        pixman_image_get_height(fullRedraw_) != height) {
        if (fullRedraw_) pixman_image_unref(fullRedraw_);
        fullRedraw_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, nullptr, 0);
        if (!fullRedraw_) return;
    }
    const Box all{0, 0, width, height};
    fill(fullRedraw_, clear_, &all, 1);
    for (const RecordedDraw& draw : draws_)
        paint(draw.command, draw.picture, draw.scaled, fullRedraw_, height, draw.limit, nullptr);
    const auto* drawn = reinterpret_cast<const uint8_t*>(pixman_image_get_data(window_));
    const auto* full = reinterpret_cast<const uint8_t*>(pixman_image_get_data(fullRedraw_));
    const int drawnStride = pixman_image_get_stride(window_),
              fullStride = pixman_image_get_stride(fullRedraw_);
    for (int y = 0; y < height; ++y) {
        const auto* a =
            reinterpret_cast<const uint32_t*>(drawn + static_cast<std::ptrdiff_t>(y) * drawnStride);
        const auto* b = reinterpret_cast<const uint32_t*>(full + static_cast<std::ptrdiff_t>(y) * fullStride);
        for (int x = 0; x < width; ++x) {
            if (((a[x] ^ b[x]) & 0x00ffffffu) == 0) continue;
            ++mismatches_;
            log("RENDER: a frame drawn where it changed differs from a full redraw at (%d, %d): %06x, not "
                "%06x",
                x, y, a[x] & 0xffffffu, b[x] & 0xffffffu);
            return;
        }
    }
}

PixmanRenderer::Box PixmanRenderer::paintable(const Frame& frame) const {
    Box all{0, 0, frame.width, frame.height};
    return frame.clips.empty() ? all : intersect(all, frame.clips.back());
}

void PixmanRenderer::pushClip(const Rect& rect) {
    Frame& frame = frames_.top();
    // Same rounding as the GPU backend's scissor: edges to the nearest pixel.
    Box box{toPixel(std::round(rect.getMinX())), toPixel(std::round(frame.height - rect.getMaxY())),
            toPixel(std::round(rect.getMaxX())), toPixel(std::round(frame.height - rect.getMinY()))};
    frame.clips.push_back(frame.clips.empty() ? box : intersect(frame.clips.back(), box));
}

void PixmanRenderer::popClip() {
    Frame& frame = frames_.top();
    if (frame.clips.empty()) {
        log("RENDER: popClip without a matching pushClip");
        return;
    }
    frame.clips.pop_back();
}

void PixmanRenderer::pushTarget(const Texture* target, bool clear, const Color4B& clearColor) {
    Frame frame;
    frame.texture = target;
    PixmanPicture* picture = frames_.canPush(target) ? PixmanPicture::of(*target) : nullptr;
    frame.discard = picture == nullptr;
    if (picture) {
        frame.image = picture->pixels();
        frame.width = picture->getWidth();
        frame.height = picture->getHeight();
        // What the window showed of it earlier in this frame keeps the content it had then.
        if (recording_ && !asItComes_ && isShownThisFrame(picture)) drawAsItComes();
        if (clear) picture->clear(clearColor);
        picture->markDrawnInto();
    } else if (target) {
        frame.width = target->getPixelsWide();
        frame.height = target->getPixelsHigh();
    }
    frames_.push(frame);
}

void PixmanRenderer::popTarget() { frames_.pop(); }

pixman_image_t* PixmanRenderer::scaledCopyFor(const Texture& texture, PixmanPicture& picture,
                                              const Placement& placement) {
    if (!scaledCopies_ || !placement.scalable || texture.isRenderTarget()) return nullptr;
    const ScaledCopies::Key key{placement.partX,
                                placement.partY,
                                placement.partWidth,
                                placement.partHeight,
                                placement.box.x2 - placement.box.x1,
                                placement.box.y2 - placement.box.y1};
    if (key.width == key.partWidth && key.height == key.partHeight) return nullptr;
    return picture.scaledCopy(key);
}

pixman_image_t* PixmanRenderer::scaledCopyFor(const DrawCommand& command, PixmanPicture& picture,
                                              int height) {
    Point corner[4];
    Placement placement;
    if (!cornersOf(command, height, corner) ||
        !placement.place(command, corner, picture.getWidth(), picture.getHeight(),
                         command.texture->getFilter() == TextureFilter::Nearest))
        return nullptr;
    return scaledCopyFor(*command.texture, picture, placement);
}

void PixmanRenderer::draw(const DrawCommand& command) {
    const Frame& frame = frames_.top();
    if (frame.discard || command.color.a == 0) return;
    // A target cannot be read while it is being drawn into.
    if (command.texture && command.texture == frame.texture) return;
    Box limit = paintable(frame);
    if (isEmpty(limit)) return;
    if (recording_ && frames_.isWindowOnTop()) {
        if (record(command, limit) && asItComes_)
            paint(command, draws_.back().picture, draws_.back().scaled, frame.image, frame.height, limit,
                  nullptr);
        return;
    }
    PixmanPicture* picture = command.texture ? PixmanPicture::of(*command.texture) : nullptr;
    if (command.texture && !picture) return;
    pixman_image_t* scaled = picture ? scaledCopyFor(command, *picture, frame.height) : nullptr;
    paint(command, picture, scaled, frame.image, frame.height, limit, nullptr);
    if (scaled) pixman_image_unref(scaled);
}

void PixmanRenderer::paint(const DrawCommand& command, PixmanPicture* picture, pixman_image_t* scaled,
                           pixman_image_t* into, int height, const Box& limit, const DamageRegion* within) {
    // Forgotten between draws, never while a draw holds some of them.
    if (solids_.size() >= kMostSolids) forgetSolids();
    if (command.texture)
        drawPicture(command, picture, scaled, into, height, limit, within);
    else
        drawFlat(command, into, height, limit);
}

void PixmanRenderer::drawFlat(const DrawCommand& command, pixman_image_t* into, int height,
                              const Box& limit) {
    Point corner[4];
    if (!cornersOf(command, height, corner)) return;
    const bool additive = command.blend == BlendMode::Additive;
    const uint32_t argb = premultipliedArgb(command.color);
    if (isAxisAligned(corner[3] - corner[2], corner[0] - corner[2])) {
        Box box = intersect(boundsOf(corner, true), limit);
        if (isEmpty(box)) return;
        pixman_op_t op = additive ? PIXMAN_OP_ADD : command.color.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
        pixman_image_composite32(op, solid(argb, false), nullptr, into, 0, 0, 0, 0, box.x1, box.y1,
                                 box.x2 - box.x1, box.y2 - box.y1);
        return;
    }
    // Turned or skewed: the quad cut to what may be painted, then a fan of antialiased triangles.
    std::vector<Point> polygon = {corner[0], corner[1], corner[3], corner[2]};
    polygon = clipSide(polygon, true, limit.x1, 1);
    polygon = clipSide(polygon, true, limit.x2, -1);
    polygon = clipSide(polygon, false, limit.y1, 1);
    polygon = clipSide(polygon, false, limit.y2, -1);
    if (polygon.size() < 3) return;
    std::vector<pixman_triangle_t> triangles;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        triangles.push_back({fixedPoint(polygon[0]), fixedPoint(polygon[i]), fixedPoint(polygon[i + 1])});
    pixman_composite_triangles(additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, solid(argb, false), into, PIXMAN_a8,
                               0, 0, 0, 0, static_cast<int>(triangles.size()), triangles.data());
}

void PixmanRenderer::drawPicture(const DrawCommand& command, PixmanPicture* picture, pixman_image_t* scaled,
                                 pixman_image_t* into, int height, const Box& limit,
                                 const DamageRegion* within) {
    Point corner[4];
    if (!cornersOf(command, height, corner)) return;
    const bool nearest = command.texture->getFilter() == TextureFilter::Nearest;
    Placement placement;
    if (!placement.place(command, corner, picture->getWidth(), picture->getHeight(), nearest)) return;
    Box box = intersect(placement.box, limit);
    if (isEmpty(box)) return;

    if (!placement.axisAligned && !nearest && !isTinted(command.color)) {
        paintTurned(command, *picture, placement, into, box, within);
        return;
    }
    pixman_image_t* source = scaled ? pixman_image_ref(scaled)
                                    : picture->sourcePart(placement.partX, placement.partY,
                                                          placement.partWidth, placement.partHeight);
    if (!source) return;
    int sourceX = 0, sourceY = 0;
    if (scaled) {
        // Already at the size it is drawn at: copied from where the box begins.
        sourceX = box.x1 - placement.box.x1;
        sourceY = box.y1 - placement.box.y1;
    } else if (placement.copy) {
        sourceX = box.x1 - static_cast<int>(placement.origin.x);
        sourceY = box.y1 - static_cast<int>(placement.origin.y);
        // The whole picture's source is shared by every draw of it: none of a scaled draw's
        // transform may stay behind for this one.
        pixman_image_set_transform(source, nullptr);
        pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
    } else {
        pixman_transform_t transform;
        if (!placement.transformFrom(box, transform)) {
            pixman_image_unref(source);
            return;  // beyond what fixed point holds: nothing of it can be on the target
        }
        pixman_image_set_transform(source, &transform);
        pixman_image_set_filter(source, nearest ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Axis-aligned quads clamp at the picture's edges, as a GPU does; turned ones fade out
        // over their edge pixels instead of showing jagged steps.
        pixman_image_set_repeat(source, placement.axisAligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    }

    const Color4B& color = command.color;
    const bool tinted = isTinted(color);
    pixman_image_t* fade = color.a == 255 ? nullptr : solid(uint32_t{color.a} << 24, false);
    pixman_image_t* tint = tinted ? solid(premultipliedArgb(color), true) : nullptr;
    auto paint = [&](pixman_op_t op, pixman_image_t* mask) {
        pixman_image_composite32(op, source, mask, into, sourceX, sourceY, 0, 0, box.x1, box.y1,
                                 box.x2 - box.x1, box.y2 - box.y1);
    };
    if (command.blend == BlendMode::Additive) {
        paint(PIXMAN_OP_ADD, tinted ? tint : fade);
    } else if (!tinted) {
        // Opaque pictures on whole pixels replace what is below; pixman's OVER would find that too,
        // but only after looking at every pixel.
        bool replaces = picture->isOpaque() && !fade && placement.axisAligned;
        paint(replaces ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, fade);
    } else {
        // A tinted OVER: component alpha would scale what lies below by the tint too, so take away
        // what the picture covers first, then add the tinted picture.
        paint(PIXMAN_OP_OUT_REVERSE, fade);
        paint(PIXMAN_OP_ADD, tint);
    }
    pixman_image_unref(source);
}

void PixmanRenderer::paintTurned(const DrawCommand& command, const PixmanPicture& picture,
                                 const Placement& placement, pixman_image_t* into, const Box& box,
                                 const DamageRegion* within) {
    auto pixelsOf = [](pixman_image_t* image) {
        return TurnedPicturePainter::Pixels{pixman_image_get_data(image), pixman_image_get_width(image),
                                            pixman_image_get_height(image),
                                            pixman_image_get_stride(image) / 4};
    };
    TurnedPicturePainter::Pixels part = pixelsOf(picture.pixels());
    part.data += static_cast<std::ptrdiff_t>(placement.partY) * part.stride + placement.partX;
    part.width = placement.partWidth;
    part.height = placement.partHeight;
    const auto blend = command.blend == BlendMode::Additive ? TurnedPicturePainter::Blend::Add
                                                            : TurnedPicturePainter::Blend::Over;
    const TurnedPicturePainter::Area area{box.x1, box.y1, box.x2, box.y2};
    auto paintWithin = [&](const Box& piece) {
        TurnedPicturePainter::paint(part, placement.mapFrom(box), blend, command.color.a, pixelsOf(into),
                                    area, {piece.x1, piece.y1, piece.x2, piece.y2});
    };
    if (!within) {
        paintWithin(box);
        return;
    }
    for (const Box& piece : *within) paintWithin(piece);
}

pixman_image_t* PixmanRenderer::solid(uint32_t argb, bool componentAlpha) {
    uint64_t key = argb | (componentAlpha ? uint64_t{1} << 32 : 0);
    auto found = solids_.find(key);
    if (found != solids_.end()) return found->second;
    auto wide = [](uint32_t byte) { return static_cast<uint16_t>((byte & 0xff) * 257); };
    pixman_color_t color{wide(argb >> 16), wide(argb >> 8), wide(argb), wide(argb >> 24)};
    pixman_image_t* image = pixman_image_create_solid_fill(&color);
    if (componentAlpha) pixman_image_set_component_alpha(image, 1);
    solids_.emplace(key, image);
    return image;
}

bool PixmanRenderer::readTarget(const Texture* target, Image* out) {
    if (!target || !out) return false;
    if (target->keepsCpuCopy()) {
        return out->initWithRawData(target->getPixels().data(), target->getPixels().size(),
                                    target->getPixelsWide(), target->getPixelsHigh());
    }
    // A render target, or a drawn-only picture: what the backend holds.
    PixmanPicture* picture = PixmanPicture::of(*target);
    return picture && picture->readInto(out);
}

void PixmanRenderer::prepare(const Texture* texture) {
    if (texture) PixmanPicture::of(*texture);
}

bool PixmanRenderer::readWindow(Image* out) {
    // Read in the middle of a frame: what was drawn so far, as if drawn at once.
    if (recording_ && !asItComes_) drawAsItComes();
    return PixmanPicture::read(window_, out, true);
}

}  // namespace platform
