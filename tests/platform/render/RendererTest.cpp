#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/image/Texture.h"
#include "platform/render/DrawTestSupport.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/render/SdlRenderer.h"

using namespace platform;
using pixeltest::Rgba;
using namespace drawtest;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr Color4B kBlack{0, 0, 0, 255};

// Every case runs on pixman's frame in memory, on SDL's offscreen surface and in a (hidden)
// SDL window, which draws through a frame texture of its own: software under the dummy video
// driver, GPU on a real display.
enum class Output { Pixman, SdlOffscreen, SdlWindow };

std::string nameOf(Output output) {
    switch (output) {
        case Output::Pixman:
            return "Pixman";
        case Output::SdlOffscreen:
            return "SdlOffscreen";
        case Output::SdlWindow:
            break;
    }
    return "SdlWindow";
}

class RendererTest : public ::testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        if (GetParam() == Output::Pixman) {
            renderer = PixmanRenderer::createOffscreen(kWidth, kHeight);
        } else if (GetParam() == Output::SdlOffscreen) {
            renderer = SdlRenderer::createOffscreen(kWidth, kHeight);
        } else {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
            sdlWindow = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
            ASSERT_NE(sdlWindow, nullptr) << SDL_GetError();
            renderer = SdlRenderer::createForWindow(sdlWindow);
        }
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->getTargetSize(), Size(kWidth, kHeight));
        renderer->beginFrame(kBlack);
    }
    void TearDown() override {
        renderer.reset();
        if (sdlWindow) {
            SDL_DestroyWindow(sdlWindow);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        AutoreleasePool::getInstance().drain();
    }

    // The window's pixel at world (x, y): y counts up from the bottom row.
    Rgba at(int x, int y) {
        if (!shown) {
            renderer->endFrame();
            shown = Image::create();
            EXPECT_TRUE(renderer->readWindow(shown.get()));
        }
        return pixeltest::worldPixelAt(*shown, x, y);
    }

    SDL_Window* sdlWindow = nullptr;
    std::unique_ptr<Renderer> renderer;
    RefPtr<Image> shown;
    testscratch::LogCapture logs;
};

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 255};

}  // namespace

TEST_P(RendererTest, FlatQuadLandsOnItsPixelsWithYUp) {
    renderer->draw(box(10, 5, 20, 10, Color4B{255, 0, 0, 255}));
    EXPECT_EQ(renderer->getTargetSize(), Size(kWidth, kHeight));
    // Columns 10..29 and rows 5..14 counted from the bottom.
    EXPECT_EQ(at(10, 5), kRed);
    EXPECT_EQ(at(29, 14), kRed);
    EXPECT_EQ(at(9, 10), kClear);
    EXPECT_EQ(at(30, 10), kClear);
    EXPECT_EQ(at(20, 4), kClear);
    EXPECT_EQ(at(20, 15), kClear);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_P(RendererTest, TextureShowsItsTopRowAtTheTop) {
    RefPtr<Texture> texture = quadrants();
    renderer->draw(box(0, 0, 20, 20, Color4B{}, texture.get()));
    // Sampled near the corners: smooth filtering blends the texels near the middle.
    EXPECT_EQ(at(2, 17), kRed);
    EXPECT_EQ(at(17, 17), kGreen);
    EXPECT_EQ(at(2, 2), kBlue);
    EXPECT_EQ(at(17, 2), kWhite);
}

TEST_P(RendererTest, MirroredAndTurnedPicturesFollowTheirCorners) {
    // As flipped or turned sprites draw themselves: the corners trade places, the picture follows.
    struct Case {
        const char* name;
        std::array<int, 4> corners;  // which unflipped corner each one takes
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"flipped x", {1, 0, 3, 2}, kGreen, kRed, kWhite, kBlue},
        {"flipped y", {2, 3, 0, 1}, kBlue, kWhite, kRed, kGreen},
        {"both", {3, 2, 1, 0}, kWhite, kBlue, kGreen, kRed},
        {"quarter turn clockwise", {2, 0, 3, 1}, kBlue, kRed, kWhite, kGreen},
    };
    RefPtr<Texture> texture = quadrants();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->beginFrame(kBlack);
        shown.reset();
        DrawCommand plain = box(0, 0, 20, 20, Color4B{}, texture.get());
        DrawCommand flipped = plain;
        for (int i = 0; i < 4; ++i) flipped.corners[i] = plain.corners[c.corners[i]];
        renderer->draw(flipped);
        EXPECT_EQ(at(2, 17), c.topLeft);
        EXPECT_EQ(at(17, 17), c.topRight);
        EXPECT_EQ(at(2, 2), c.bottomLeft);
        EXPECT_EQ(at(17, 2), c.bottomRight);
    }
}

