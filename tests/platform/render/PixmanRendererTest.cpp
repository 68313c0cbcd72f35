// The pixman backend against a plain per-pixel reference written here from the
// renderer's contract: each pixel centre mapped back into the picture, sampled
// bilinearly from premultiplied texels, tinted, faded and blended. Also the
// cases that crashed SDL's software renderer, a seeded fuzz of draw commands,
// and the per-texture conversion cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/image/ImageDecoder.h"
#include "platform/render/DrawTestSupport.h"
#include "platform/render/PixmanPicture.h"
#include "platform/render/PixmanRenderer.h"

using namespace drawtest;

namespace {

// Size of the fixture's window, and of the backdrop and the render target in the reference test.
// World y runs up while image rows run down, so the tests turn one into the other with kHeight
// minus y, which holds for window and target alike because both have this height.
constexpr int kWidth = 96;
constexpr int kHeight = 80;
// Largest difference allowed against the reference, in levels of 255: pixman interpolates with
// 7-bit weights along each axis (up to 2 levels between neighbours 250 apart) and rounds each
// multiplication to 8 bits.
constexpr double kTolerance = 4;

// Premultiplied colour, channels 0..255.
struct Premultiplied {
    // Kept as unrounded doubles, so the reference adds no rounding error of its own and kTolerance
    // is left wholly to the renderer.
    double r = 0, g = 0, b = 0, a = 0;
};

// A picture in straight RGBA8 with every kind of pixel: opaque, half and fully transparent,
// smooth ramps and a hard edge. Kept on the CPU side unless asked: the reference reads its pixels.
RefPtr<Texture> testPicture(int width, int height, bool opaque,
                            Texture::CpuCopy copy = Texture::CpuCopy::Keep) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The ramps run from 0 to 255 across the picture: at 16 pixels wide each column adds
            // 17. The max(1, …) keeps a picture one pixel wide or high from dividing by zero.
            auto r = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            auto g = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            uint8_t b = (x + y) % 5 == 0 ? 250 : 40;
            // For 16 × 12 with transparency, columns 0 to 3 are opaque, the rest of rows 0 to 3 is
            // fully transparent, and below that alpha climbs from 130 at column 4 to 240 at column
            // 15. From column 17 on, 90 + 10 * x no longer fits a byte and wraps, so wider
            // pictures get a repeating ramp instead.
            uint8_t a = opaque           ? 255
                        : x < width / 4  ? 255
                        : y < height / 3 ? 0
                                         : static_cast<uint8_t>(90 + 10 * x);
            pixels.insert(pixels.end(), {r, g, b, a});
        }
    }
    RefPtr<Image> image(Image::create());
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    return RefPtr<Texture>(Texture::createWithImage(image.get(), copy));
}

// What the renderer is expected to do, one pixel at a time.
class Reference {
public:
    // Starts from what the target holds: the window (opaque) or a target (straight alpha).
    explicit Reference(const Image& start) : width_(start.getWidth()), height_(start.getHeight()) {
        // Testing i + 3 rather than subtracting from the length keeps the unsigned arithmetic
        // right for an empty image and ignores an incomplete last pixel.
        for (std::size_t i = 0; i + 3 < start.getDataLen(); i += 4) {
            const uint8_t* p = start.getData() + i;
            double a = p[3];
            // Straight alpha becomes premultiplied here, so a red of 200 at alpha 128 is stored as
            // about 100.4. Opaque window pixels pass through unchanged.
            pixels_.push_back({p[0] * a / 255, p[1] * a / 255, p[2] * a / 255, a});
        }
        uncertain_.assign(pixels_.size(), false);
    }
    // Half-open in y-down pixels: left and top are painted, right and bottom are not. A new clip
    // replaces the last one instead of being intersected with it, unlike a stack of clips.
    void setClip(int left, int top, int right, int bottom) { clip_ = {left, top, right, bottom}; }

