// Picture sizes read from file headers, without decoding: PNG and JPEG as our encoder
// writes them, a JPEG whose frame comes after a large metadata segment, JPEG markers
// walked as the decoder walks them (fill bytes, stuffed zeros, markers without a length),
// and headers that are cut short, broken or inconsistent.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/PictureSize.h"

using platform::PictureSize;

namespace {

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 5 x 3 picture written as `name` (PNG or JPEG by its extension); its bytes.
std::vector<uint8_t> written(const testscratch::ScratchDir& dir, const std::string& name) {
    platform::RefPtr<platform::Image> image(platform::Image::create());
    const std::vector<uint8_t> pixels(5 * 3 * 4, 200);
    image->initWithRawData(pixels.data(), pixels.size(), 5, 3);
    EXPECT_TRUE(image->saveToFile(dir.file(name)));
    return readBytes(dir.file(name));
}

std::optional<std::pair<int, int>> sizeOf(const std::vector<uint8_t>& bytes) {
    auto size = PictureSize::read(bytes.data(), bytes.size());
    if (!size) return std::nullopt;
    return std::make_pair(size->width, size->height);
}

std::optional<std::pair<int, int>> decodedSizeOf(const std::vector<uint8_t>& bytes) {
    platform::DecodedImage image;
    std::string reason;
    if (!platform::ImageDecoder::decode(bytes.data(), bytes.size(), platform::PixelFormat::StraightRgba8,
                                        image, reason))
        return std::nullopt;
    return std::make_pair(image.width, image.height);
}

std::vector<uint8_t> inserted(std::vector<uint8_t> bytes, std::size_t at, const std::vector<uint8_t>& more) {
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
    return bytes;
}

// The PNG's IHDR chunk with `change` made to its 13 bytes of data and its CRC made right again.
std::vector<uint8_t> withHeader(std::vector<uint8_t> png, void (*change)(uint8_t* fields)) {
    change(png.data() + 16);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

}  // namespace

TEST(PictureSizeTest, ReadsPngAndJpegHeaders) {
    testscratch::ScratchDir dir{"picture-size"};
    const std::vector<uint8_t> png = written(dir, "a.png");
    std::vector<uint8_t> jpeg = written(dir, "a.jpg");
    EXPECT_EQ(sizeOf(png), std::make_pair(5, 3));
    EXPECT_EQ(sizeOf(jpeg), std::make_pair(5, 3));
    auto fromFile = PictureSize::readFile(dir.file("a.jpg"));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->width, 5);
    EXPECT_EQ(fromFile->height, 3);
    EXPECT_FALSE(PictureSize::readFile(dir.file("missing.png")));

    // A camera's metadata (an APP1 segment of 20000 bytes) before the frame is stepped over.
    std::vector<uint8_t> app1 = {0xFF, 0xE1, 0x4E, 0x20};
    app1.resize(2 + 20000, 0x45);
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    EXPECT_EQ(sizeOf(jpeg), std::make_pair(5, 3));
}

TEST(PictureSizeTest, CutOrBrokenHeadersGiveNone) {
    testscratch::ScratchDir dir{"picture-size-broken"};
    const std::vector<uint8_t> png = written(dir, "a.png");
    const std::vector<uint8_t> jpeg = written(dir, "a.jpg");
    auto cut = [](const std::vector<uint8_t>& bytes, std::size_t length) {
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    };
    std::vector<uint8_t> noIhdr = png;
    noIhdr[12] = 'X';
    const std::vector<uint8_t> zeroWide = withHeader(png, [](uint8_t* f) { f[0] = f[1] = f[2] = f[3] = 0; });
    std::vector<uint8_t> badCrc = png;  // 5 pixels wide said as 261
    badCrc[18] = 1;
    const std::vector<uint8_t> badDepth = withHeader(png, [](uint8_t* f) { f[8] = 3; });
    const std::vector<uint8_t> paletteOf16 = withHeader(png, [](uint8_t* f) {
        f[8] = 16;
        f[9] = 3;
    });
    const std::vector<uint8_t> badInterlace = withHeader(png, [](uint8_t* f) { f[12] = 2; });
    const std::vector<uint8_t> scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6};
    const std::vector<uint8_t> noMarker = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0, 0, 0x12, 0x34};
    const std::vector<std::vector<uint8_t>> cases = {
        cut(png, 23), cut(png, 32), noIhdr,        zeroWide,  badCrc,   badDepth,
        paletteOf16,  badInterlace, cut(jpeg, 20), scanFirst, noMarker, {'G', 'I', 'F', '8', '9', 'a'},
        {},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(sizeOf(cases[i])) << "case " << i;
}

TEST(PictureSizeTest, JpegMarkersAreWalkedAsTheDecoderWalksThem) {
    testscratch::ScratchDir dir{"picture-size-markers"};
    const std::vector<uint8_t> jpeg = written(dir, "a.jpg");
    using Size = std::optional<std::pair<int, int>>;
    const Size five = std::make_pair(5, 3);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        Size header;
    };
    // Bytes put right after the start of image, before the encoder's first segment, or whole files.
    const std::vector<Case> cases = {
        {"fill bytes before a marker", inserted(jpeg, 2, {0xFF, 0xFF, 0xFF}), five},
        {"a stuffed zero and stray bytes between segments", inserted(jpeg, 2, {0xFF, 0x00, 0x12, 0x34}),
         five},
        {"restart and TEM markers carry no length", inserted(jpeg, 2, {0xFF, 0xD0, 0xFF, 0x01}), five},
        {"a frame marker inside a comment is skipped with it",
         inserted(jpeg, 2,
                  {0xFF, 0xFE, 0x00, 0x0D, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x0D, 0x0D, 0x0D, 0x0D, 0x01, 0x01}),
         five},
        {"a second start of image", inserted(jpeg, 2, {0xFF, 0xD8}), std::nullopt},
        {"a marker the decoder does not know", inserted(jpeg, 2, {0xFF, 0x02, 0x00, 0x02}), std::nullopt},
        {"a segment longer than the file", inserted(jpeg, 2, {0xFF, 0xE1, 0xFF, 0xF0}), std::nullopt},
        {"a frame whose length disagrees with its components",
         {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0E, 0x08, 0x00, 0x10, 0x00, 0x18, 0x01, 0x01, 0x11, 0x00},
         std::nullopt},
        {"a frame cut short", {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00}, std::nullopt},
        // Fill bytes and FF 00 were once read as segments with a length: the size came out 3341 x 3341.
        {"the file the fuzzer found", readBytes(WEDDING_TEST_DATA "/faults/jpeg-size-disagrees.jpg"),
         std::make_pair(24, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Size header = sizeOf(c.bytes);
        EXPECT_EQ(header, c.header);
        // Where the header gives a size and the decoder decodes, they agree.
        const Size decoded = decodedSizeOf(c.bytes);
        if (header && decoded) {
            EXPECT_EQ(header, decoded);
        }
        if (c.header == five) {
            EXPECT_EQ(decoded, five);
        }
    }
    EXPECT_EQ(decodedSizeOf(cases.back().bytes), std::make_pair(24, 16));
}
