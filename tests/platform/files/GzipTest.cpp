#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/files/Gzip.h"

using platform::inflateGzip;

namespace {

// windowBits 16 + 15 writes a gzip header, 15 a zlib one.
std::vector<uint8_t> pack(const std::vector<uint8_t>& plain, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<uint8_t> out(deflateBound(&stream, plain.size()) + 32);
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Larger than one inflate chunk, and not all alike.
std::vector<uint8_t> sample() {
    std::vector<uint8_t> bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 7919) >> 5);
    return bytes;
}

}  // namespace

TEST(GzipTest, UnpacksGzipAndZlibStreams) {
    for (int windowBits : {16 + 15, 15}) {
        std::vector<uint8_t> out;
        std::string reason;
        ASSERT_TRUE(inflateGzip(pack(sample(), windowBits), out, reason)) << reason;
        EXPECT_EQ(out, sample());
    }
}

TEST(GzipTest, RefusesCutShortAndForeignData) {
    std::vector<uint8_t> packed = pack(sample(), 16 + 15);
    std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    std::vector<uint8_t> foreign = {'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'};
    for (const auto& input : {cut, foreign, std::vector<uint8_t>{}}) {
        std::vector<uint8_t> out{1};
        std::string reason;
        EXPECT_FALSE(inflateGzip(input, out, reason));
        EXPECT_FALSE(reason.empty());
        EXPECT_TRUE(out.empty());
    }
}

TEST(GzipTest, RefusesToUnpackBeyondTheLimit) {
    // 100 kB of zeros pack into a few hundred bytes.
    std::vector<uint8_t> packed = pack(std::vector<uint8_t>(100000), 16 + 15);
    std::vector<uint8_t> out;
    std::string reason;
    EXPECT_FALSE(inflateGzip(packed, out, reason, 99999));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(reason.find("more than 99999 bytes"), std::string::npos) << reason;
    EXPECT_TRUE(inflateGzip(packed, out, reason, 100000)) << reason;
    EXPECT_EQ(out.size(), 100000u);
}