    // Walks the pixels inside both the clip and the image, asks sourceAt for the colour at each
    // centre and blends it over what earlier draws left. An uncertain mark stays for the life of
    // the object, because a doubtful pixel also makes the result of later draws over it doubtful.
    void draw(const DrawCommand& command) {
        for (int y = std::max(0, clip_[1]); y < std::min(height_, clip_[3]); ++y) {
            for (int x = std::max(0, clip_[0]); x < std::min(width_, clip_[2]); ++x) {
                Premultiplied source;
                bool onEdge = false;
                if (sourceAt(command, x + 0.5, y + 0.5, source, onEdge))
                    blend(command.blend, source, pixels_[index(x, y)]);
                if (onEdge) uncertain_[index(x, y)] = true;
            }
        }
    }
    const Premultiplied& at(int x, int y) const { return pixels_[index(x, y)]; }
    // Sampled with the nearest filter within a hair of a texel's edge: either texel is right
    // (pixman steps through the picture in 16.16 fixed point).
    bool isUncertain(int x, int y) const { return uncertain_[index(x, y)]; }

private:
    // Widened before the multiplication so the product is not computed in int. There is no bounds
    // check: callers keep x and y inside the image.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    // The tinted, faded source colour landing on the pixel centre (x, y) (y down); false when
    // the quad does not paint it.
    bool sourceAt(const DrawCommand& command, double x, double y, Premultiplied& out, bool& onEdge) const {
        // World point (y up) = topLeft + s · (topRight − topLeft) + t · (bottomLeft − topLeft).
        const Vec2 *c = command.corners, &topLeft = c[2];
        // Corners come in the order of quad(): bottom left, bottom right, top left, top right.
        // Vector a runs along the top edge and b down the left edge. corners[1] is not read, so
        // the reference holds only for parallelograms.
        double ax = c[3].x - topLeft.x, ay = c[3].y - topLeft.y, bx = c[0].x - topLeft.x,
               by = c[0].y - topLeft.y;
        // The pixel's y is flipped into world space before the top left corner is taken off: with
        // a height of 80, the centre of the top row, 0.5, becomes 79.5.
        double px = x - topLeft.x, py = (height_ - y) - topLeft.y;
        // Solves p = s · a + t · b by Cramer's rule. A 10 × 20 box at the origin has a = (10, 0),
        // b = (0, −20) and det = −200; world point (5, 15) gives p = (5, −5), so s = 0.5 and t =
        // 0.25, a quarter of the way down. The quad must have an area, or det is zero and s and t
        // are meaningless.
        double det = ax * by - ay * bx;
        double s = (px * by - py * bx) / det, t = (ax * py - ay * px) / det;
        // Quarter turns count as aligned too: then a is vertical and b horizontal. The small
        // margin absorbs what float sine and cosine leave behind at 90 degrees.
        bool aligned =
            (std::fabs(ay) < 1e-3 && std::fabs(bx) < 1e-3) || (std::fabs(ax) < 1e-3 && std::fabs(by) < 1e-3);
        // Aligned quads have hard edges, decided here by the pixel centre. A turned picture gets
        // no such test: its sample fades to transparent past the border, which gives it soft
        // edges, and far outside it blends in nothing.
        if (aligned && !centreInside(command, x, height_ - y)) return false;
        // A quad without a texture samples opaque white, so the tint below becomes its colour.
        Premultiplied sample{255, 255, 255, 255};
        if (command.texture) {
            const Rect& part = command.textureRect;
            // u and v are in texels of the whole texture, not fractions. t = 0 is the quad's top
            // edge and lands on the part's first row, so the picture stands upright.
            double u = part.getMinX() + s * part.size.width, v = part.getMinY() + t * part.size.height;
            sample = sampleAt(*command.texture, part, u, v, aligned);
            auto nearEdge = [](double w) { return std::fabs(w - std::round(w)) < 0.01; };
            // Floor would jump to the next texel on a tiny error here: u = 4.995 reads texel 4,
            // while 5.001 reads texel 5.
            onEdge = command.texture->getFilter() == TextureFilter::Nearest && (nearEdge(u) || nearEdge(v));
        } else if (!aligned && (s < 0 || s >= 1 || t < 0 || t >= 1)) {
            return false;
        }
        const Color4B& k = command.color;
        double fade = k.a / 255.0;
        // The tint scales colour only, while the fade scales all four channels because the colour
        // is premultiplied. A sample with red 100 and alpha 200 under tint red 90 and alpha 170
        // gives red 100 · 90/255 · 170/255 ≈ 23.5 and alpha ≈ 133.3.
        out = {sample.r * k.r / 255 * fade, sample.g * k.g / 255 * fade, sample.b * k.b / 255 * fade,
               sample.a * fade};
        return true;
    }

