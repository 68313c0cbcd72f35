/*
 * Packs bytes with zlib in memory and checks that unpacking restores them, that damaged, foreign
 * and empty input is refused with a reason, and that the size limit holds.
 */
#include <gtest/gtest.h>

#include "platform/files/Gzip.h"
#include "platform/files/PackTestSupport.h"

using platform::inflateGzip;

namespace {

using packtest::deflateBytes;

// Larger than one inflate chunk, and not all alike.
std::vector<uint8_t> sample() {
    std::vector<uint8_t> bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 7919) >> 5);
    return bytes;
}

}  // namespace

TEST(GzipTest, UnpacksGzipAndZlibStreams) {
    // The unpacking call is the same for both headers, so it has to tell gzip from zlib by the
    // data itself.
    for (int windowBits : {16 + 15, 15}) {
        std::vector<uint8_t> out;
        std::string reason;
        ASSERT_TRUE(inflateGzip(deflateBytes(sample(), windowBits), out, reason)) << reason;
        EXPECT_EQ(out, sample());
    }
}

TEST(GzipTest, RefusesCutShortAndForeignData) {
    std::vector<uint8_t> packed = deflateBytes(sample(), 16 + 15);
    // Half of a valid stream: the header is fine and output begins, but the end is never reached.
    // The empty output checked below shows that partial data is dropped.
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
    std::vector<uint8_t> packed = deflateBytes(std::vector<uint8_t>(100000), 16 + 15);
    std::vector<uint8_t> out;
    std::string reason;
    // The limit is inclusive: 100000 bytes fail against 99999 and pass against exactly 100000. The
    // refusal leaves nothing in the output, and the same vectors can be used again for the next
    // call.
    EXPECT_FALSE(inflateGzip(packed, out, reason, 99999));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(reason.find("more than 99999 bytes"), std::string::npos) << reason;
    EXPECT_TRUE(inflateGzip(packed, out, reason, 100000)) << reason;
    EXPECT_EQ(out.size(), 100000u);
}
