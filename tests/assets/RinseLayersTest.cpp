// The showers and the towel blend a layer toward a picture byte by byte in straight RGBA
// (60 % old, 40 % new per pass). Where one of the two is fully transparent, its hidden colour
// is mixed in as well: these pictures keep that colour light, so a half-rinsed patch never
// shows as a dark smudge on the hair or the face.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace {

struct Rinse {
    const char* from;  // the layer as painted
    const char* to;    // the picture the pass blends toward
};

const Rinse kRinses[] = {
    {"hufasu_touming_mask.png", "xifashui_mask.png"},  // hair wash: the shower's sheen
    {"hufasu_mask.png", "hufasu_touming_mask.png"},    // hair wash: the towel on conditioner
    {"mask1_mask.png", "mask1_kongbai_mask.png"},      // facial masks washed off
    {"mask2_mask.png", "mask1_kongbai_mask.png"},        {"mask4_mask.png", "mask1_kongbai_mask.png"},
    {"shabow_touming_mask.png", "fair_shuidi_mask.png"},  // hair styling: the rinse
};

platform::RefPtr<platform::Image> load(const std::string& name) {
    platform::RefPtr<platform::Image> image(platform::Image::create());
    image->initWithImageFile((std::filesystem::path(WEDDING_ASSET_DIR) / name).string());
    return image;
}

int luminance(const uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

uint8_t blend(uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(static_cast<float>(from) * 0.6f + static_cast<float>(to) * 0.4f);
}

TEST(RinseLayers, OnePassNeverDarkensWhereOnlyOnePictureIsVisible) {
    for (const Rinse& rinse : kRinses) {
        auto from = load(rinse.from), to = load(rinse.to);
        ASSERT_FALSE(from->isEmpty()) << rinse.from;
        ASSERT_FALSE(to->isEmpty()) << rinse.to;
        ASSERT_EQ(from->getDataLen(), to->getDataLen()) << rinse.from << " vs " << rinse.to;
        int checked = 0, dark = 0;
        for (std::size_t i = 0; i < from->getDataLen(); i += 4) {
            const uint8_t* a = from->getData() + i;
            const uint8_t* b = to->getData() + i;
            if ((a[3] == 0) == (b[3] == 0)) continue;  // both shown, or neither
            const uint8_t* shown = a[3] ? a : b;
            const uint8_t mixed[3] = {blend(a[0], b[0]), blend(a[1], b[1]), blend(a[2], b[2])};
            ++checked;
            if (luminance(mixed) * 10 < luminance(shown) * 8) ++dark;
        }
        EXPECT_GT(checked, 1000) << rinse.from << " -> " << rinse.to;
        EXPECT_EQ(dark, 0) << rinse.from << " -> " << rinse.to << ": of " << checked;
    }
}

}  // namespace