    // Axis-aligned quads paint the pixels whose centres they hold, left and bottom edges included.
    static bool centreInside(const DrawCommand& command, double x, double worldY) {
        // Taking the extremes of all four corners makes the test independent of their order, so
        // mirrored and quarter-turned quads work as well. The start values lie far beyond the
        // coordinates the reference is given.
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const Vec2& p : command.corners) {
            left = std::min<double>(left, p.x), right = std::max<double>(right, p.x);
            bottom = std::min<double>(bottom, p.y), top = std::max<double>(top, p.y);
        }
        // Going by the comparisons in world space, a centre exactly on the left or top edge is in
        // and one on the right or bottom edge is out. Two boxes sharing an edge therefore never
        // both paint a pixel: from 10.5 to 12.5 across, centres 10.5 and 11.5 are in and 12.5
        // belongs to the neighbour.
        return x >= left && x < right && worldY > bottom && worldY <= top;
    }

    // Bilinear between the four texel centres round (u, v) of the part; outside the part the edge
    // texels repeat (`clamp`) or it is transparent.
    static Premultiplied sampleAt(const Texture& texture, const Rect& part, double u, double v, bool clamp) {
        const int left = static_cast<int>(part.getMinX()), top = static_cast<int>(part.getMinY());
        // Last column and row, inclusive: a part of Rect(4, 2, 8, 7) covers columns 4 to 11 and
        // rows 2 to 8.
        const int right = static_cast<int>(part.getMaxX()) - 1, bottom = static_cast<int>(part.getMaxY()) - 1;
        const bool nearest = texture.getFilter() == TextureFilter::Nearest;
        // Texel centres lie at half coordinates, so taking off 0.5 puts them on whole numbers. u =
        // 4.75 becomes 4.25: texel 4 with weight 0.75 and texel 5 with 0.25. The nearest filter
        // takes the texel holding the point and gives its neighbours no weight.
        double fu = nearest ? std::floor(u) : u - 0.5, fv = nearest ? std::floor(v) : v - 0.5;
        // Floor has to come before the cast, which would round negative values towards zero. At u
        // = 0.2 the left texel is −1 with weight 0.3, and a bare cast would call it 0.
        int u0 = static_cast<int>(std::floor(fu)), v0 = static_cast<int>(std::floor(fv));
        double wu = nearest ? 0 : fu - u0, wv = nearest ? 0 : fv - v0;
        Premultiplied result;
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                double weight = (i ? wu : 1 - wu) * (j ? wv : 1 - wv);
                int tu = u0 + i, tv = v0 + j;
                if (clamp) tu = std::clamp(tu, left, right), tv = std::clamp(tv, top, bottom);
                // Without clamping, texels outside the part add nothing and the weights sum to
                // less than one. At u = 0.2 in an opaque picture only texel 0 counts, with weight
                // 0.7, so alpha is 70 percent. With clamping both weights fall on texel 0 and it
                // stays full.
                if (weight == 0 || tu < left || tu > right || tv < top || tv > bottom) continue;
                const uint8_t* p = texture.getPixels().data() +
                                   (static_cast<std::size_t>(tv) * texture.getPixelsWide() + tu) * 4;
                // Each texel is premultiplied before it is weighted. Averaging straight colours
                // instead would let the hidden colour of fully transparent texels bleed into their
                // neighbours.
                double a = p[3];
                result.r += weight * p[0] * a / 255, result.g += weight * p[1] * a / 255;
                result.b += weight * p[2] * a / 255, result.a += weight * a;
            }
        }
        return result;
    }

    static void blend(BlendMode mode, const Premultiplied& s, Premultiplied& d) {
        // Alpha mode is source-over on premultiplied colours. A source with red 50 and alpha 102
        // keeps 0.6 of what is below, so a red of 200 becomes 50 + 120 = 170. Additive keeps all
        // of it and relies on the cap at 255; alpha adds up in the same way.
        double keep = mode == BlendMode::Additive ? 1 : 1 - s.a / 255;
        d = {std::min(255.0, s.r + d.r * keep), std::min(255.0, s.g + d.g * keep),
             std::min(255.0, s.b + d.b * keep), std::min(255.0, s.a + d.a * keep)};
    }

    int width_, height_;
    std::vector<Premultiplied> pixels_;
    std::vector<bool> uncertain_;
    // The start values reach far past the images compared here, so until setClip is called draw()
    // is bounded by the image alone.
    std::array<int, 4> clip_{-1 << 20, -1 << 20, 1 << 20, 1 << 20};  // left, top, right, bottom
};

// Where a picture of w × h pixels lands: centred on (x, y), turned clockwise, scaled, flipped.
DrawCommand placed(const Texture* texture, float x, float y, float degrees, float sx, float sy,
                   Color4B color) {
    // Flat quads have no size of their own and count as 10 × 10, so a scale of 5 by 3 makes a quad
    // of 50 × 30.
    float w = texture ? static_cast<float>(texture->getPixelsWide()) : 10;
    float h = texture ? static_cast<float>(texture->getPixelsHigh()) : 10;
    // The last transform is applied first: the unit square is centred on the origin, then sized,
    // then turned, then moved. Centring must come before the others, or the picture would turn and
    // mirror about a corner. A 16 × 12 picture at (40, 30), unscaled, covers x 32 to 48 and y 24
    // to 36.
    AffineTransform toTarget = AffineTransform::translation(x, y)
                                   .concat(AffineTransform::rotationClockwise(degrees))
                                   .concat(AffineTransform::scaling(sx * w, sy * h))
                                   .concat(AffineTransform::translation(-0.5f, -0.5f));
    return quad(toTarget, color, texture);
}

// The largest difference between what was drawn and the reference, over every pixel, and where.
struct Worst {
    // If nothing differs, the position stays at 0, 0, which can still be looked up for the failure
    // message.
    double difference = 0;
    int x = 0, y = 0;
};

// Compares premultiplied values, since straight colour read back at low alpha is coarse and means
// little. Both images must have the same size. With `opaque` set, the drawn alpha is taken as 255
// and not checked; otherwise it counts as a fourth channel.
Worst compare(const Image& drawn, const Reference& expected, bool opaque) {
    Worst worst;
    for (int y = 0; y < drawn.getHeight(); ++y) {
        for (int x = 0; x < drawn.getWidth(); ++x) {
            if (expected.isUncertain(x, y)) continue;
            Rgba got = pixeltest::pixelAt(drawn, x, y);
            double a = opaque ? 255 : got.a;
            const Premultiplied& want = expected.at(x, y);
            double channels[4] = {got.r * a / 255 - want.r, got.g * a / 255 - want.g,
                                  got.b * a / 255 - want.b, opaque ? 0 : a - want.a};
            for (double d : channels) {
                // Strictly greater, so among equal differences the first in row order is reported.
                if (std::fabs(d) > worst.difference) worst = {std::fabs(d), x, y};
            }
        }
    }
    return worst;
}

// Each test gets a new fixture and so its own renderer and window. The log capture exists before
// SetUp runs and is therefore in place while the renderer is created.
class PixmanRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = PixmanRenderer::createOffscreen(kWidth, kHeight);
        ASSERT_NE(renderer, nullptr);
    }
    // Runs after the test's own references are gone but while the renderer is still alive, so
    // autoreleased objects do not pile up from one test to the next.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }

    // Each call reads into a new image, so an earlier snapshot stays as it was while drawing goes
    // on. The check is an EXPECT because ASSERT needs a function returning void.
    RefPtr<Image> window() {
        RefPtr<Image> image(Image::create());
        EXPECT_TRUE(renderer->readWindow(image.get()));
        return image;
    }

    std::unique_ptr<PixmanRenderer> renderer;
    testscratch::LogCapture logs;
};

