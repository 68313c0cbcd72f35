/*
 * Checks the painter's pixel arithmetic on pictures held in memory. Stamps go straight into the
 * copy, cover and clear operations, and small cases compare the result with values worked out by
 * hand. The broad test paints the same random stamps three ways, through the fast loops, through
 * the single-pixel operations and through a separate reference loop, and wants identical bytes.
 * Another test holds the fixed-point cover shares to the exact quotient. The last one follows
 * painted pixels into a sprite's texture. Random input comes from fixed seeds, so a failure
 * repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/paint/DrawImageManager.h"
#include "game/paint/PixelBlend.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random48.h"
#include "platform/image/Texture.h"
#include "platform/scene/Sprite.h"

using platform::Image;
using namespace game;
using platform::RefPtr;

namespace {

// The painter's operations without a scene: images are set directly.
class Painter : public DrawCopyManager {
public:
    // The tests build this class with plain new, so the constructor has to run init itself before
    // anything else is called.
    Painter() { init(); }
    // The draw functions take no arguments and work on the inherited stamp list, so the list is
    // filled before the call and emptied after it; otherwise stamps would carry over into the next
    // paint. The images and the radius must be set beforehand.
    void paint(DRAWTYPE type, const std::vector<DrawRect>& stamps) {
        workingStamps_ = stamps;
        if (type == DRAW_COPY) drawCopyData();
        if (type == DRAW_COVER) drawCoverData();
        if (type == DRAW_CLEAR) drawClearData();
        workingStamps_.clear();
    }
    // The same through the single-pixel operations, in the painting order of the rules.
    void paintPixelByPixel(DRAWTYPE type, const std::vector<DrawRect>& stamps) {
        // The radius is the painter's and not the stamp's, so setRadius must agree with the radius
        // the circles were made with.
        const int radius = getRadius(), w = getInitImage()->getWidth(), h = getInitImage()->getHeight();
        for (const DrawRect& s : stamps) {
            for (int x = s.left; x <= s.right; ++x) {
                for (int y = s.bottom; y <= s.top; ++y) {
                    // Columns count from 0 but rows from 1, going upwards: y = h is the first row
                    // in memory and y = 1 the last. Clipping x here keeps a stamp from running on
                    // into the neighbouring row.
                    if (x < 0 || x >= w || y < 1 || y > h) continue;
                    int dx = x - s.centerX, dy = y - s.centerY;
                    // The comparison leaves the rim out. At radius 3, an offset of (3, 0) gives 9
                    // and is skipped, while (2, 2) gives 8 and is painted.
                    if (s.isCircle && dx * dx + dy * dy >= radius * radius) continue;
                    if (type == DRAW_COPY) onDrawCopyImage(x, y);
                    // Cover alone needs the stamp as well, because its strength depends on the
                    // distance from the stamp's centre.
                    if (type == DRAW_COVER) onDrawCoverImage(s, x, y);
                    if (type == DRAW_CLEAR) onDrawClearImage(x, y);
                }
            }
        }
    }
};

RefPtr<Image> filledImage(int width, int height, uint8_t value) {
    // Four bytes per pixel, all set to the same value, so the fourth byte equals the others too.
    // The cast comes first so that the product is computed as size_t.
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4, value);
    RefPtr<Image> image(Image::create());
    image->initWithRawData(bytes.data(), bytes.size(), width, height);
    return image;
}

RefPtr<Image> noiseImage(int width, int height, platform::Random48& random) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    // The remainder of 256 covers the full byte range, 0 to 255, including the ends where clamping
    // matters.
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.nextMod(256));
    RefPtr<Image> image(Image::create());
    image->initWithRawData(bytes.data(), bytes.size(), width, height);
    return image;
}

// Gives several ways of painting the same starting picture, each with an image of its own to
// change.
RefPtr<Image> copyOf(const Image* image) {
    RefPtr<Image> copy(Image::create());
    copy->initWithRawData(image->getData(), image->getDataLen(), image->getWidth(), image->getHeight());
    return copy;
}

const uint8_t* pixel(const Image* image, int x, int y) {
    // Turns the upward y into a memory row. In a 32 by 32 picture, (12, 10) lies in row 22, at
    // byte 4 * (12 + 32 * 22) = 2864.
    return image->getData() + 4 * (x + image->getWidth() * (image->getHeight() - y));
}

DrawRect circleAt(int x, int y, int radius) {
    // The bounds are inclusive and contain the rim: radius 3 around 10 spans 7 to 13, and the
    // circle test later drops the outermost rows and columns.
    return {x - radius, x + radius, y - radius, y + radius, x, y, true};
}

// The straightforward loops, written from the rules rather than shared with the painter.
void referencePaint(DRAWTYPE type, Image* init, const Image* draw, const Image* range, int radius,
                    const std::vector<DrawRect>& stamps) {
    // Stamps are applied one after another to the same bytes, so overlaps add up for cover and
    // clear. Under two clear stamps with a draw value of 200, a byte of 100 becomes 140 and then
    // 164.
    int w = init->getWidth(), h = init->getHeight();
    auto inside = [&](long off, const Image* img) {
        // The whole pixel has to fit, so its fourth byte is tested. An empty image has no valid
        // offset at all.
        return off >= 0 && off + 3 < static_cast<long>(img->getDataLen());
    };
    for (const DrawRect& s : stamps) {
        for (int x = s.left; x <= s.right; ++x) {
            for (int y = s.bottom; y <= s.top; ++y) {
                if (x < 0 || x >= w || y < 1 || y > h) continue;
                if (s.isCircle &&
                    (x - s.centerX) * (x - s.centerX) + (y - s.centerY) * (y - s.centerY) >= radius * radius)
                    continue;
                long off = 4L * (x + static_cast<long>(w) * (h - y));
                // The offset is computed from the width of init and used for draw and range as
                // well, so the three are read as if laid out alike. Pixels missing from init or
                // draw are skipped.
                if (!inside(off, init) || !inside(off, draw)) continue;
                // Only the range's fourth byte counts, and only zero forbids. With no range, or an
                // offset past its data, the pixel is allowed.
                bool allowed = !range || !inside(off, range) || range->getData()[off + 3] != 0;
                uint8_t* t = init->getData() + off;
                const uint8_t* d = draw->getData() + off;
                for (int b = 0; b < 4; ++b) {
                    if (type == DRAW_COPY && allowed) t[b] = d[b];
                    // Clear does not look at allowed. The cast drops the fraction: 101 towards 200
                    // gives 140.6, stored as 140.
                    if (type == DRAW_CLEAR) t[b] = static_cast<uint8_t>(t[b] * 0.6f + d[b] * 0.4f);
                    if (type == DRAW_COVER && allowed) {
                        // On an axis the distance is a whole number already. Elsewhere the root is
                        // cut down: an offset of (3, 3) gives 4.24 and counts as 4.
                        int dist =
                            x == s.centerX ? std::abs(s.centerY - y)
                            : y == s.centerY
                                ? std::abs(s.centerX - x)
                                : static_cast<int>(std::sqrt(double((x - s.centerX) * (x - s.centerX) +
                                                                    (y - s.centerY) * (y - s.centerY))));
                        // t + (d − t) · (radius − dist) / (5 · radius), floored, kept in the byte's range.
                        long moved = (d[b] - t[b]) * long(radius - dist), whole = 5L * radius;
                        // Integer division rounds towards zero, so a negative quotient with a
                        // remainder needs one more step down. With a move of -850 over 100 the
                        // division gives -8, and the floor is -9.
                        long floored = moved / whole - (moved % whole < 0 ? 1 : 0);
                        // Past the radius the factor turns negative and pushes the byte away from
                        // the draw value. At radius 20 and distance 40, a byte of 255 over 0 would
                        // become 306 and is held at 255.
                        t[b] = static_cast<uint8_t>(std::clamp(t[b] + floored, 0L, 255L));
                    }
                }
            }
        }
    }
}

class PixelOperationsTest : public ::testing::Test {
protected:
    // Empties the autorelease pool after each test, as no running application does it here, so
    // pooled images don't pile up from test to test.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }
};

}  // namespace

TEST_F(PixelOperationsTest, CircleStampPaintsStrictlyInsideTheRadius) {
    RefPtr<Painter> painter(new Painter());
    // The new object starts with one reference and the RefPtr adds its own. Giving up the first
    // leaves the RefPtr as the only owner.
    painter->release();
    RefPtr<Image> init = filledImage(32, 32, 0), draw = filledImage(32, 32, 200);
    painter->setInitImage(init.get());
    painter->setDrawImage(draw.get());
    painter->setRadius(3);
    painter->paint(DRAW_COPY, {circleAt(10, 10, 3)});
    EXPECT_EQ(pixel(init.get(), 12, 10)[0], 200);
    EXPECT_EQ(pixel(init.get(), 13, 10)[0], 0) << "the pixel at the radius on an axis stays";
    EXPECT_EQ(pixel(init.get(), 10, 7)[0], 0);
    int painted = 0;
    for (int x = 0; x < 32; ++x)
        for (int y = 1; y <= 32; ++y) painted += pixel(init.get(), x, y)[0] == 200;
    // The offsets -2 to 2 qualify in both directions, since even the corner gives 4 + 4 = 8. The
    // stamp is therefore a full 5 by 5 square at this radius.
    EXPECT_EQ(painted, 25);  // integer points with dx² + dy² < 9
    EXPECT_TRUE(painter->isTextureDirty());
}

TEST_F(PixelOperationsTest, RectangleAtTheRightEdgeDoesNotWrapIntoTheNextRow) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    RefPtr<Image> init = filledImage(8, 4, 0), draw = filledImage(8, 4, 255);
    painter->setInitImage(init.get());
    painter->setDrawImage(draw.get());
    painter->setRadius(40);
    // The stamp asks for x from 6 to 20 in a picture 8 wide. Without clipping, x = 8 in row y = 2
    // would be pixel 24 in memory, which is (0, 1).
    painter->paint(DRAW_COPY, {DrawRect{6, 20, 2, 2, 6, 2, false}});
    EXPECT_EQ(pixel(init.get(), 7, 2)[0], 255);
    EXPECT_EQ(pixel(init.get(), 0, 1)[0], 0) << "row below, first pixel";
    EXPECT_EQ(pixel(init.get(), 0, 2)[0], 0);
    EXPECT_EQ(pixel(init.get(), 5, 2)[0], 0);
}

TEST_F(PixelOperationsTest, CopyHonoursTheRangeAndClearIgnoresIt) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    RefPtr<Image> range = filledImage(4, 1, 0);
    // The value 1 is enough to let the pixel through completely: the expected result is the full
    // 200, not a blend weighted by the range.
    range->getData()[4 * 1 + 3] = 1;  // only x = 1 allowed
    for (DRAWTYPE type : {DRAW_COPY, DRAW_CLEAR}) {
        RefPtr<Image> init = filledImage(4, 1, 100), draw = filledImage(4, 1, 200);
        painter->setInitImage(init.get());
        painter->setDrawImage(draw.get());
        painter->setRangeImage(range.get());
        painter->setRadius(10);
        painter->paint(type, {DrawRect{0, 3, 1, 1, 0, 1, false}});
        if (type == DRAW_COPY) {
            EXPECT_EQ(pixel(init.get(), 0, 1)[0], 100);
            EXPECT_EQ(pixel(init.get(), 1, 1)[0], 200);
        } else {
            EXPECT_EQ(pixel(init.get(), 0, 1)[0], 140);  // 100·0.6 + 200·0.4
            // Column 0 is forbidden by the range and column 1 is allowed, yet clear gives both the
            // same value.
            EXPECT_EQ(pixel(init.get(), 1, 1)[0], 140);
        }
    }
}

TEST_F(PixelOperationsTest, CoverMovesTwentyPercentAtTheCentreAndNothingAtTheRadius) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    // Both directions: a byte moving down must land on the same exact fractions as one moving up.
    struct Case {
        uint8_t init, draw;
        int x;  // distance from the centre at x = 10, radius 20
        uint8_t expected;
    };
    // The byte moves by (draw - init) * (20 - distance) / 100. For 57 to 7 at x = 12 that is -50 *
    // 18 / 100 = -9, giving 48; for 255 to 0 at the centre it is -51, giving 204.
    for (const Case& c : {Case{0, 100, 10, 20}, Case{0, 100, 20, 10}, Case{0, 100, 30, 0},
                          Case{100, 0, 10, 80}, Case{100, 0, 20, 90}, Case{100, 0, 30, 100},
                          Case{255, 0, 10, 204}, Case{0, 255, 10, 51}, Case{57, 7, 12, 48}}) {
        SCOPED_TRACE(testing::Message() << int(c.init) << " -> " << int(c.draw) << " at x " << c.x);
        RefPtr<Image> init = filledImage(64, 8, c.init), draw = filledImage(64, 8, c.draw);
        painter->setInitImage(init.get());
        painter->setDrawImage(draw.get());
        painter->setRadius(20);
        // A single row from the centre to x = 30. Being a rectangle, it includes the pixel exactly
        // at the radius, where a circle would skip it and the zero share could not be seen.
        painter->paint(DRAW_COVER, {DrawRect{10, 30, 4, 4, 10, 4, false}});
        EXPECT_EQ(pixel(init.get(), c.x, 4)[0], c.expected);
        // The first picture has already been changed, so the single-pixel call starts from a fresh
        // one with the same value.
        RefPtr<Image> single = filledImage(64, 8, c.init);
        painter->setInitImage(single.get());
        painter->onDrawCoverImage(DrawRect{10, 30, 4, 4, 10, 4, false}, c.x, 4);
        EXPECT_EQ(pixel(single.get(), c.x, 4)[0], c.expected) << "one pixel at a time";
    }
}

// The vector loops use shares in fixed steps; they must floor exactly like the exact quotient for
// every radius that takes them, every distance they serve and every pair of bytes.
namespace {

template <typename Share>
bool fixedCoverIsExact(int radius, int distance, int init, int draw) {
    Share share = pixelblend::fixedCover<Share>(radius, distance);
    int fixed = pixelblend::coverFixed(init, draw, share);
    int exact = pixelblend::cover(static_cast<uint8_t>(init), static_cast<uint8_t>(draw), radius, distance);
    if (fixed == exact) return true;
    ADD_FAILURE() << sizeof(Share) * 8 << "-bit shares, radius " << radius << " distance " << distance << ": "
                  << init << " -> " << draw << " gives " << fixed << ", exactly " << exact;
    // The false result makes the caller's ASSERT_TRUE stop at the first mismatch, so one wrong
    // share does not flood the log with a message for each byte pair.
    return false;
}

// Every distance and difference at `radius`, from the end of the byte range where clamping shows
// beyond the rim.
template <typename Share>
bool fixedCoverIsExactAt(int radius) {
    // Fixed shares are served up to twice the radius. Beyond the radius itself they are negative,
    // as rectangle stamps need.
    for (int distance = 0; distance <= 2 * radius; ++distance) {
        if (!pixelblend::hasFixedCover<Share>(radius, distance)) {
            ADD_FAILURE() << "no fixed share at radius " << radius << " distance " << distance;
            return false;
        }
        for (int difference = -255; difference <= 255; ++difference) {
            // Starting from 255 for negative differences and from 0 for the others keeps init +
            // difference within 0 to 255 for all 511 differences. Past the rim these starts are
            // pushed out of the byte range, so the clamping is tested too.
            int init = difference < 0 ? 255 : 0;
            if (!fixedCoverIsExact<Share>(radius, distance, init, init + difference)) return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(PixelOperationsTest, FixedCoverSharesGiveTheExactRule) {
    using Narrow = pixelblend::FixedCover<int16_t>;
    using Wide = pixelblend::FixedCover<int32_t>;
    // The painter takes 16-bit shares up to their largest radius and 32-bit ones past it: every radius
    // to 120 with the width it takes, the 32-bit ones from radius 1 too, and both at their limits.
    for (int radius = 1; radius <= 120; ++radius) {
        // Above this limit there is no 16-bit share, and the helper would report that as a
        // failure.
        if (radius <= Narrow::kMaxRadius) {
            ASSERT_TRUE(fixedCoverIsExactAt<int16_t>(radius));
        }
        ASSERT_TRUE(fixedCoverIsExactAt<int32_t>(radius));
    }
    ASSERT_TRUE(fixedCoverIsExactAt<int32_t>(Wide::kMaxRadius));
    // Every pair of bytes at the brush radii the stages use.
    for (int radius : {20, 40}) {
        for (int distance = 0; distance < radius; ++distance) {
            for (int init = 0; init < 256; ++init) {
                for (int draw = 0; draw < 256; ++draw)
                    ASSERT_TRUE(fixedCoverIsExact<int16_t>(radius, distance, init, draw));
            }
        }
    }
    // The limits are checked from outside too: one radius past each width's largest, and distance
    // 21 where twice the radius is 20.
    EXPECT_FALSE(pixelblend::hasFixedCover<int16_t>(Narrow::kMaxRadius + 1, 0));
    EXPECT_FALSE(pixelblend::hasFixedCover<int32_t>(Wide::kMaxRadius + 1, 0));
    EXPECT_FALSE(pixelblend::hasFixedCover<int16_t>(10, 21));
}

TEST_F(PixelOperationsTest, RangeNamesWithoutPngGiveNoRange) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    EXPECT_EQ(painter->getRangeImageIcon(""), nullptr);
    EXPECT_EQ(painter->getRangeImageIcon("range.jpg"), nullptr);
    // With no range set, every pixel counts as allowed, in line with the null results above.
    EXPECT_TRUE(painter->getIsRange(5, 5));
}

TEST_F(PixelOperationsTest, MissingFilesPaintNothing) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    Image* init = painter->getInitImageIcon("no_such_picture.png");
    ASSERT_NE(init, nullptr);
    // A missing file yields an empty image rather than null, so callers can go on without a check.
    EXPECT_TRUE(init->isEmpty());
    EXPECT_EQ(painter->getInitImageIcon("no_such_picture.png"), init) << "cached by name";
    painter->setInitImage(init);
    painter->setDrawImage(painter->getDrawImageIcon("also_missing.png"));
    painter->setRadius(40);
    painter->paint(DRAW_COPY, {circleAt(5, 5, 40)});
    // The stamp is valid but no pixel exists to receive it, so nothing is marked for a refresh. In
    // the circle test above, painted pixels do set this flag.
    EXPECT_FALSE(painter->isTextureDirty());
}

// Radius 3, 12, 40 and 80 take the vector loops with 16-bit shares, 120 with 32-bit ones, 600 the exact
// rule; rectangle stamps reach past twice the radius, where the loops hand over to the exact rule, and
// the edges, where a run cannot be blended in whole blocks. Pictures taller than a stamp hold whole ones.
TEST_F(PixelOperationsTest, FastLoopsAndSinglePixelsMatchThePlainPerPixelRules) {
    platform::Random48 random(7);
    // Widths on and off the 64-pixel words in which the copy gathers the stamps' union; at radius 3 a
    // circle's rows rounded up to whole blocks reach far past them.
    struct Case {
        int radius, width, height;
    };
    for (auto [radius, width, height] : {Case{3, 64, 61}, Case{12, 64, 61}, Case{40, 97, 61},
                                         Case{80, 170, 165}, Case{120, 250, 243}, Case{600, 64, 61}}) {
        for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
            for (bool withRange : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "radius " << radius << " type " << type << (withRange ? " with range" : ""));
                RefPtr<Image> fast = noiseImage(width, height, random);
                // Both copies are taken before any painting, so the three ways start from the same
                // noise.
                RefPtr<Image> single = copyOf(fast.get()), plain = copyOf(fast.get());
                RefPtr<Image> draw = noiseImage(width, height, random),
                              range = noiseImage(width, height, random);
                // Clears the fourth byte of every second pixel in memory order. Allowed and
                // forbidden pixels thus alternate within a run, and the fast loops cannot treat a
                // whole block alike.
                for (size_t i = 3; i < range->getDataLen(); i += 8) range->getData()[i] = 0;
                // Circles filling the picture to its corners: the last row in memory ends the data.
                std::vector<DrawRect> stamps = {circleAt(width - radius, radius, radius),
                                                circleAt(radius - 1, height + 1 - radius, radius)};
                for (int i = 0; i < 40; ++i) {
                    // Centres range from 20 pixels outside the picture on one side to nearly 20 on
                    // the other, so many stamps are cut by an edge or miss the picture altogether.
                    int x = random.nextMod(width + 40) - 20, y = random.nextMod(height + 39) - 20;
                    // The half-width runs from 0 to 3 * radius - 1, so some rectangles pass the
                    // distance up to which fixed shares exist.
                    int reach = random.nextMod(3 * radius);
                    bool circle = random.nextMod(2) == 0;
                    stamps.push_back(circle ? circleAt(x, y, radius)
                                            : DrawRect{x - reach, x + reach, y - 5, y + 5, x, y, false});
                }
                RefPtr<Painter> painter(new Painter());
                painter->release();
                painter->setInitImage(fast.get());
                painter->setDrawImage(draw.get());
                painter->setRangeImage(withRange ? range.get() : nullptr);
                painter->setRadius(radius);
                painter->paint(type, stamps);
                // Only the target changes; the draw image, the range and the radius stay set from
                // the fast run.
                painter->setInitImage(single.get());
                painter->paintPixelByPixel(type, stamps);
                referencePaint(type, plain.get(), draw.get(), withRange ? range.get() : nullptr, radius,
                               stamps);
                EXPECT_EQ(0, std::memcmp(fast->getData(), plain->getData(), fast->getDataLen()))
                    << "span loops";
                // Both results are compared with the reference and not with each other, so an
                // error common to both painters would still show.
                EXPECT_EQ(0, std::memcmp(single->getData(), plain->getData(), fast->getDataLen()))
                    << "single pixels";
            }
        }
    }
}

TEST_F(PixelOperationsTest, RefreshTakesTheRectangleAroundTheStampsAndMatchesThePictureExactly) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    platform::Random48 random(7);
    RefPtr<Image> init = noiseImage(32, 32, random), draw = noiseImage(32, 32, random);
    RefPtr<platform::Sprite> sprite(platform::Sprite::create());
    painter->setInitImage(init.get());
    painter->setDrawImage(draw.get());
    painter->setRadius(3);
    // Names the sprite that addSpriteTexture fills; it has no texture of its own before the first
    // refresh.
    painter->setTargetSprite(sprite.get());
    for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
        SCOPED_TRACE(type);
        // Each pass paints on top of the one before. After the copy these pixels equal the draw
        // image, so the cover pass changes no byte, and yet the rectangle is expected: it follows
        // the stamps and not differences in value.
        painter->paint(type, {circleAt(10, 10, 3), circleAt(20, 25, 3)});
        painter->addSpriteTexture();
        const platform::Texture* shown = sprite->getTexture();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->getPixels().size(), init->getDataLen());
        // The whole picture is compared, not only the refreshed part, so a change outside the
        // reported rectangle would be noticed.
        EXPECT_TRUE(std::equal(shown->getPixels().begin(), shown->getPixels().end(), init->getData()));
        if (type == DRAW_COPY) continue;  // the first refresh makes the texture whole
        // Pixels x 8..12 and 18..22, y 8..12 and 23..27: texture rows 32 - y.
        EXPECT_EQ(shown->getChangedColumnsBegin(), 8);
        // The end is exclusive: the last painted column is 22. One rectangle spans both circles
        // and the gap between them.
        EXPECT_EQ(shown->getChangedColumnsEnd(), 23);
        // Rows run downwards in the texture, so the top painted y = 27 gives 32 - 27 = 5. The
        // lowest, y = 8, gives 24, hence the exclusive end of 25.
        EXPECT_EQ(shown->getChangedRowsBegin(), 5);
        EXPECT_EQ(shown->getChangedRowsEnd(), 25);
    }
}
