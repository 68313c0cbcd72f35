/*
 * Writes small pictures into a per-test scratch folder, loads, decodes or saves them through the
 * image classes, and compares pixels, sizes and captured log lines with values worked out by hand.
 * Input files come from SDL_image, from libpng called directly, from stored test data, or from the
 * encoder under test. Most checks pass through a reference-counted image object, while the last
 * test calls the decoder itself to compare its two pixel formats. Failure tests share one pattern:
 * the call returns false or leaves the image empty, and a log line says why, so captured lines
 * must be cleared before each case that counts them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/TestScratch.h"
#include "platform/base/RefPtr.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"
#include "platform/image/PixelTestSupport.h"

using namespace platform;
using pixeltest::pixelAt;
using pixeltest::Rgba;

namespace {

// A 2 × 3 picture written by SDL_image itself: red top row, green middle row,
// half-transparent blue bottom row; the right column is darker.
void writeStripedPng(const std::string& path) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, so the loop below
    // can write single bytes without shifting words.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Rows are stepped by pitch, not by width * 4, because SDL may pad the end of a row.
            uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            // Integer division halves the right column, so 255 becomes 255 / 2 = 127. Alpha is
            // copied undivided, and the bottom row keeps 128 in both columns.
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(rows[y][i] / (x + 1));
            p[3] = rows[y][3];
        }
    }
    // A failed ASSERT returns from this helper alone, and the calling test carries on; its own
    // checks on the loaded image then fail too.
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// Reads the whole file unformatted, so bytes that look like white space survive. A file that
// cannot be opened gives an empty vector.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A PNG of `format` (one of libpng's simplified formats) written by libpng itself.
std::vector<uint8_t> pngOf(png_uint_32 format, int width, int height, const void* pixels,
                           const void* colormap = nullptr, int colormapEntries = 0) {
    // The simplified API needs a zeroed structure with the version filled in before any call;
    // libpng checks the version and reports an error through the message field.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
    png_alloc_size_t size = 0;
    // This libpng macro takes the structure and the size by name and adds the & itself, unlike the
    // real call below. It runs the writer with no output buffer to learn the size. EXPECT is used
    // since ASSERT cannot return from a function with a result.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels, 0, colormap)) << image.message;
    std::vector<uint8_t> bytes(size);
    // The 0 after the size keeps 16-bit input at 16 bits, and the 0 after the pixels means rows
    // are tightly packed. The colour map is ignored unless the format is a colour-mapped one.
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colormap))
        << image.message;
    // The write call stores the number of bytes it really produced in size, so the buffer is cut
    // to match.
    bytes.resize(size);
    return bytes;
}

// An interlaced RGBA PNG (libpng's simplified writer makes none), written by libpng itself.
std::vector<uint8_t> interlacedPng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Output goes to the vector through libpng's io pointer. The callback is a lambda without
    // captures, as it must convert to a plain function pointer, and it appends because libpng
    // delivers the file in many pieces.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // libpng keeps the row pointers rather than the pixels, so both this vector and the caller's
    // buffer must live until png_write_png returns. Each row is width * 4 bytes with no padding.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba.data()) + static_cast<std::size_t>(y) * width * 4;
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Drops the result of the load, so a test using this helper has to look at the image or the log to
// see a failure.
RefPtr<Image> load(const std::string& file) {
    RefPtr<Image> image(Image::create());
    image->initWithImageFile(file);
    return image;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and no
// captured lines.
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

// The root is global state shared with other tests, so it is put back right after the load, before
// anything is checked. The image must report the bare name it was given, not the path it was
// resolved to.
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
    // Opening the stream and letting it close at once creates a file of zero bytes.
    std::ofstream(dir.file("empty.png"));
    for (const std::string name : {"absent.png", "broken.png", "empty.png"}) {
        SCOPED_TRACE(name);
        logs.lines.clear();
        RefPtr<Image> image(Image::create());
        EXPECT_FALSE(image->initWithImageFile(dir.file(name)));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_EQ(image->getWidth(), 0);
        ASSERT_EQ(logs.lines.size(), 1u);
        // rfind with start position 0 can match at the beginning alone, which makes this a "starts
        // with" check. The reason after the prefix is left open, since it differs among the three
        // files.
        EXPECT_EQ(logs.lines[0].rfind("IMAGE: cannot load " + dir.file(name) + ": ", 0), 0u) << logs.lines[0];
    }
}

TEST_F(ImageTest, FailedLoadEmptiesAnImageThatHeldPixels) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    EXPECT_FALSE(image->initWithImageFile(dir.file("absent.png")));
    EXPECT_TRUE(image->isEmpty());
}

// Reloading reads the file again by the name the image remembers, discarding changes made in
// memory. An image made from raw bytes has no such name: reload fails there and must leave the
// existing pixels untouched, unlike a failed load from a file, which empties the image.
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
    // A 2 × 2 picture needs 2 * 2 * 4 = 16 bytes, and 12 are offered.
    EXPECT_FALSE(image->initWithRawData(pixels, sizeof pixels, 2, 2));
    EXPECT_TRUE(image->isEmpty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

// The last argument is a label that stands in the log line where a path would be. The same image
// object is used for both decodes, so the second, cut in half, also shows that a failure clears
// pixels from an earlier success.
TEST_F(ImageTest, DecodesEncodedBytesHeldInMemory) {
    writeStripedPng(dir.file("stripes.png"));
    std::vector<uint8_t> bytes = readBytes(dir.file("stripes.png"));
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithEncodedData(bytes.data(), bytes.size(), "embedded"));
    EXPECT_EQ(pixelAt(*image, 0, 2), (Rgba{0, 0, 255, 128}));

    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(image->initWithEncodedData(bytes.data(), bytes.size(), "embedded"));
    EXPECT_TRUE(image->isEmpty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0].rfind("IMAGE: cannot load embedded: ", 0), 0u);
}

TEST_F(ImageTest, EveryPngColourTypeBecomesStraightRgba8) {
    const uint8_t gray[] = {0, 200};
    const uint8_t grayAlpha[] = {10, 128, 250, 0};
    const uint8_t rgb[] = {1, 2, 3, 250, 251, 252};
    // The values tell keeping the high byte from rounding. Scaled to the nearest, 0xff00 would
    // give 0xfe and 0x00ff would give 0x01, but the expected results are 0xff and 0x00.
    const uint16_t deepRgb[] = {0xabcd, 0x1234, 0xff00, 0x00ff, 0x8080, 0x7f7f};
    // The indices are swapped, so the left pixel takes entry 1 (100, 150, 200, 77) and the right
    // one entry 0. That entry has alpha 0, yet its colour 9, 8, 7 must survive, since straight
    // pixels are not multiplied by alpha.
    const uint8_t indices[] = {1, 0};
    const uint8_t palette[] = {9, 8, 7, 0, 100, 150, 200, 77};  // RGBA entries: palette + tRNS
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        Rgba left, right;
    };
    const Case cases[] = {
        {"gray", pngOf(PNG_FORMAT_GRAY, 2, 1, gray), {0, 0, 0, 255}, {200, 200, 200, 255}},
        {"gray+alpha", pngOf(PNG_FORMAT_GA, 2, 1, grayAlpha), {10, 10, 10, 128}, {250, 250, 250, 0}},
        {"rgb", pngOf(PNG_FORMAT_RGB, 2, 1, rgb), {1, 2, 3, 255}, {250, 251, 252, 255}},
        {"16-bit rgb",
         pngOf(PNG_FORMAT_LINEAR_RGB, 2, 1, deepRgb),
         {0xab, 0x12, 0xff, 255},
         {0x00, 0x80, 0x7f, 255}},
        {"palette",
         pngOf(PNG_FORMAT_RGBA_COLORMAP, 2, 1, indices, palette, 2),
         {100, 150, 200, 77},
         {9, 8, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Image> image(Image::create());
        ASSERT_TRUE(image->initWithEncodedData(c.file.data(), c.file.size(), c.name));
        ASSERT_EQ(image->getWidth(), 2);
        ASSERT_EQ(image->getHeight(), 1);
        EXPECT_EQ(pixelAt(*image, 0, 0), c.left);
        EXPECT_EQ(pixelAt(*image, 1, 0), c.right);
    }
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(ImageTest, FilesThatHungOrExhaustedTheLoaderFailWithOneLine) {
    // A chunk length past the end of the file (the old reader looped for ever), and GIMP files
    // named .png: one declares a picture of many gigabytes, one a picture of no width.
    for (const std::string fault :
         {"bad-chunk-length.png", "huge-xcf-named-as-png.png", "zero-width-xcf-named-as-png.png"}) {
        SCOPED_TRACE(fault);
        logs.lines.clear();
        // Each file is copied to one ordinary name, so the expected log prefix is the same in
        // every round; overwriting has to be allowed from the second round on.
        std::filesystem::copy_file(std::string(WEDDING_TEST_DATA) + "/faults/" + fault, dir.file("logo.png"),
                                   std::filesystem::copy_options::overwrite_existing);
        RefPtr<Image> image(Image::create());
        EXPECT_FALSE(image->initWithImageFile(dir.file("logo.png")));
        EXPECT_TRUE(image->isEmpty());
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(logs.lines[0].rfind("IMAGE: cannot load " + dir.file("logo.png") + ": ", 0), 0u)
            << logs.lines[0];
    }
}

TEST_F(ImageTest, OnlyPngAndJpegAreDecodedToldApartByTheirSignatures) {
    // The surface's contents don't matter here, because the file must be turned away by its
    // leading bytes before pixels are looked at.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SaveBMP(surface, dir.file("bitmap.png").c_str()), 0);
    SDL_FreeSurface(surface);
    EXPECT_TRUE(load(dir.file("bitmap.png"))->isEmpty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("not a PNG or JPEG picture"), std::string::npos) << logs.lines[0];

    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    // The extension picks the encoder when saving. The two renames below then give each file the
    // other's extension, so loading works only if the decoder goes by content.
    ASSERT_TRUE(image->saveToFile(dir.file("photo.jpg")));
    std::filesystem::rename(dir.file("stripes.png"), dir.file("really-a-png.jpg"));
    std::filesystem::rename(dir.file("photo.jpg"), dir.file("really-a-jpeg.png"));
    EXPECT_EQ(pixelAt(*load(dir.file("really-a-png.jpg")), 0, 2), (Rgba{0, 0, 255, 128}));
    // JPEG is lossy, so the height is compared and not exact colours.
    EXPECT_EQ(load(dir.file("really-a-jpeg.png"))->getHeight(), 3);
    // Still the one line from the bitmap: neither misnamed file may log anything.
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(ImageTest, PicturesBeyondTheSizeLimitsAreRefused) {
    struct Case {
        int width, height;
        bool loads;
    };
    // The limit applies to each side by itself and includes 8192. An 8193 × 1 picture is just
    // 32,772 bytes of pixels, so the refusal comes from its side and not from its memory.
    const Case cases[] = {{8192, 1, true}, {8193, 1, false}, {1, 8193, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * 4, 200);
        RefPtr<Image> wide(Image::create());
        // Raw data and saving accept the oversized pictures; the limit shows when the file is
        // decoded. That lets the test make its own input.
        ASSERT_TRUE(wide->initWithRawData(pixels.data(), pixels.size(), c.width, c.height));
        ASSERT_TRUE(wide->saveToFile(dir.file("wide.png")));
        // Cleared after the save, so that the count below covers the load alone.
        logs.lines.clear();
        RefPtr<Image> image = load(dir.file("wide.png"));
        EXPECT_EQ(image->isEmpty(), !c.loads);
        if (c.loads) continue;
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find("too large"), std::string::npos) << logs.lines[0];
    }
}

TEST_F(ImageTest, PicturesCutShortAreRefused) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    ASSERT_TRUE(image->saveToFile(dir.file("photo.jpg")));
    for (const std::string name : {"stripes.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = readBytes(dir.file(name));
        RefPtr<Image> whole(Image::create());
        ASSERT_TRUE(whole->initWithEncodedData(bytes.data(), bytes.size(), name));
        // A PNG ends with a 12-byte IEND chunk, so losing 20 bytes also damages the chunk before
        // it. Nine bytes hold the 8-byte PNG signature and one more; three are too few for it. The
        // subtraction is unsigned, so the files must be longer than 20 bytes.
        for (std::size_t keep : {bytes.size() - 20, bytes.size() / 2, std::size_t(9), std::size_t(3)}) {
            RefPtr<Image> cut(Image::create());
            EXPECT_FALSE(cut->initWithEncodedData(bytes.data(), keep, name)) << keep << " bytes";
            EXPECT_TRUE(cut->isEmpty());
        }
    }
}

TEST_F(ImageTest, SavesPngExactlyAndJpegCloselyLeavingNoTemporaryFile) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    ASSERT_TRUE(image->saveToFile(dir.file("copy.png")));
    // The capitals check that the extension is matched without regard to case.
    ASSERT_TRUE(image->saveToFile(dir.file("copy.JPG")));

    RefPtr<Image> png = load(dir.file("copy.png"));
    EXPECT_EQ(std::vector<uint8_t>(png->getData(), png->getData() + png->getDataLen()),
              std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()));
    RefPtr<Image> jpeg = load(dir.file("copy.JPG"));
    ASSERT_EQ(jpeg->getWidth(), 2);
    EXPECT_EQ(pixelAt(*jpeg, 0, 2).a, 255);  // JPEG has no alpha
    auto names = dir.entries();
    // A folder listing has no promised order, so it is sorted before the comparison. Capitals sort
    // before small letters, which puts copy.JPG first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"copy.JPG", "copy.png", "stripes.png"}));
}

// Three separate refusals, each with one log line: an unsupported extension, an image without
// pixels, and a folder that does not exist and is not created. The listing at the end shows that
// none left a file behind.
TEST_F(ImageTest, SaveRefusesUnknownExtensionsAndEmptyImages) {
    writeStripedPng(dir.file("stripes.png"));
    RefPtr<Image> image = load(dir.file("stripes.png"));
    EXPECT_FALSE(image->saveToFile(dir.file("picture.bmp")));
    EXPECT_FALSE(Image::create()->saveToFile(dir.file("nothing.png")));
    EXPECT_FALSE(image->saveToFile(dir.file("no-such-folder/picture.png")));
    EXPECT_EQ(logs.lines.size(), 3u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"stripes.png"});
}

TEST_F(ImageTest, AFullDiskFailsTheSaveAndLeavesNoFile) {
    std::vector<uint8_t> noise(64 * 64 * 4);
    uint32_t state = 12345;
    for (uint8_t& byte : noise) {
        // A generator with a fixed seed gives the same noise on every run, so the encoded sizes
        // don't vary. The unsigned product wraps at 2^32, and the top byte is taken because the
        // low bits of such a generator repeat after short cycles.
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    RefPtr<Image> image(Image::create());
    ASSERT_TRUE(image->initWithRawData(noise.data(), noise.size(), 64, 64));
    // Stays in force until the end of the test, so any other file written in this scope would be
    // limited too.
    testscratch::FileSizeLimit fullDisk(2000);  // both encodings of the noise are larger
    for (const std::string name : {"photo.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        logs.lines.clear();
        EXPECT_FALSE(image->saveToFile(dir.file(name)));
        ASSERT_EQ(logs.lines.size(), 1u);
        // The full text is compared, so the message must name the step that failed as well as the
        // system's own error text.
        EXPECT_EQ(logs.lines[0], "IMAGE: cannot save " + dir.file(name) + ": write: File too large");
    }
    EXPECT_TRUE(dir.entries().empty());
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
    // The replacement is 1 × 1 and the file on disk 2 × 3, so the width check at the end tells
    // which picture the file holds even if the sizes in bytes were equal.
    other->initWithRawData(pixel, 4, 1, 1);
    EXPECT_FALSE(other->saveToFile(dir.file("photo.png")));
    EXPECT_EQ(std::filesystem::file_size(dir.file("photo.png")), before);
    EXPECT_EQ(load(dir.file("photo.png"))->getWidth(), 2);
}

TEST_F(ImageTest, PremultipliedDecodingIsTheStraightPictureTimesItsAlpha) {
    // Every alpha from 0 to 255 under colours spread over the whole range, interlaced.
    std::vector<uint8_t> ramp;
    // The casts keep the low 8 bits, so colours wrap while alpha runs once through 0 to 255. At i
    // = 128 the pixel is 896 mod 256 = 128, then 127, then 1669 mod 256 = 133, with alpha 128.
    for (int i = 0; i < 256; ++i)
        ramp.insert(ramp.end(), {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i),
                                 static_cast<uint8_t>(i * 13 + 5), static_cast<uint8_t>(i)});
    const uint8_t grayAlpha[] = {10, 128, 250, 0, 77, 255, 3, 1};
    const uint8_t rgb[] = {1, 2, 3, 250, 251, 252};
    const uint8_t indices[] = {1, 0};
    const uint8_t palette[] = {9, 8, 7, 0, 100, 150, 200, 77};
    std::vector<uint8_t> jpeg;
    std::string reason;
    // The encoder takes RGBA rows, but JPEG stores no alpha, so this case covers a fully opaque
    // picture made from the same ramp.
    ASSERT_TRUE(ImageEncoder::encodeJpeg(ramp.data(), 16, 16, jpeg, reason)) << reason;
    const std::vector<uint8_t> fire = readBytes(std::string(WEDDING_TEST_DATA) + "/particles/fire.png");
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    const Case cases[] = {
        {"interlaced ramp of every alpha", interlacedPng(16, 16, ramp)},
        {"gray+alpha", pngOf(PNG_FORMAT_GA, 2, 2, grayAlpha)},
        {"rgb", pngOf(PNG_FORMAT_RGB, 2, 1, rgb)},
        {"palette with transparency", pngOf(PNG_FORMAT_RGBA_COLORMAP, 2, 1, indices, palette, 2)},
        {"a real particle picture", fire},
        {"jpeg", jpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both decodes start from the same bytes, and the straight result serves as the reference.
        // An error shared by both formats would pass here; the colour-type test above compares
        // straight pixels with fixed values.
        DecodedImage straight, premultiplied;
        ASSERT_TRUE(
            ImageDecoder::decode(c.file.data(), c.file.size(), PixelFormat::StraightRgba8, straight, reason));
        ASSERT_TRUE(ImageDecoder::decode(c.file.data(), c.file.size(), PixelFormat::PremultipliedArgb32,
                                         premultiplied, reason));
        EXPECT_EQ(premultiplied.format, PixelFormat::PremultipliedArgb32);
        ASSERT_EQ(premultiplied.width, straight.width);
        ASSERT_EQ(premultiplied.height, straight.height);
        // Checked before the loop, which walks both buffers with one index and would otherwise run
        // past the shorter one.
        ASSERT_EQ(premultiplied.pixels.size(), straight.pixels.size());
        bool opaque = true;
        int wrong = 0;
        for (std::size_t i = 0; i < straight.pixels.size(); i += 4) {
            const uint8_t* p = straight.pixels.data() + i;
            // Stays true only if every pixel has alpha 255, which is what the decoder's opaque
            // flag must report for both formats.
            opaque &= p[3] == 255;
            // Colour × alpha / 255 to the nearest (never half-way, as 255 is odd); A in the top byte
            // of a word in the machine's byte order.
            auto times = [&](int v) { return static_cast<uint32_t>(std::lround(v * p[3] / 255.0)); };
            // The ramp pixel 128, 127, 133 with alpha 128 gives 64.25, 63.75 and 66.76, rounded to
            // 64, 64 and 67, so the word is 0x80404043.
            const uint32_t expected =
                (uint32_t{p[3]} << 24) | (times(p[0]) << 16) | (times(p[1]) << 8) | times(p[2]);
            uint32_t word = 0;
            // Copied rather than read through a cast pointer, which avoids alignment and aliasing
            // trouble and gives the word in the machine's own byte order.
            std::memcpy(&word, premultiplied.pixels.data() + i, 4);
            // The right side runs only on a mismatch, so wrong counts every bad pixel while just
            // the first three are printed.
            if (word != expected && wrong++ < 3)
                ADD_FAILURE() << "pixel " << i / 4 << ": " << std::hex << word << " not " << expected;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(straight.opaque, opaque);
        EXPECT_EQ(premultiplied.opaque, opaque);
    }
}