// Each case reads the surface back, hands that to a Reference, gives the same command to both
// renderer and reference, and compares the results. Starting from what was read back means that
// errors in drawing the backdrop do not count against the case.
TEST_F(PixmanRendererTest, EveryKindOfQuadMatchesTheReference) {
    RefPtr<Texture> picture = testPicture(16, 12, false);
    RefPtr<Texture> opaque = testPicture(16, 12, true);
    RefPtr<Texture> blocky = testPicture(16, 12, false);
    // The filter belongs to the texture, so the nearest case needs a texture of its own; changing
    // `picture` would alter every case that uses it.
    blocky->setFilter(TextureFilter::Nearest);
    RefPtr<Texture> backdrop = testPicture(kWidth, kHeight, true);
    const Color4B plain{}, tint{200, 120, 40, 255}, faded{255, 255, 255, 100}, both{90, 220, 160, 170};

    struct Case {
        const char* name;
        DrawCommand command;
        // All zeroes stands for no clip, so an empty clip at the origin cannot be expressed as a
        // case.
        std::array<int, 4> clip{};  // left, top, right, bottom in y-down pixels; none when empty
        bool intoTarget = false;
    };
    DrawCommand part = placed(picture.get(), 50, 40, 0, 3, 3, plain);
    // placed() has already set the corners from the full 16 × 12 picture, so these 8 × 7 texels
    // are stretched over the whole 48 × 36 quad, six times across and a little over five times
    // down.
    part.textureRect = Rect(4, 2, 8, 7);
    DrawCommand additive = placed(picture.get(), 40, 44, 20, 2.5f, 2.5f, both);
    additive.blend = BlendMode::Additive;
    DrawCommand turnedAdditive = placed(picture.get(), 44, 38, -35, 2.2f, 1.8f, faded);
    turnedAdditive.blend = BlendMode::Additive;
    DrawCommand flatAdditive = placed(nullptr, 48, 40, 0, 5, 4, Color4B{40, 200, 90, 120});
    flatAdditive.blend = BlendMode::Additive;
    // The commands hold plain texture pointers, so the references above must outlive the loop. In
    // the wholly clipped case the turned quad starts near x = 18.6, outside the 10 × 10 clip, and
    // the surface must come out unchanged.
    const Case cases[] = {
        {"upright on whole pixels", placed(picture.get(), 40, 30, 0, 1, 1, plain)},
        {"magnified", placed(picture.get(), 47.3f, 38.6f, 0, 2.5f, 2.5f, plain)},
        {"shrunk", placed(picture.get(), 30.2f, 20.7f, 0, 0.6f, 0.7f, plain)},
        {"mirrored across", placed(picture.get(), 45, 40, 0, -3, 2, plain)},
        {"mirrored upside down", placed(picture.get(), 45, 40, 0, 2, -3, plain)},
        {"quarter turn", placed(picture.get(), 45, 40, 90, 3, 2, plain)},
        {"turned and scaled", placed(picture.get(), 48, 40, 30, 1.7f, 2.2f, plain)},
        {"eight times, slightly turned", placed(picture.get(), 48, 40, 10, 8, 8, plain)},
        {"nearest filter, turned", placed(blocky.get(), 48, 40, 17, 3.3f, 3.3f, plain)},
        {"part of the picture", part},
        {"opaque picture, scaled", placed(opaque.get(), 48, 40, 0, 2.2f, 1.9f, plain)},
        {"opaque picture, turned", placed(opaque.get(), 48, 40, 45, 2, 2, plain)},
        {"clipped partly", placed(picture.get(), 48, 40, 25, 3, 3, plain), {30, 20, 61, 47}},
        {"clipped wholly", placed(picture.get(), 48, 40, 25, 3, 3, plain), {0, 0, 10, 10}},
        {"tinted", placed(picture.get(), 48, 40, 0, 3, 3, tint)},
        {"faded", placed(picture.get(), 48, 40, 15, 3, 3, faded)},
        {"tinted and faded, opaque picture", placed(opaque.get(), 48, 40, 0, 3, 3, both)},
        {"additive, tinted and faded", additive},
        {"additive, turned and faded", turnedAdditive},
        {"flat, upright and faded", placed(nullptr, 48.4f, 40.2f, 0, 5.3f, 3.1f, Color4B{250, 40, 90, 140})},
        {"flat, additive", flatAdditive},
        {"into a render texture", placed(picture.get(), 40, 30, 30, 2, 2, both), {}, true},
        {"turned and faded into a render texture",
         placed(picture.get(), 40, 30, 50, 2, 2.5f, faded),
         {},
         true},
        {"opaque into a render texture", placed(opaque.get(), 40, 30, 0, 2.5f, 2.5f, plain), {}, true},
    };
    RefPtr<Texture> target(Texture::createRenderTarget(kWidth, kHeight));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame({0, 0, 0, 255});
        renderer->draw(box(0, 0, kWidth, kHeight, plain, backdrop.get()));
        RefPtr<Image> start(Image::create());
        if (c.intoTarget) {
            // The target is shared by all cases and filled anew for each. Its half-transparent
            // colour makes the blended alpha matter, which an opaque window cannot show. It stays
            // pushed after the read, so the draw below lands in it.
            renderer->pushTarget(target.get(), true, Color4B{30, 60, 90, 128});
            ASSERT_TRUE(renderer->readTarget(target.get(), start.get()));
        } else {
            start = window();
        }
        Reference expected(*start);
        const bool clipped = c.clip != std::array<int, 4>{};
        if (clipped) {
            expected.setClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
            float targetHeight = kHeight;
            // The clip is given to the renderer in world coordinates, so its lower edge is the
            // height minus the y-down bottom. {30, 20, 61, 47} becomes x 30, y 80 − 47 = 33, width
            // 31, height 27.
            renderer->pushClip(
                Rect(c.clip[0], targetHeight - c.clip[3], c.clip[2] - c.clip[0], c.clip[3] - c.clip[1]));
        }
        renderer->draw(c.command);
        expected.draw(c.command);
        // Undone in the reverse order of the pushes, clip before target, so that the next case
        // begins with neither in force.
        if (clipped) renderer->popClip();
        RefPtr<Image> drawn(Image::create());
        if (c.intoTarget) {
            renderer->popTarget();
            ASSERT_TRUE(renderer->readTarget(target.get(), drawn.get()));
        } else {
            drawn = window();
        }
        Worst worst = compare(*drawn, expected, !c.intoTarget);
        const Premultiplied& want = expected.at(worst.x, worst.y);
        EXPECT_LE(worst.difference, kTolerance)
            << "at " << worst.x << ", " << worst.y << ": drawn "
            << pixeltest::pixelAt(*drawn, worst.x, worst.y) << ", premultiplied reference (" << want.r << ","
            << want.g << "," << want.b << "," << want.a << "), before "
            << pixeltest::pixelAt(*start, worst.x, worst.y);
    }
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(PixmanRendererTest, TurnedFlatQuadsCoverTheirInsideAndNothingFarOutside) {
    RefPtr<Image> start = window();
    DrawCommand turned = placed(nullptr, 48, 40, 33, 5, 3, Color4B{250, 40, 90, 200});
    renderer->draw(turned);
    RefPtr<Image> drawn = window();
    Reference expected(*start);
    expected.draw(turned);
    // Edge pixels are partly covered (antialiased); one pixel in from the edge is full, one out is untouched.
    AffineTransform toUnit = AffineTransform::translation(48, 40)
                                 .concat(AffineTransform::rotationClockwise(33))
                                 .concat(AffineTransform::translation(-25, -15))
                                 .inverted();
    // Counted so that the test cannot pass by skipping every pixel.
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Takes the pixel centre back into the unturned quad, where the inside is simply 0 to
            // 50 across and 0 to 30 up.
            Vec2 local = toUnit.apply(Vec2(x + 0.5f, kHeight - y - 0.5f));
            // Distance to the nearest edge line, positive inside and negative outside: local (10,
            // 3) gives 3, and (−4, 10) gives −4.
            float margin = std::min({local.x, 50 - local.x, local.y, 30 - local.y});
            if (std::fabs(margin) < 1.5f) continue;
            Rgba got = pixeltest::pixelAt(*drawn, x, y);
            const Premultiplied& want = expected.at(x, y);
            EXPECT_NEAR(got.r, want.r, 1) << x << ", " << y;
            EXPECT_NEAR(got.b, want.b, 1) << x << ", " << y;
            ++(margin > 0 ? inside : outside);
        }
    }
    // The quad without its skipped border is 47 × 27, about 1270 pixels, and about 5900 of the
    // window's 7680 lie clear of it, so both limits leave ample room.
    EXPECT_GT(inside, 800);
    EXPECT_GT(outside, 3000);
}

