#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TestScratch.h"
#include "platform/base/RefPtr.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"

using namespace platform;
using pixeltest::pixelAt;
using pixeltest::Rgba;

namespace {

// A 2 × 3 picture written by SDL_image itself: red top row, green middle row,
// half-transparent blue bottom row; the right column is darker.
void writeStripedPng(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(rows[y][i] / (x + 1));
            p[3] = rows[y][3];
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

RefPtr<Image> load(const std::string& file) {
    RefPtr<Image> image(Image::create());
    image->initWithImageFile(file);
    return image;
}

class ImageTest : public ::testing::Test {
protected:
    testscratch::ScratchDir dir{"image-test"};
    testscratch::LogCapture logs;
};

}  // namespace

TEST_F(ImageTest, DecodesPngWithTheFirstRowAtTheTop) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    ASSERT_EQ(image->getWidth(), 2);
    ASSERT_EQ(image->getHeight(), 3);
    EXPECT_EQ(image->getDataLen(), 2u * 3u * 4u);
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{127, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 0, 1), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 0, 2), (Rgba{0, 0, 255, 128}));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(ImageTest, DecodesARealParticlePictureWithAlpha) {
    RefPtr<Image> image = load(std::string(WEDDING_TEST_DATA) + "/particles/fire.png");
    ASSERT_EQ(image->getWidth(), 64);
    ASSERT_EQ(image->getHeight(), 64);
    // A soft round sprite: transparent in the corner, visible in the middle.
    EXPECT_EQ(pixelAt(*image, 0, 0).a, 0);
    EXPECT_GT(pixelAt(*image, 32, 32).a, 0);
}

TEST_F(ImageTest, FindsBareNamesUnderTheAssetRoot) {
    writeStripedPng(dir.file("dress7.png"));
    std::string oldRoot = AssetPath::getRoot();
    AssetPath::setRoot(dir.file(""));
    RefPtr<Image> image = load("dress7.png");
    AssetPath::setRoot(oldRoot);
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getFileName(), "dress7.png");
}

TEST_F(ImageTest, MissingOrBrokenFilesGiveAnEmptyImageAndOneLogLine) {
    std::ofstream(dir.file("broken.png")) << "not a picture at all";
    std::ofstream(dir.file("empty.png"));
    for (const std::string name : {"absent.png", "broken.png", "empty.png"}) {
        SCOPED_TRACE(name);
        logs.lines.clear();
        RefPtr<Image> image(Image::create());
        EXPECT_FALSE(image->initWithImageFile(dir.file(name)));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_EQ(image->getWidth(), 0);
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(logs.lines[0].rfind("IMAGE: cannot load " + dir.file(name) + ": ", 0), 0u) << logs.lines[0];
    }
}

TEST_F(ImageTest, FailedLoadEmptiesAnImageThatHeldPixels) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    EXPECT_FALSE(image->initWithImageFile(dir.file("absent.png")));
    EXPECT_TRUE(image->isEmpty());
}

TEST_F(ImageTest, ReloadBringsBackTheFilesPixels) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    image->getData()[0] = 7;  // a painted pixel
    EXPECT_TRUE(image->reload());
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{255, 0, 0, 255}));

    RefPtr<Image> raw(Image::create());
    const uint8_t pixel[4] = {1, 2, 3, 4};
    ASSERT_TRUE(raw->initWithRawData(pixel, 4, 1, 1));
    EXPECT_FALSE(raw->reload());  // nothing to go back to
    EXPECT_EQ(pixelAt(*raw, 0, 0), (Rgba{1, 2, 3, 4}));
}

TEST_F(ImageTest, RawDataShorterThanTheSizeIsRefused) {
    RefPtr<Image> image(Image::create());
    const uint8_t pixels[12] = {};
    EXPECT_FALSE(image->initWithRawData(pixels, sizeof pixels, 2, 2));
    EXPECT_TRUE(image->isEmpty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(ImageTest, DecodesEncodedBytesHeldInMemory) {
    writeStripedPng(dir.file("stripes.png"));
    std::ifstream in(dir.file("stripes.png"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithEncodedData(bytes.data(), bytes.size(), "embedded"));
    EXPECT_EQ(pixelAt(*image, 0, 2), (Rgba{0, 0, 255, 128}));

    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(image->initWithEncodedData(bytes.data(), bytes.size(), "embedded"));
    EXPECT_TRUE(image->isEmpty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0].rfind("IMAGE: cannot load embedded: ", 0), 0u);
}

TEST_F(ImageTest, SavesPngExactlyAndJpegCloselyLeavingNoTemporaryFile) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    ASSERT_TRUE(image->saveToFile(dir.file("copy.png")));
    ASSERT_TRUE(image->saveToFile(dir.file("copy.JPG")));

    RefPtr<Image> png = load(dir.file("copy.png"));
    EXPECT_EQ(std::vector<uint8_t>(png->getData(), png->getData() + png->getDataLen()),
              std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()));
    RefPtr<Image> jpeg = load(dir.file("copy.JPG"));
    ASSERT_EQ(jpeg->getWidth(), 2);
    EXPECT_EQ(pixelAt(*jpeg, 0, 2).a, 255);  // JPEG has no alpha
    auto names = dir.entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"copy.JPG", "copy.png", "stripes.png"}));
}

TEST_F(ImageTest, SaveRefusesUnknownExtensionsAndEmptyImages) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    EXPECT_FALSE(image->saveToFile(dir.file("picture.bmp")));
    EXPECT_FALSE(Image::create()->saveToFile(dir.file("nothing.png")));
    EXPECT_FALSE(image->saveToFile(dir.file("no-such-folder/picture.png")));
    EXPECT_EQ(logs.lines.size(), 3u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"stripes.png"});
}

TEST_F(ImageTest, AFailedSaveLeavesThePreviousFileWhole) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    ASSERT_TRUE(image->saveToFile(dir.file("photo.png")));
    auto before = std::filesystem::file_size(dir.file("photo.png"));
    // Block the temporary name so that the write itself fails.
    std::filesystem::create_directory(dir.file("photo.png.part"));
    RefPtr<Image> other(Image::create());
    const uint8_t pixel[4] = {1, 2, 3, 4};
    other->initWithRawData(pixel, 4, 1, 1);
    EXPECT_FALSE(other->saveToFile(dir.file("photo.png")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("photo.png")), before);
    EXPECT_EQ(load(dir.file("photo.png"))->getWidth(), 2);
}
