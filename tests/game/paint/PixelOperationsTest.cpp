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
    Painter() { init(); }
    void paint(DRAWTYPE type, const std::vector<DrawRect>& stamps) {
        workingStamps_ = stamps;
        if (type == DRAW_COPY) drawCopyData();
        if (type == DRAW_COVER) drawCoverData();
        if (type == DRAW_CLEAR) drawClearData();
        workingStamps_.clear();
    }
};

RefPtr<Image> filledImage(int width, int height, uint8_t value) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4, value);
    RefPtr<Image> image(Image::create());
    image->initWithRawData(bytes.data(), bytes.size(), width, height);
    return image;
}

RefPtr<Image> noiseImage(int width, int height, platform::Random48& random) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.nextMod(256));
    RefPtr<Image> image(Image::create());
    image->initWithRawData(bytes.data(), bytes.size(), width, height);
    return image;
}

const uint8_t* pixel(const Image* image, int x, int y) {
    return image->getData() + 4 * (x + image->getWidth() * (image->getHeight() - y));
}

DrawRect circleAt(int x, int y, int radius) {
    return {x - radius, x + radius, y - radius, y + radius, x, y, true};
}

// The straightforward loops, written from the rules rather than shared with the painter.
void referencePaint(DRAWTYPE type, Image* init, const Image* draw, const Image* range, int radius,
                    const std::vector<DrawRect>& stamps) {
    int w = init->getWidth(), h = init->getHeight();
    auto inside = [&](long off, const Image* img) {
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
                if (!inside(off, init) || !inside(off, draw)) continue;
                bool allowed = !range || !inside(off, range) || range->getData()[off + 3] != 0;
                uint8_t* t = init->getData() + off;
                const uint8_t* d = draw->getData() + off;
                for (int b = 0; b < 4; ++b) {
                    if (type == DRAW_COPY && allowed) t[b] = d[b];
                    if (type == DRAW_CLEAR) t[b] = static_cast<uint8_t>(t[b] * 0.6f + d[b] * 0.4f);
                    if (type == DRAW_COVER && allowed) {
                        int dist =
                            x == s.centerX ? std::abs(s.centerY - y)
                            : y == s.centerY
                                ? std::abs(s.centerX - x)
                                : static_cast<int>(std::sqrt(double((x - s.centerX) * (x - s.centerX) +
                                                                    (y - s.centerY) * (y - s.centerY))));
                        float wgt = 0.2f * (radius - dist) / radius;
                        t[b] = static_cast<uint8_t>(t[b] * (1 - wgt) + d[b] * wgt);
                    }
                }
            }
        }
    }
}

class PixelOperationsTest : public ::testing::Test {
protected:
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }
};

}  // namespace

TEST_F(PixelOperationsTest, CircleStampPaintsStrictlyInsideTheRadius) {
    RefPtr<Painter> painter(new Painter());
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
            EXPECT_EQ(pixel(init.get(), 1, 1)[0], 140);
        }
    }
}

TEST_F(PixelOperationsTest, CoverMovesTwentyPercentAtTheCentreAndNothingAtTheRadius) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    RefPtr<Image> init = filledImage(64, 8, 0), draw = filledImage(64, 8, 100);
    painter->setInitImage(init.get());
    painter->setDrawImage(draw.get());
    painter->setRadius(20);
    painter->paint(DRAW_COVER, {DrawRect{10, 30, 4, 4, 10, 4, false}});
    EXPECT_EQ(pixel(init.get(), 10, 4)[0], 20);
    EXPECT_EQ(pixel(init.get(), 20, 4)[0], 10);  // halfway: 10 %
    EXPECT_EQ(pixel(init.get(), 30, 4)[0], 0);
}

TEST_F(PixelOperationsTest, RangeNamesWithoutPngGiveNoRange) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    EXPECT_EQ(painter->getRangeImageIcon(""), nullptr);
    EXPECT_EQ(painter->getRangeImageIcon("range.jpg"), nullptr);
    EXPECT_TRUE(painter->getIsRange(5, 5));
}

TEST_F(PixelOperationsTest, MissingFilesPaintNothing) {
    RefPtr<Painter> painter(new Painter());
    painter->release();
    Image* init = painter->getInitImageIcon("no_such_picture.png");
    ASSERT_NE(init, nullptr);
    EXPECT_TRUE(init->isEmpty());
    EXPECT_EQ(painter->getInitImageIcon("no_such_picture.png"), init) << "cached by name";
    painter->setInitImage(init);
    painter->setDrawImage(painter->getDrawImageIcon("also_missing.png"));
    painter->setRadius(40);
    painter->paint(DRAW_COPY, {circleAt(5, 5, 40)});
    EXPECT_FALSE(painter->isTextureDirty());
}

TEST_F(PixelOperationsTest, FastLoopsMatchThePlainPerPixelRules) {
    platform::Random48 random(7);
    for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
        for (bool withRange : {false, true}) {
            RefPtr<Image> a = noiseImage(97, 61, random);
            RefPtr<Image> b(Image::create());
            b->initWithRawData(a->getData(), a->getDataLen(), a->getWidth(), a->getHeight());
            RefPtr<Image> draw = noiseImage(97, 61, random), range = noiseImage(97, 61, random);
            for (size_t i = 3; i < range->getDataLen(); i += 8) range->getData()[i] = 0;
            std::vector<DrawRect> stamps;
            for (int i = 0; i < 40; ++i) {
                int x = random.nextMod(140) - 20, y = random.nextMod(100) - 20, r = 12;
                bool circle = random.nextMod(2) == 0;
                stamps.push_back(circle ? circleAt(x, y, r)
                                        : DrawRect{x - r, x + r, y - 5, y + 5, x, y, false});
            }
            RefPtr<Painter> painter(new Painter());
            painter->release();
            painter->setInitImage(a.get());
            painter->setDrawImage(draw.get());
            painter->setRangeImage(withRange ? range.get() : nullptr);
            painter->setRadius(12);
            painter->paint(type, stamps);
            referencePaint(type, b.get(), draw.get(), withRange ? range.get() : nullptr, 12, stamps);
            ASSERT_EQ(0, std::memcmp(a->getData(), b->getData(), a->getDataLen()))
                << "type " << type << (withRange ? " with range" : "");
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
    painter->setTargetSprite(sprite.get());
    for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
        SCOPED_TRACE(type);
        painter->paint(type, {circleAt(10, 10, 3), circleAt(20, 25, 3)});
        painter->addSpriteTexture();
        const platform::Texture* shown = sprite->getTexture();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->getPixels().size(), init->getDataLen());
        EXPECT_TRUE(std::equal(shown->getPixels().begin(), shown->getPixels().end(), init->getData()));
        if (type == DRAW_COPY) continue;  // the first refresh makes the texture whole
        // Pixels x 8..12 and 18..22, y 8..12 and 23..27: texture rows 32 - y.
        EXPECT_EQ(shown->getChangedColumnsBegin(), 8);
        EXPECT_EQ(shown->getChangedColumnsEnd(), 23);
        EXPECT_EQ(shown->getChangedRowsBegin(), 5);
        EXPECT_EQ(shown->getChangedRowsEnd(), 25);
    }
}