TEST_F(PixmanRendererTest, ThousandsOfColoursInOneFrameStayRight) {
    // Particles fade and change colour every frame: each draw needs masks of its own colours, far
    // more than are kept, so they are let go of and made again in the middle of a frame.
    RefPtr<Texture> picture = testPicture(16, 12, false);
    for (int i = 0; i < 3000; ++i) {
        // All 3000 colours differ: red and blue repeat every 256 steps, together with green every
        // 1792, and by then alpha has moved on. Alpha starts at 1, so no draw is fully
        // transparent.
        Color4B colour{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 7),
                       static_cast<uint8_t>(255 - i % 256), static_cast<uint8_t>(1 + i % 200)};
        renderer->draw(placed(picture.get(), 10 + i % 20, 20 + i % 40, 0, 1.5f, 1.5f, colour));
    }
    // Only the last draw is measured, against a window already holding the others. It starts near
    // x = 55 while the others end at about 41, so it lands on untouched background.
    RefPtr<Image> start = window();
    Reference expected(*start);
    DrawCommand last = placed(picture.get(), 70, 40, 20, 1.5f, 1.5f, Color4B{90, 220, 160, 170});
    renderer->draw(last);
    expected.draw(last);
    Worst worst = compare(*window(), expected, true);
    EXPECT_LE(worst.difference, kTolerance) << "at " << worst.x << ", " << worst.y;
}