TEST_P(RendererTest, TextureRectPicksPartOfThePicture) {
    RefPtr<Texture> texture = quadrants();
    DrawCommand rightColumn = box(0, 0, 20, 20, Color4B{}, texture.get());
    rightColumn.textureRect = Rect(1, 0, 1, 2);
    renderer->draw(rightColumn);
    // Right of the middle: a smooth filter blends in the left column near the part's left edge.
    EXPECT_EQ(at(12, 17), kGreen);
    EXPECT_EQ(at(17, 2), kWhite);
}

TEST_P(RendererTest, RotatedQuadIsDrawnExactly) {
    // A 40 × 6 bar centred on (32, 24), turned a quarter clockwise: it stands upright.
    AffineTransform upright = AffineTransform::translation(32, 24)
                                  .concat(AffineTransform::rotationClockwise(90))
                                  .concat(AffineTransform::scaling(40, 6))
                                  .concat(AffineTransform::translation(-0.5f, -0.5f));
    renderer->draw(quad(upright, Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(32, 24 + 17), kBlue);
    EXPECT_EQ(at(32, 24 - 17), kBlue);
    EXPECT_EQ(at(32 + 10, 24), kClear);
    EXPECT_EQ(at(32 - 10, 24), kClear);
}

TEST_P(RendererTest, SkewedQuadFollowsItsCorners) {
    // A parallelogram leaning right: its top edge starts 20 px right of its bottom edge.
    AffineTransform skew{30, 0, 20, 20, 4, 4};
    renderer->draw(quad(skew, Color4B{0, 255, 0, 255}));
    EXPECT_EQ(at(8, 6), kGreen);    // bottom-left, inside
    EXPECT_EQ(at(8, 20), kClear);   // above the bottom-left corner lies outside
    EXPECT_EQ(at(50, 22), kGreen);  // top-right
    EXPECT_EQ(at(50, 6), kClear);
}

TEST_P(RendererTest, ColourMultipliesTheTextureAndAlphaBlendsOver) {
    RefPtr<Texture> texture = quadrants();
    renderer->draw(box(0, 0, 20, 20, Color4B{255, 0, 0, 255}, texture.get()));  // tinted red
    renderer->draw(box(30, 0, 20, 20, Color4B{0, 0, 255, 255}));
    renderer->draw(box(30, 0, 20, 20, Color4B{255, 0, 0, 128}));  // half red over blue
    EXPECT_EQ(at(17, 2), kRed);                                   // white × red
    EXPECT_EQ(at(17, 17), kClear);                                // green × red
    expectNear(at(40, 10), Rgba{128, 0, 127, 255});
}

TEST_P(RendererTest, AdditiveBlendAddsColours) {
    renderer->draw(box(0, 0, 20, 20, Color4B{200, 0, 0, 255}));
    DrawCommand add = box(0, 0, 20, 20, Color4B{100, 255, 0, 255});
    add.blend = BlendMode::Additive;
    renderer->draw(add);
    DrawCommand faint = box(30, 0, 20, 20, Color4B{0, 200, 0, 128});  // alpha scales what is added
    faint.blend = BlendMode::Additive;
    renderer->draw(faint);
    EXPECT_EQ(at(10, 10), (Rgba{255, 255, 0, 255}));
    expectNear(at(40, 10), Rgba{0, 100, 0, 255});
}

TEST_P(RendererTest, ClipsNestAndIntersect) {
    renderer->pushClip(Rect(0, 0, 32, 48));    // left half
    renderer->pushClip(Rect(16, 24, 48, 24));  // top right quarter: together, 16..31 × 24..47
    renderer->draw(box(0, 0, kWidth, kHeight, Color4B{255, 0, 0, 255}));
    renderer->popClip();
    renderer->draw(box(0, 0, 8, 8, Color4B{0, 255, 0, 255}));   // inside the left half
    renderer->draw(box(40, 0, 8, 8, Color4B{0, 255, 0, 255}));  // outside it
    renderer->popClip();
    renderer->draw(box(56, 40, 8, 8, Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(16, 24), kRed);
    EXPECT_EQ(at(31, 47), kRed);
    EXPECT_EQ(at(15, 30), kClear);
    EXPECT_EQ(at(32, 30), kClear);
    EXPECT_EQ(at(20, 23), kClear);
    EXPECT_EQ(at(4, 4), kGreen);
    EXPECT_EQ(at(44, 4), kClear);
    EXPECT_EQ(at(60, 44), kBlue);
}

TEST_P(RendererTest, ThinClipOfAStretchedPictureStillShowsIt) {
    // Less than one source pixel of a 2 × 2 picture stretched over the window.
    RefPtr<Texture> texture = quadrants();
    renderer->pushClip(Rect(10, 0, 3, kHeight));
    renderer->draw(box(0, 0, kWidth, kHeight, Color4B{}, texture.get()));
    renderer->popClip();
    EXPECT_EQ(at(10, 40), kRed);
    EXPECT_EQ(at(12, 5), kBlue);
    EXPECT_EQ(at(9, 40), kClear);
    EXPECT_EQ(at(13, 40), kClear);
}

TEST_P(RendererTest, DisjointClipsDrawNothing) {
    renderer->pushClip(Rect(0, 0, 10, 10));
    renderer->pushClip(Rect(20, 20, 10, 10));
    renderer->draw(box(0, 0, kWidth, kHeight, Color4B{255, 0, 0, 255}));
    renderer->popClip();
    renderer->popClip();
    EXPECT_EQ(at(5, 5), kClear);
    EXPECT_EQ(at(25, 25), kClear);
}

TEST_P(RendererTest, RenderTargetTakesDrawsInItsOwnPixels) {
    RefPtr<Texture> target(Texture::createRenderTarget(16, 8));
    renderer->pushClip(Rect(0, 0, 1, 1));  // the window's clip does not reach into the target
    renderer->pushTarget(target.get(), true, Color4B{0, 0, 0, 0});
    EXPECT_EQ(renderer->getTargetSize(), Size(16, 8));
    renderer->draw(box(0, 4, 8, 4, Color4B{255, 0, 0, 255}));  // its top-left quarter
    renderer->popTarget();
    renderer->popClip();
    EXPECT_EQ(renderer->getTargetSize(), Size(kWidth, kHeight));

    RefPtr<Image> content(Image::create());
    ASSERT_TRUE(renderer->readTarget(target.get(), content.get()));
    ASSERT_EQ(content->getWidth(), 16);
    ASSERT_EQ(content->getHeight(), 8);
    EXPECT_EQ(pixeltest::pixelAt(*content, 0, 0), kRed);  // top row first
    EXPECT_EQ(pixeltest::pixelAt(*content, 7, 3), kRed);
    EXPECT_EQ(pixeltest::pixelAt(*content, 8, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixeltest::pixelAt(*content, 0, 4), (Rgba{0, 0, 0, 0}));

    // Shown in the window like any texture; the transparent part lets black through.
    renderer->draw(box(0, 0, 32, 16, Color4B{}, target.get()));
    EXPECT_EQ(at(2, 14), kRed);
    EXPECT_EQ(at(20, 14), kClear);
    EXPECT_EQ(at(40, 40), kClear);
}

TEST_P(RendererTest, HalfTransparentTargetBlendsLikeThePictureItHolds) {
    RefPtr<Texture> target(Texture::createRenderTarget(8, 8));
    auto fillTarget = [&](Color4B color) {
        renderer->pushTarget(target.get(), true, Color4B{0, 0, 0, 0});
        renderer->draw(box(0, 0, 8, 8, color));
        renderer->popTarget();
    };
    renderer->draw(box(0, 0, kWidth, kHeight, Color4B{0, 0, 255, 255}));
    fillTarget(Color4B{255, 0, 0, 128});
    renderer->draw(box(0, 0, 8, 8, Color4B{}, target.get()));
    fillTarget(Color4B{0, 255, 0, 255});  // drawn again: the window shows the new content
    renderer->draw(box(10, 0, 8, 8, Color4B{}, target.get()));
    expectNear(at(4, 4), Rgba{128, 0, 127, 255});  // as half red straight onto blue
    EXPECT_EQ(at(4, 4).a, 255);                    // the window itself is opaque
    EXPECT_EQ(at(14, 4), kGreen);
}

TEST_P(RendererTest, NestedTargetsRestoreTheOuterOne) {
    RefPtr<Texture> outer(Texture::createRenderTarget(8, 8));
    RefPtr<Texture> inner(Texture::createRenderTarget(4, 4));
    renderer->pushTarget(outer.get(), true, Color4B{0, 0, 255, 255});
    renderer->pushTarget(inner.get(), true, Color4B{0, 255, 0, 255});
    renderer->popTarget();
    renderer->draw(box(0, 0, 4, 4, Color4B{255, 0, 0, 255}));  // goes to the outer target
    renderer->draw(box(4, 4, 4, 4, Color4B{}, outer.get()));   // itself: skipped
    renderer->popTarget();

    RefPtr<Image> outerPixels(Image::create());
    RefPtr<Image> innerPixels(Image::create());
    ASSERT_TRUE(renderer->readTarget(outer.get(), outerPixels.get()));
    ASSERT_TRUE(renderer->readTarget(inner.get(), innerPixels.get()));
    EXPECT_EQ(pixeltest::pixelAt(*outerPixels, 0, 7), kRed);
    EXPECT_EQ(pixeltest::pixelAt(*outerPixels, 7, 0), kBlue);
    EXPECT_EQ(pixeltest::pixelAt(*innerPixels, 0, 0), kGreen);
    EXPECT_EQ(at(0, 0), kClear);  // the window saw none of it
}

TEST_P(RendererTest, TargetsReadBackWithStraightAlpha) {
    RefPtr<Texture> target(Texture::createRenderTarget(4, 2));
    renderer->pushTarget(target.get(), true, Color4B{100, 50, 0, 128});
    renderer->draw(box(0, 0, 2, 2, Color4B{255, 0, 0, 128}));  // half red over nothing
    renderer->popTarget();
    RefPtr<Image> content(Image::create());
    ASSERT_TRUE(renderer->readTarget(target.get(), content.get()));
    expectNear(pixeltest::pixelAt(*content, 3, 0), Rgba{100, 50, 0, 128});
    // Half red over half brown: alpha 128 + 128 × 127/255, colour weighted accordingly.
    expectNear(pixeltest::pixelAt(*content, 0, 0), Rgba{206, 17, 0, 192}, 3);
}

TEST_P(RendererTest, UnusedTargetReadsTransparentAndCpuTexturesReadTheirPixels) {
    RefPtr<Texture> target(Texture::createRenderTarget(3, 2));
    RefPtr<Image> content(Image::create());
    ASSERT_TRUE(renderer->readTarget(target.get(), content.get()));
    EXPECT_EQ(pixeltest::pixelAt(*content, 2, 1), (Rgba{0, 0, 0, 0}));
    ASSERT_TRUE(renderer->readTarget(quadrants(Texture::CpuCopy::Keep).get(), content.get()));
    EXPECT_EQ(pixeltest::pixelAt(*content, 1, 0), kGreen);
}

TEST_P(RendererTest, ChangedPixelsAreUploadedAgainBeforeTheNextDraw) {
    RefPtr<Texture> texture = quadrants(Texture::CpuCopy::Keep);
    renderer->draw(box(0, 0, 20, 20, Color4B{}, texture.get()));
    std::vector<uint8_t> painted = texture->getPixels();
    painted[0] = 0;
    painted[2] = 255;  // top-left turns from red to blue
    ASSERT_TRUE(texture->updatePixels(painted.data(), painted.size()));
    renderer->draw(box(30, 0, 20, 20, Color4B{}, texture.get()));
    EXPECT_EQ(at(2, 17), kRed);    // drawn before the change
    EXPECT_EQ(at(32, 17), kBlue);  // drawn after it
}

TEST_P(RendererTest, ARectangleUpdateUploadsThatRectangleOnly) {
    RefPtr<Texture> texture = quadrants(Texture::CpuCopy::Keep);
    renderer->draw(box(0, 0, 20, 20, Color4B{}, texture.get()));
    std::vector<uint8_t> painted = texture->getPixels();
    painted[2] = 255;  // top-left to magenta: outside the rectangle, so never taken
    painted[4 + 1] = 0;
    painted[4] = 255;  // top-right from green to red: inside
    ASSERT_TRUE(texture->updatePixelsInRect(painted.data(), painted.size(), 1, 0, 1, 1));
    renderer->draw(box(30, 0, 20, 20, Color4B{}, texture.get()));
    EXPECT_EQ(at(32, 17), kRed);
    EXPECT_EQ(at(47, 17), kRed);
    EXPECT_EQ(at(47, 2), kWhite);
    // Two rectangles before the next draw: the backend, two versions behind, takes all of it.
    painted[4 * 3 + 1] = 0;
    painted[4 * 3 + 2] = 0;  // bottom-right to red
    ASSERT_TRUE(texture->updatePixelsInRect(painted.data(), painted.size(), 0, 1, 1, 1));
    ASSERT_TRUE(texture->updatePixelsInRect(painted.data(), painted.size(), 1, 1, 1, 1));
    renderer->beginFrame(kBlack);
    shown.reset();
    renderer->draw(box(0, 0, 20, 20, Color4B{}, texture.get()));
    EXPECT_EQ(at(17, 2), kRed);
    EXPECT_EQ(at(2, 2), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Outputs, RendererTest,
                         ::testing::Values(Output::Pixman, Output::SdlOffscreen, Output::SdlWindow),
                         [](const ::testing::TestParamInfo<Output>& info) { return nameOf(info.param); });

namespace {

// Both offscreen backends, made at a chosen size.
using OffscreenFactory = std::unique_ptr<Renderer> (*)(int width, int height);
std::unique_ptr<Renderer> makePixman(int width, int height) {
    return PixmanRenderer::createOffscreen(width, height);
}
std::unique_ptr<Renderer> makeSdl(int width, int height) {
    return SdlRenderer::createOffscreen(width, height);
}

class OffscreenRendererTest : public ::testing::TestWithParam<OffscreenFactory> {};

TEST_P(OffscreenRendererTest, BadSizesAndUnbalancedCallsAreLoggedNotFatal) {
    testscratch::LogCapture logs;
    EXPECT_EQ(GetParam()(0, 10), nullptr);
    auto renderer = GetParam()(8, 8);
    renderer->popClip();
    renderer->popTarget();
    RefPtr<Texture> picture = quadrants();
    renderer->pushTarget(picture.get(), true, kBlack);  // not a target: its draws go nowhere
    renderer->draw(box(0, 0, 8, 8, Color4B{}));
    renderer->popTarget();
    EXPECT_EQ(logs.lines.size(), 4u);
    AutoreleasePool::getInstance().drain();
}

INSTANTIATE_TEST_SUITE_P(Backends, OffscreenRendererTest, ::testing::Values(&makePixman, &makeSdl),
                         [](const ::testing::TestParamInfo<OffscreenFactory>& info) {
                             return info.param == &makePixman ? "Pixman" : "Sdl";
                         });

// The centre pixel of `texture` drawn 1:1 over black by `renderer`.
Rgba drawnCentre(Renderer& renderer, const Texture* texture) {
    renderer.beginFrame(kBlack);
    const float w = static_cast<float>(texture->getPixelsWide()),
                h = static_cast<float>(texture->getPixelsHigh());
    renderer.draw(box(0, 0, w, h, Color4B{}, texture));
    renderer.endFrame();
    RefPtr<Image> shown(Image::create());
    EXPECT_TRUE(renderer.readWindow(shown.get()));
    return pixeltest::worldPixelAt(*shown, texture->getPixelsWide() / 2, texture->getPixelsHigh() / 2);
}

TEST(RendererHandoverTest, ADrawnOnlyPictureMovesBetweenRenderersWithoutItsCpuCopy) {
    // Its pixels live in one backend at a time: pixman gives them back, an SDL texture cannot,
    // and then the picture is decoded again from its file.
    testscratch::LogCapture logs;
    const std::string file = std::string(WEDDING_TEST_DATA) + "/particles/fire.png";
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithImageFile(file));
    RefPtr<Texture> kept(Texture::createWithImage(image.get(), Texture::CpuCopy::Keep));
    RefPtr<Texture> drawnOnly(Texture::createWithImage(image.get(), Texture::CpuCopy::Release));
    RefPtr<Texture> fromMemory = quadrants(Texture::CpuCopy::Release);
    ASSERT_EQ(drawnOnly->getFileName(), file);
    const OffscreenFactory order[] = {&makePixman, &makeSdl, &makeSdl, &makePixman};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        auto renderer = order[i](64, 64);
        expectNear(drawnCentre(*renderer, drawnOnly.get()), drawnCentre(*renderer, kept.get()), 1);
        if (i < 2) {
            EXPECT_EQ(drawnCentre(*renderer, fromMemory.get()), kGreen);  // pixman handed it over
        }
    }
    EXPECT_TRUE(logs.lines.empty());
    // Made from memory and last held by SDL: nothing to read it from again, so it is not drawn.
    auto renderer = makePixman(64, 64);
    EXPECT_EQ(drawnCentre(*renderer, fromMemory.get()), (Rgba{0, 0, 0, 255}));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0].rfind("TEXTURE: cannot hand a texture to another renderer", 0), 0u)
        << logs.lines[0];
    AutoreleasePool::getInstance().drain();
}

}  // namespace
