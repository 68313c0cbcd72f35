/*
 * Draws nodes into render textures and checks the result by reading it back as an image, showing
 * it in a window or saving it to a file. The fixture puts a 64 × 48 offscreen renderer on the
 * Director, and a test draws between begin and end and reads afterwards. Scene positions count y
 * up from the bottom while images store the top row first, so scene row y is image row height − 1
 * − y. Captured log lines tell whether a call was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TestScratch.h"
#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"

using namespace platform;
using pixeltest::pixelAt;
using pixeltest::Rgba;

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kNone{0, 0, 0, 0};

// A sprite of w × h pixels of one colour.
Sprite* solid(int w, int h, Rgba c) {
    // The image, texture and sprite are held by the autorelease pool alone, so a sprite needs a
    // parent or a RefPtr to outlast the next drain.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        pixels.insert(pixels.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
    }
    Image* image = Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), w, h);
    return Sprite::createWithTexture(Texture::createWithImage(image, Texture::CpuCopy::Release));
}

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        Director::getInstance().setRenderer(renderer.get());
    }
    // The Director is reset while its renderer is still set, and the renderer itself is destroyed
    // later, with the fixture.
    void TearDown() override {
        Director::getInstance().reset();
        Director::getInstance().setRenderer(nullptr);
    }

    // The texture's content, top row first.
    RefPtr<Image> contentOf(RenderTexture* texture) {
        RefPtr<Image> image(texture->newImage());
        // An EXPECT, because fatal assertions compile only in functions that return void.
        EXPECT_TRUE(image);
        return image;
    }

    std::unique_ptr<PixmanRenderer> renderer = PixmanRenderer::createOffscreen(64, 48);
    // Declared after the renderer, so the capture starts once that has been created and the exact
    // line counts below cover the test's own calls.
    testscratch::LogCapture logs;
    testscratch::ScratchDir dir{"render-texture-test"};
};

}  // namespace

TEST_F(RenderTextureTest, DrawsNodesWithTheirOwnTransformsFromItsLowerLeftCorner) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 8));
    RefPtr<Node> parent(Node::create());
    parent->setPosition(8, 0);
    Sprite* square = solid(4, 4, kRed);
    square->setPosition(2, 2);  // centre: covers 0..3 × 0..3 of the parent, so 8..11 × 0..3 here
    parent->addChild(square);

    target->begin();
    // Between begin and end the renderer draws into the texture, and its target size follows; end
    // must bring the window's 64 × 48 back.
    EXPECT_EQ(renderer->getTargetSize(), Size(16, 8));
    target->drawNode(parent.get());
    target->end();
    EXPECT_EQ(renderer->getTargetSize(), Size(64, 48));

    RefPtr<Image> image = contentOf(target.get());
    ASSERT_EQ(image->getWidth(), 16);
    ASSERT_EQ(image->getHeight(), 8);
    // The square's scene rows 0 to 3 are image rows 7 to 4 in this 8-row picture; row 3 and
    // columns 7 and 12 lie just outside it.
    EXPECT_EQ(pixelAt(*image, 8, 7), kRed);  // bottom row
    EXPECT_EQ(pixelAt(*image, 11, 4), kRed);
    EXPECT_EQ(pixelAt(*image, 8, 3), kNone);
    EXPECT_EQ(pixelAt(*image, 7, 7), kNone);
    EXPECT_EQ(pixelAt(*image, 12, 7), kNone);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(RenderTextureTest, EachBeginClearsWhatWasDrawnBefore) {
    RefPtr<RenderTexture> target(RenderTexture::create(4, 4));
    target->beginWithClear(Color4B{0, 0, 255, 255});
    target->end();
    EXPECT_EQ(pixelAt(*contentOf(target.get()), 3, 3), kBlue);
    // An empty begin and end is enough to wipe the blue: begin clears to transparent even when
    // nothing is drawn.
    target->begin();
    target->end();
    EXPECT_EQ(pixelAt(*contentOf(target.get()), 3, 3), kNone);
}

TEST_F(RenderTextureTest, ShowsItsPictureCentredOnItsPosition) {
    RefPtr<RenderTexture> target(RenderTexture::create(8, 4));
    target->beginWithClear(Color4B{255, 0, 0, 255});
    target->end();
    EXPECT_EQ(target->getSprite()->getContentSize(), Size(8, 4));
    target->setPosition(32, 24);  // covers 28..35 × 22..25

    renderer->beginFrame(Color4B{0, 0, 0, 255});
    // Visited directly, without a scene, so its own position alone decides where it lands.
    target->visit(*renderer, VisitState());
    renderer->endFrame();
    RefPtr<Image> window(Image::create());
    ASSERT_TRUE(renderer->readWindow(window.get()));
    auto at = [&](int x, int y) { return pixeltest::worldPixelAt(*window, x, y); };
    EXPECT_EQ(at(28, 22), kRed);
    EXPECT_EQ(at(35, 25), kRed);
    // One pixel left of the picture and, in the next check, one row above it: an off-by-one in the
    // centring would show here.
    EXPECT_EQ(at(27, 22), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(28, 26), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, InsideTheTreeItDrawsItShowsItsPreviousPicture) {
    // The curtain: a full-window render texture, already part of the scene it photographs,
    // drawn over everything else there.
    RefPtr<Scene> scene(Scene::create());
    Sprite* square = solid(4, 4, kRed);
    square->setPosition(2, 2);
    scene->addChild(square);
    RenderTexture* curtain = RenderTexture::create(64, 48);
    curtain->setPosition(32, 24);
    // Added after the square with the same z, so the curtain is drawn over it.
    scene->addChild(curtain);

    curtain->beginWithClear(Color4B{0, 0, 255, 255});
    curtain->drawNode(scene.get());  // its previous picture is still transparent
    curtain->end();
    RefPtr<Image> first = contentOf(curtain);
    // Image row 47 is scene row 0, inside the square; (40, 20) in the next check is far from it
    // and shows the clear colour.
    EXPECT_EQ(pixelAt(*first, 0, 47), kRed);
    EXPECT_EQ(pixelAt(*first, 40, 20), kBlue);

    curtain->beginWithClear(Color4B{0, 255, 0, 255});
    curtain->drawNode(scene.get());  // now the first photograph covers the whole picture
    curtain->end();
    RefPtr<Image> second = contentOf(curtain);
    EXPECT_EQ(pixelAt(*second, 0, 47), kRed);
    // Blue comes from the first photograph. If the curtain were left out of its own drawing, the
    // new green clear would show here instead.
    EXPECT_EQ(pixelAt(*second, 40, 20), kBlue);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(RenderTextureTest, SavesOnlyAfterTheNextFrameAndKeepsItselfAliveUntilThen) {
    for (const std::string name : {"photo.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        std::string path = dir.file(name);
        {
            // Held by a plain pointer on purpose of the case: after the drain below, the pending
            // save is all that can keep it alive.
            RenderTexture* shot = RenderTexture::create(8, 8);
            shot->beginWithClear(Color4B{255, 0, 0, 255});
            shot->end();
            // True means the save was accepted; the file itself appears during the tick.
            ASSERT_TRUE(shot->saveToFile(path));
        }
        AutoreleasePool::getInstance().drain();  // nobody else holds the render texture now
        EXPECT_FALSE(std::filesystem::exists(path));
        Director::getInstance().tick(1.0f / 60);
        RefPtr<Image> saved(Image::create());
        ASSERT_TRUE(saved->initWithImageFile(path));
        EXPECT_EQ(saved->getWidth(), 8);
        Rgba corner = pixelAt(*saved, 7, 7);
        // Loose bounds, because JPEG is lossy and does not return pure red exactly.
        EXPECT_GT(corner.r, 240);
        EXPECT_LT(corner.g + corner.b, 20);
    }
    auto names = dir.entries();
    // Directory entries come in no fixed order. Comparing the whole list also catches any extra
    // file left beside the two photos.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"photo.jpg", "photo.png"}));
}

TEST_F(RenderTextureTest, RefusesUnknownFileKindsAndWorksWithoutARendererOnlyByLogging) {
    RefPtr<RenderTexture> target(RenderTexture::create(4, 4));
    EXPECT_FALSE(target->saveToFile(dir.file("photo.gif")));
    EXPECT_EQ(logs.lines.size(), 1u);

    // The target was made while a renderer was set, so what follows tests losing it later.
    Director::getInstance().setRenderer(nullptr);
    target->begin();
    EXPECT_FALSE(target->isDrawing());
    target->drawNode(solid(2, 2, kRed));
    target->end();
    EXPECT_EQ(target->newImage(), nullptr);
    EXPECT_EQ(target->readImage(), nullptr);
    EXPECT_FALSE(target->saveToFile(dir.file("photo.png")));
    // The refused file kind logged one line; the six drawing, reading and saving calls made
    // without a renderer add four more.
    EXPECT_EQ(logs.lines.size(), 5u);
    // Comes after the count, so a line logged for the zero width does not disturb it.
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
}

// A photo taken again and again: one image and one buffer, each read showing the latest drawing.
TEST_F(RenderTextureTest, ReadingAgainReusesItsImageAndShowsTheNewDrawing) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 8));
    Image* last = nullptr;
    const uint8_t* bytes = nullptr;
    // Each colour differs from the one before, so a read that returned stale pixels would fail.
    for (Rgba colour : {kRed, kBlue, kRed}) {
        Sprite* fill = solid(16, 8, colour);
        // The centre of a 16 × 8 target, so the fill covers all of it.
        fill->setPosition(8, 4);
        target->begin();
        target->drawNode(fill);
        target->end();
        Image* image = target->readImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(pixelAt(*image, 3, 5), colour);
        EXPECT_EQ(pixelAt(*image, 15, 0), colour);
        // The first pass has nothing to compare with. From the second on, the same image and the
        // same bytes must come back, which means a read overwrites the previous one: a caller that
        // needs the older picture must copy it first.
        if (last) {
            EXPECT_EQ(image, last);
            EXPECT_EQ(image->getData(), bytes) << "the same buffer";
        }
        last = image;
        bytes = image->getData();
    }
    EXPECT_EQ(last->getWidth(), 16);
    EXPECT_EQ(last->getHeight(), 8);
}