TEST_F(PixmanRendererTest, UnscaledPicturesLandOnWholePixels) {
    // Moved by a fraction but neither turned nor scaled: copied to the nearest whole pixel, crisp.
    RefPtr<Texture> picture = testPicture(16, 12, false);
    // Drawn on the window as it was created. The comparison below is byte for byte against frames
    // begun in opaque black, so it also needs a new window to read back as exactly that.
    renderer->draw(placed(picture.get(), 40, 30, 0, 1, 1, {}));
    RefPtr<Image> whole = window();
    // All shifts are below half a pixel, so rounding must return to the corner at (32, 24). The
    // vertical shift has the opposite sign, which tries both directions in each step.
    for (float shift : {-0.49f, -0.2f, 0.3f, 0.49f}) {
        renderer->beginFrame({0, 0, 0, 255});
        renderer->draw(placed(picture.get(), 40 + shift, 30 - shift, 0, 1, 1, {}));
        RefPtr<Image> moved = window();
        EXPECT_TRUE(std::equal(whole->getData(), whole->getData() + whole->getDataLen(), moved->getData()))
            << "shifted by " << shift;
    }
}

TEST_F(PixmanRendererTest, MagnifiedPictureUnderAClipOnALargeWindowDrawsAndStaysInside) {
    // A street front (620 × 760) at twice its size in a 1536 × 2048 window, under the scroll
    // view's clip: SDL's software triangle filler crashed on exactly this.
    renderer = PixmanRenderer::createOffscreen(1536, 2048);
    ASSERT_NE(renderer, nullptr);
    RefPtr<Texture> front = testPicture(620, 760, true);
    renderer->beginFrame({0, 0, 0, 255});
    renderer->pushClip(Rect(0, 100, 1536, 1800));
    // The boxes start at x −700.5, 539.5, 1779.5 and 3019.5, so the first two span the window and
    // the other two lie wholly to its right. They end at y 1219.75, below the clip's top at 1900,
    // which leaves a strip inside the clip that nothing paints.
    for (int i = 0; i < 4; ++i)
        renderer->draw(box(-700.5f + 1240 * i, -300.25f, 1240, 1520, {}, front.get()));
    renderer->popClip();
    renderer->endFrame();
    RefPtr<Image> shown = window();
    EXPECT_EQ(pixeltest::worldPixelAt(*shown, 700, 99), (Rgba{0, 0, 0, 255}));    // below the clip
    EXPECT_EQ(pixeltest::worldPixelAt(*shown, 700, 1500), (Rgba{0, 0, 0, 255}));  // above the pictures
    // The first row inside the clip, and below it the window's last column. The picture's blue is
    // never under 40, so a painted pixel cannot be mistaken for the black background.
    EXPECT_NE(pixeltest::worldPixelAt(*shown, 700, 100), (Rgba{0, 0, 0, 255}));
    EXPECT_NE(pixeltest::worldPixelAt(*shown, 1535, 1000), (Rgba{0, 0, 0, 255}));
}

TEST_F(PixmanRendererTest, ExtremeCommandsAreDroppedOrDrawnButNeverHurt) {
    RefPtr<Texture> picture = testPicture(16, 12, false);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<DrawCommand> commands = {
        box(nan, 0, 10, 10, {}, picture.get()),
        box(0, 0, inf, 10, {}, picture.get()),
        box(10, 10, 0, 10, {}, picture.get()),  // no area
        box(-1e9f, -1e9f, 2e9f, 2e9f, {}, picture.get()),
        box(-1e9f, -1e9f, 2e9f, 2e9f, Color4B{255, 0, 0, 255}),
        placed(nullptr, 48, 40, 30, 1e8f, 1e8f, Color4B{0, 255, 0, 255}),
        placed(picture.get(), 48, 40, 30, 1e-7f, 1e-7f, {}),
        placed(picture.get(), 48, 40, 30, 1e6f, 1e6f, {}),
    };
    DrawCommand beyond = box(0, 0, 10, 10, {}, picture.get());
    beyond.textureRect = Rect(20, 20, 5, 5);  // outside the picture
    commands.push_back(beyond);
    for (const DrawCommand& command : commands) renderer->draw(command);
    // Which commands were drawn and which dropped is left open. The test asks that all of them
    // return and that the window stays opaque.
    EXPECT_EQ(pixeltest::worldPixelAt(*window(), 48, 40).a, 255);
}

