/*
 * Draws one small picture through the Pixman renderer and checks when the renderer keeps a
 * resampled copy of it. drawFrames() plays a list of transforms, one per frame, then reports the
 * extra bytes held for the texture and the window's pixels. The bytes tell whether a copy was
 * made, and the pixels tell whether it still looks right. Because the renderer and texture outlive
 * a single drawFrames() call, the first test can build up state over several calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/render/DrawTestSupport.h"
#include "platform/render/PixmanRenderer.h"

using namespace platform;
using drawtest::quad;

namespace {

constexpr int kSize = 64;

// 8 × 8 picture: a smooth ramp with a transparent corner.
RefPtr<Texture> ramp() {
    // Four bytes per pixel. The transparent corner is the three pixels with x + y < 2: (0,0),
    // (1,0) and (0,1).
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.insert(pixels.end(),
                          {uint8_t(30 * x), uint8_t(30 * y), 200, uint8_t(x + y < 2 ? 0 : 255)});
    RefPtr<Image> image(Image::create());
    image->initWithRawData(pixels.data(), pixels.size(), 8, 8);
    return RefPtr<Texture>(Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
}

struct Drawn {
    RefPtr<Image> window;
    std::size_t copyBytes;
};

// Draws the picture once per transform, each in a frame of its own; the last frame's window.
Drawn drawFrames(PixmanRenderer& renderer, Texture* texture, const std::vector<AffineTransform>& frames) {
    for (const AffineTransform& toTarget : frames) {
        renderer.beginFrame(Color4B{0, 0, 0, 255});
        renderer.draw(quad(toTarget, Color4B{255, 255, 255, 255}, texture));
        renderer.endFrame();
    }
    // The bytes are read after the last endFrame(), so they count what the whole run left behind.
    // The helper returns a value, so it has to use EXPECT here: ASSERT works only in functions
    // returning void.
    Drawn drawn{RefPtr<Image>(Image::create()), texture->getBackendExtraBytes()};
    EXPECT_TRUE(renderer.readWindow(drawn.window.get()));
    return drawn;
}

// The scales are the drawn size in pixels: placed(5, 7, 20, 12) gives a picture 20 wide and 12
// high. A negative scale flips it.
AffineTransform placed(float x, float y, float scaleX, float scaleY, float degrees = 0) {
    return AffineTransform::translation(x, y)
        .concat(AffineTransform::rotationClockwise(degrees))
        .concat(AffineTransform::scaling(scaleX, scaleY));
}

}  // namespace

TEST(ScaledCopiesTest, APictureDrawnSteadilyAtAnotherSizeIsDrawnFromOneCopyThatLooksTheSame) {
    auto renderer = PixmanRenderer::createOffscreen(kSize, kSize);
    RefPtr<Texture> picture = ramp();
    // Drawn by its transform the first times, from the copy once steady.
    Drawn first = drawFrames(*renderer, picture.get(), {placed(5, 7, 20, 12)});
    EXPECT_EQ(first.copyBytes, 0u);
    Drawn steady =
        drawFrames(*renderer, picture.get(), std::vector<AffineTransform>(4, placed(5, 7, 20, 12)));
    EXPECT_EQ(steady.copyBytes, 20u * 12 * 4);
    int worst = 0;
    for (std::size_t i = 0; i < first.window->getDataLen(); ++i)
        worst = std::max(worst, std::abs(first.window->getData()[i] - steady.window->getData()[i]));
    EXPECT_LE(worst, 40) << "the copy must show the same picture, within resampling";
    // Shrunk too, and a copy of the new size replaces none of the budget's count wrongly.
    Drawn shrunk = drawFrames(*renderer, picture.get(), std::vector<AffineTransform>(4, placed(9, 9, 5, 6)));
    // 960 bytes for 20 × 12 plus 120 for 5 × 6: the copy of the earlier size is still held beside
    // the new one.
    EXPECT_EQ(shrunk.copyBytes, 20u * 12 * 4 + 5u * 6 * 4);
    AutoreleasePool::getInstance().drain();
}

TEST(ScaledCopiesTest, AnimatedTurnedOrFlippedPicturesKeepTheTransformPath) {
    struct Case {
        const char* name;
        std::vector<AffineTransform> frames;
    };
    const Case cases[] = {
        {"scale animated",
         {placed(5, 5, 16, 16), placed(5, 5, 17, 17), placed(5, 5, 18, 18), placed(5, 5, 19, 19),
          placed(5, 5, 20, 20)}},
        {"turned", std::vector<AffineTransform>(5, placed(30, 30, 16, 16, 30))},
        {"flipped", std::vector<AffineTransform>(5, placed(40, 5, -16, 16))},
    };
    // A fresh renderer and texture for each row, so no row inherits frames from another. Five
    // frames is one more than the four that sufficed for the shrunk copy above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto renderer = PixmanRenderer::createOffscreen(kSize, kSize);
        RefPtr<Texture> picture = ramp();
        EXPECT_EQ(drawFrames(*renderer, picture.get(), c.frames).copyBytes, 0u);
    }
    AutoreleasePool::getInstance().drain();
}
