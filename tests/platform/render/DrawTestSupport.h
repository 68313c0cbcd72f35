#pragma once
// Draw commands and pictures for the renderer tests.

#include <gtest/gtest.h>

#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/image/Texture.h"
#include "platform/render/Renderer.h"

namespace drawtest {

using namespace platform;
using pixeltest::Rgba;

// A quad from transformed unit-square corners: the scene graph's node-to-target transform.
inline DrawCommand quad(const AffineTransform& toTarget, Color4B color, const Texture* texture = nullptr) {
    DrawCommand command;
    command.texture = texture;
    const Vec2 unit[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) command.corners[i] = toTarget.apply(unit[i]);
    if (texture) command.textureRect = Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh());
    command.color = color;
    return command;
}

inline DrawCommand box(float x, float y, float w, float h, Color4B color, const Texture* texture = nullptr) {
    return quad(AffineTransform::translation(x, y).concat(AffineTransform::scaling(w, h)), color, texture);
}

// 2 × 2 picture, top row red and green, bottom row blue and white; drawn only unless the test
// paints on it or reads it back.
inline RefPtr<Texture> quadrants(Texture::CpuCopy copy = Texture::CpuCopy::Release) {
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    RefPtr<Image> image(Image::create());
    image->initWithRawData(pixels, sizeof pixels, 2, 2);
    return RefPtr<Texture>(Texture::createWithImage(image.get(), copy));
}

inline void expectNear(Rgba actual, Rgba expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << actual << " vs " << expected;
}

}  // namespace drawtest