// Random quads (turned, scaled up to 8 times, mirrored, skewed, partly off the target), random
// clips, blends, tints, pictures and parts of pictures, into the window and into nested render
// textures, at window sizes up to 2560 × 2560. Run under the sanitizers, this is the fuzzer.
TEST_F(PixmanRendererTest, RandomCommandsNeverCrash) {
    // A fixed seed lets a failure be repeated with the same build. Another compiler or standard
    // library may yield other commands, since neither the distribution's algorithm nor the order
    // in which arguments are evaluated is fixed by the language.
    std::mt19937 random(20250611);
    auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // Gives 0 to n − 1; n must be positive.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<RefPtr<Texture>> pictures = {testPicture(1, 1, true), testPicture(16, 12, false),
                                             testPicture(620, 760, true), testPicture(3, 300, false)};
    pictures[1]->setFilter(TextureFilter::Nearest);
    const std::array<std::array<int, 2>, 4> windows{{{2560, 2560}, {1536, 2048}, {1, 1}, {333, 77}}};
    for (const auto& size : windows) {
        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
        auto fuzzed = PixmanRenderer::createOffscreen(size[0], size[1]);
        ASSERT_NE(fuzzed, nullptr);
        std::vector<RefPtr<Texture>> targets = {
            RefPtr<Texture>(Texture::createRenderTarget(300, 200)),
            RefPtr<Texture>(Texture::createRenderTarget(size[0], size[1]))};
        // The targets join the pool of pictures, so a draw may sample a render texture, even the
        // one being drawn into at that moment.
        std::vector<RefPtr<Texture>> all = pictures;
        all.insert(all.end(), targets.begin(), targets.end());
        fuzzed->beginFrame({0, 0, 0, 255});
        for (int step = 0; step < 300; ++step) {
            // Asked again at each step because pushes and pops change it; the random positions are
            // spread around the current target, not the window.
            Size target = fuzzed->getTargetSize();
            // Two draws in three steps on average. Pushes and pops are picked independently, so
            // pops may come with nothing pushed, one target may be pushed twice, and clips or
            // targets may still be pushed when the frame ends.
            switch (below(12)) {
                case 0:
                    fuzzed->pushClip(Rect(uniform(-50, target.width), uniform(-50, target.height),
                                          uniform(-10, target.width), uniform(-10, target.height)));
                    break;
                case 1:
                    fuzzed->popClip();
                    break;
                case 2:
                    fuzzed->pushTarget(targets[below(2)].get(), below(2) == 0,
                                       Color4B{0, 0, 0, static_cast<uint8_t>(below(2) * 255)});
                    break;
                case 3:
                    fuzzed->popTarget();
                    break;
                default: {
                    const Texture* texture =
                        below(6) == 0 ? nullptr : all[below(static_cast<int>(all.size()))].get();
                    // Negative values mirror and values near zero leave almost no area. Two times
                    // in three both axes share the scale.
                    float scale = uniform(-8, 8);
                    DrawCommand command =
                        placed(texture, uniform(-200, target.width + 200), uniform(-200, target.height + 200),
                               uniform(-360, 360), scale, below(3) == 0 ? uniform(-8, 8) : scale,
                               Color4B{static_cast<uint8_t>(below(256)), static_cast<uint8_t>(below(256)),
                                       static_cast<uint8_t>(below(256)), static_cast<uint8_t>(below(256))});
                    if (below(4) == 0) command.corners[3].x += uniform(-40, 40);  // not a parallelogram
                    if (texture && below(4) == 0) {
                        // Such a part may begin before the picture, reach past its end or have a
                        // negative size.
                        command.textureRect =
                            Rect(uniform(-5, 20), uniform(-5, 20), uniform(-5, 30), uniform(-5, 30));
                    }
                    command.blend = below(3) == 0 ? BlendMode::Additive : BlendMode::Alpha;
                    fuzzed->draw(command);
                }
            }
        }
        fuzzed->endFrame();
        RefPtr<Image> shown(Image::create());
        EXPECT_TRUE(fuzzed->readWindow(shown.get()));
        // Both targets must be readable whether or not the random steps ever drew into them.
        for (const RefPtr<Texture>& target : targets)
            EXPECT_TRUE(fuzzed->readTarget(target.get(), shown.get()));
    }
}

TEST_F(PixmanRendererTest, PaintedRowsAreConvertedAgainAndTransparencyIsNoticed) {
    // An opaque picture is copied over what lies below; once a row turns transparent it must blend.
    RefPtr<Texture> picture = testPicture(4, 4, true);
    // The 4 × 4 picture is drawn one texel to a pixel with its bottom row at world y = 0, so
    // picture row r is found at world y = 3 − r.
    auto drawOverRed = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        renderer->draw(box(0, 0, 20, 20, Color4B{255, 0, 0, 255}));
        renderer->draw(box(0, 0, 4, 4, {}, picture.get()));
        return window();
    };
    Rgba before = pixeltest::worldPixelAt(*drawOverRed(), 1, 2);  // picture row 1
    std::vector<uint8_t> painted = picture->getPixels();
    for (int x = 0; x < 4; ++x) painted[(1 * 4 + x) * 4 + 3] = 0;  // row 1 cleared
    ASSERT_TRUE(picture->updatePixels(painted.data(), painted.size()));
    RefPtr<Image> cleared = drawOverRed();
    // Makes sure the row was not red to begin with; otherwise the next check would pass without
    // any transparency being noticed.
    EXPECT_NE(before, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixeltest::worldPixelAt(*cleared, 1, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixeltest::worldPixelAt(*cleared, 1, 3), pixeltest::worldPixelAt(*drawOverRed(), 1, 3));

    for (int x = 0; x < 4; ++x) painted[(1 * 4 + x) * 4 + 3] = 255;  // opaque again
    ASSERT_TRUE(picture->updatePixels(painted.data(), painted.size()));
    painted[(3 * 4 + 2) * 4] = 7;  // and, two versions on, another change the backend must not miss
    // No draw happens between the two updates, so the backend meets both changes at once: row 1
    // from the first and row 3 from the second. Converting only the rows of the latest update
    // would leave row 1 transparent.
    ASSERT_TRUE(picture->updatePixels(painted.data(), painted.size()));
    RefPtr<Image> restored = drawOverRed();
    EXPECT_EQ(pixeltest::worldPixelAt(*restored, 1, 2), before);
    EXPECT_EQ(pixeltest::worldPixelAt(*restored, 2, 0).r, 7);
}

