// Picture sizes read from file headers, without decoding: PNG and JPEG as our encoder
// writes them, a JPEG whose frame comes after a large metadata segment, and headers
// that are cut short or broken.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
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
    std::vector<uint8_t> zeroWide = png;
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    const std::vector<uint8_t> scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6};
    const std::vector<uint8_t> noMarker = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0, 0, 0x12, 0x34};
    const std::vector<std::vector<uint8_t>> cases = {
        cut(png, 23), noIhdr, zeroWide, cut(jpeg, 20), scanFirst, noMarker, {'G', 'I', 'F', '8', '9', 'a'},
        {},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(sizeOf(cases[i])) << "case " << i;
}
