// The one rounding of premultiplied pixels, checked over every colour and alpha byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/image/PixelConversion.h"

using platform::PixelConversion;

TEST(PixelConversionTest, EveryColourAndAlphaRoundsToTheNearestAndBack) {
    int wrong = 0;
    for (int a = 0; a < 256; ++a) {
        for (int v = 0; v < 256; ++v) {
            // Straight to premultiplied: v × a / 255 to the nearest (never half-way: 255 is odd).
            const uint8_t straight[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), 7,
                                         static_cast<uint8_t>(a)};
            uint32_t word = 0;
            const bool opaque = PixelConversion::premultiplyRow(straight, 1, &word);
            auto times = [&](int c) { return static_cast<uint32_t>(std::lround(c * a / 255.0)); };
            const uint32_t expected =
                a == 0 ? 0 : (uint32_t(a) << 24) | (times(v) << 16) | (times(255 - v) << 8) | times(7);
            EXPECT_EQ(opaque, a == 255);
            if (word != expected && wrong++ < 3) ADD_FAILURE() << "premultiplied " << v << "/" << a;

            // Premultiplied back to straight: v × 255 / a to the nearest, capped; transparent is 0.
            uint8_t back[4];
            const uint32_t premultiplied =
                (uint32_t(a) << 24) | (uint32_t(v) << 16) | (uint32_t(v) << 8) | uint32_t(v);
            PixelConversion::unpremultiplyRow(&premultiplied, 1, back);
            const int straightBack = a == 0 ? 0 : std::min(255, (v * 255 + a / 2) / a);
            if ((back[0] != straightBack || back[3] != a) && wrong++ < 3)
                ADD_FAILURE() << "straight " << v << "/" << a << ": " << int(back[0]);
            // A colour a premultiplied picture can hold (v <= a) survives the way there and back,
            // so a backend that must draw straight pixels keeps what the premultiplied ones show.
            if (v <= a && a > 0) {
                uint32_t again = 0;
                PixelConversion::premultiplyRow(back, 1, &again);
                if (((again >> 16) & 0xff) != uint32_t(v) && wrong++ < 3)
                    ADD_FAILURE() << "round trip " << v << "/" << a;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // Read as opaque, alpha is 255 whatever the word says.
    const uint32_t word = 0x10203040u;
    uint8_t out[4];
    PixelConversion::unpremultiplyRow(&word, 1, out, true);
    EXPECT_EQ((std::array<int, 4>{out[0], out[1], out[2], out[3]}),
              (std::array<int, 4>{0x20, 0x30, 0x40, 255}));
}

// Opaque rows are only reordered, the others divided pixel by pixel: a long row gives what each of
// its pixels gives alone, and an opaque one (or one read as opaque) the words' bytes with alpha 255.
TEST(PixelConversionTest, LongRowsGiveWhatEachPixelGivesAlone) {
    std::vector<uint32_t> opaqueRow(53);
    for (size_t i = 0; i < opaqueRow.size(); ++i) opaqueRow[i] = 0xff000000u | uint32_t(i * 0x030507u);
    std::vector<uint32_t> mixedRow = opaqueRow;
    mixedRow[20] = 0x80402010u;
    mixedRow[40] = 0;
    mixedRow[50] = 0x7f7f0000u;
    std::vector<uint8_t> out(opaqueRow.size() * 4);
    auto bytesAt = [&](size_t i) {
        return std::array<int, 4>{out[4 * i], out[4 * i + 1], out[4 * i + 2], out[4 * i + 3]};
    };

    PixelConversion::unpremultiplyRow(mixedRow.data(), int(mixedRow.size()), out.data());
    for (size_t i = 0; i < mixedRow.size(); ++i) {
        uint8_t alone[4];
        PixelConversion::unpremultiplyRow(&mixedRow[i], 1, alone);
        EXPECT_EQ(bytesAt(i), (std::array<int, 4>{alone[0], alone[1], alone[2], alone[3]})) << "pixel " << i;
    }
    EXPECT_EQ(bytesAt(20), (std::array<int, 4>{0x80, 0x40, 0x20, 0x80}));

    for (auto [row, asOpaque] : {std::pair{&opaqueRow, false}, std::pair{&mixedRow, true}}) {
        PixelConversion::unpremultiplyRow(row->data(), int(row->size()), out.data(), asOpaque);
        for (size_t i = 0; i < row->size(); ++i) {
            const uint32_t word = (*row)[i];
            EXPECT_EQ(bytesAt(i), (std::array<int, 4>{int(word >> 16 & 0xff), int(word >> 8 & 0xff),
                                                      int(word & 0xff), 255}))
                << "pixel " << i << (asOpaque ? " read as opaque" : "");
        }
    }
}