TEST_F(PixmanRendererTest, TargetsClearedOpaqueStayOpaqueAndTransparentOnesBlend) {
    RefPtr<Texture> target(Texture::createRenderTarget(8, 8));
    // The target is filled before beginFrame, so its content must outlast the start of a frame. It
    // is shown at twice its size: the blue half covers window x 0 to 8 and the bare half 8 to 16.
    // The probes at 2 and 12 keep away from the smoothed seam between them.
    auto showOverRed = [&](Color4B clear) {
        renderer->pushTarget(target.get(), true, clear);
        renderer->draw(box(0, 0, 4, 8, Color4B{0, 0, 255, 128}));
        renderer->popTarget();
        renderer->beginFrame({0, 0, 0, 255});
        renderer->draw(box(0, 0, 16, 16, Color4B{255, 0, 0, 255}));
        renderer->draw(box(0, 0, 16, 16, {}, target.get()));
        return window();
    };
    RefPtr<Image> opaque = showOverRed(Color4B{0, 255, 0, 255});
    // Blue at 128/255 over green leaves 255 · 127/255 = 127 of the green and adds 128 blue. The
    // red below must not show, because the target is opaque.
    expectNear(pixeltest::worldPixelAt(*opaque, 2, 2), Rgba{0, 127, 128, 255});
    EXPECT_EQ(pixeltest::worldPixelAt(*opaque, 12, 2), (Rgba{0, 255, 0, 255}));
    RefPtr<Image> clear = showOverRed(Color4B{0, 0, 0, 0});
    // Here the target itself holds half-transparent blue, and the same sum is done against the red
    // of the window when it is shown.
    expectNear(pixeltest::worldPixelAt(*clear, 2, 2), Rgba{127, 0, 128, 255});
    EXPECT_EQ(pixeltest::worldPixelAt(*clear, 12, 2), (Rgba{255, 0, 0, 255}));
}

TEST_F(PixmanRendererTest, DrawnOnlyPicturesAreSampledFromTheirDecodedBufferAndDrawAsConvertedOnes) {
    // The same picture drawn only (premultiplied once, when decoded or made) and with a CPU copy
    // (converted by the backend) must give the same bytes, whatever the draw does with it.
    const Color4B plain{}, both{90, 220, 160, 170};
    // All four draws go into one frame and the bytes are copied out before the image is let go, so
    // a single comparison of the results covers every kind of draw.
    auto drawAll = [&](const Texture* picture) {
        renderer->beginFrame({20, 40, 60, 255});
        DrawCommand additive = placed(picture, 30, 50, 20, 2.5f, 2.5f, both);
        additive.blend = BlendMode::Additive;
        for (const DrawCommand& command :
             {placed(picture, 10, 10, 0, 1, 1, plain), placed(picture, 47.3f, 20.6f, 0, 2.5f, 2.5f, plain),
              placed(picture, 70, 50, 30, 1.7f, 2.2f, both), additive})
            renderer->draw(command);
        RefPtr<Image> shown = window();
        return std::vector<uint8_t>(shown->getData(), shown->getData() + shown->getDataLen());
    };
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "with transparency");
        RefPtr<Texture> kept = testPicture(16, 12, opaque, Texture::CpuCopy::Keep);
        RefPtr<Texture> drawnOnly = testPicture(16, 12, opaque, Texture::CpuCopy::Release);
        EXPECT_EQ(drawAll(drawnOnly.get()), drawAll(kept.get()));
    }

    const std::string file = std::string(WEDDING_TEST_DATA) + "/particles/fire.png";
    DecodedImage decoded;
    std::string reason;
    ASSERT_TRUE(ImageDecoder::decodeFile(file, PixelFormat::PremultipliedArgb32, decoded, reason)) << reason;
    // Noted before the decoded image is moved into the texture. The check at the end compares it
    // with the memory the backend draws from, which shows that the pixels were not copied on the
    // way.
    const uint8_t* buffer = decoded.pixels.data();
    RefPtr<Texture> loaded(Texture::createWithDecoded(std::move(decoded), file));
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithImageFile(file));
    RefPtr<Texture> kept(Texture::createWithImage(image.get(), Texture::CpuCopy::Keep));
    EXPECT_EQ(drawAll(loaded.get()), drawAll(kept.get()));
    PixmanPicture* picture = PixmanPicture::of(*loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getMemory(), buffer);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(PixmanRendererTest, WindowResizesAtTheNextFrame) {
    // A width of zero is refused.
    EXPECT_FALSE(renderer->resizeWindow(0, 5));
    ASSERT_TRUE(renderer->resizeWindow(30, 20));
    // The accepted size waits for beginFrame, so anything still drawn in the current frame sees
    // the old one.
    EXPECT_EQ(renderer->getTargetSize(), Size(kWidth, kHeight));
    renderer->beginFrame({10, 20, 30, 255});
    EXPECT_EQ(renderer->getTargetSize(), Size(30, 20));
    RefPtr<Image> shown = window();
    // Must stop the test on failure, since the pixel read next would lie outside a smaller image.
    ASSERT_EQ(shown->getWidth(), 30);
    EXPECT_EQ(pixeltest::pixelAt(*shown, 29, 19), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(renderer->getWindowStride(), 30 * 4);
    // The mask leaves out the top byte, so only the colour is checked: 10, 20, 30 is 0a, 14, 1e in
    // hex, with red in the highest of the three bytes.
    EXPECT_EQ(renderer->getWindowPixels()[0] & 0xffffff, 0x0a141eu);
}

}  // namespace
