// artgen writes a picture as a palette PNG only where that cannot be seen: every palette
// picture of the assets is held against the same drawing made in full colour (artgen
// --full-colour into a folder of its own) and must reach 40 dB PSNR over premultiplied RGBA,
// the pixels as the game blends them. The pictures the painting copies from or onto keep
// their exact pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMinimumPsnr = 40.0;

// The IHDR's colour type: 3 is a palette.
int pngColourType(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    return in ? static_cast<unsigned char>(header[25]) : -1;
}

platform::RefPtr<platform::Image> load(const fs::path& file) {
    platform::RefPtr<platform::Image> image(platform::Image::create());
    image->initWithImageFile(file.string());
    return image;
}

// PSNR in dB of `b` against `a` (straight RGBA of one size), over their premultiplied values.
double psnr(const platform::Image& a, const platform::Image& b) {
    const uint8_t* p = a.getData();
    const uint8_t* q = b.getData();
    std::uint64_t squares = 0;  // in units of 1/255², exact
    for (std::size_t i = 0; i < a.getDataLen(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            const std::int64_t d = std::int64_t(p[i + c]) * p[i + 3] - std::int64_t(q[i + c]) * q[i + 3];
            squares += static_cast<std::uint64_t>(d * d);
        }
        const std::int64_t d = (std::int64_t(p[i + 3]) - q[i + 3]) * 255;
        squares += static_cast<std::uint64_t>(d * d);
    }
    if (squares == 0) return std::numeric_limits<double>::infinity();
    const double mse = static_cast<double>(squares) / (255.0 * 255.0) / static_cast<double>(a.getDataLen());
    return 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(PalettePictures, EveryPalettePictureIsVisuallyLosslessAgainstItsFullColourDrawing) {
    const fs::path reference = fs::path(WEDDING_ASSET_DIR).parent_path() / "artgen-full-colour";
    fs::remove_all(reference);
    const std::string command = std::string("\"") + WEDDING_ARTGEN + "\" --full-colour --jobs 2 --out \"" +
                                reference.string() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int palettes = 0;
    double lowest = std::numeric_limits<double>::infinity();
    std::string lowestName;
    for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
        if (entry.path().extension() != ".png" || pngColourType(entry.path()) != 3) continue;
        const fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
        SCOPED_TRACE(relative.string());
        ASSERT_NE(pngColourType(reference / relative), 3) << "--full-colour wrote a palette";
        const auto shown = load(entry.path());
        const auto drawn = load(reference / relative);
        ASSERT_FALSE(shown->isEmpty());
        ASSERT_EQ(shown->getWidth(), drawn->getWidth());
        ASSERT_EQ(shown->getHeight(), drawn->getHeight());
        const double db = psnr(*drawn, *shown);
        EXPECT_GE(db, kMinimumPsnr);
        if (db < lowest) lowest = db, lowestName = relative.string();
        ++palettes;
    }
    std::printf("%d palette pictures, the lowest %.1f dB (%s)\n", palettes, lowest, lowestName.c_str());
    // Most of the art is flat colour and soft shading: nearly all of it should go to a palette.
    EXPECT_GT(palettes, 900);
    fs::remove_all(reference);
}

// The paint copies these pictures' straight RGBA into a layer, or blends a layer toward them byte by
// byte: quantized, a stroke would leave speckles of other colours. Blank layers and what is painted.
TEST(PalettePictures, PicturesThePaintReadsStayFullColour) {
    std::vector<std::string> names = {
        "mask1_kongbai_mask.png", "mask1_mask.png",          "mask2_mask.png",
        "mask4_mask.png",         "hufasu_touming_mask.png", "hufasu_mask.png",
        "xifashui_mask.png",      "shabow_touming_mask.png", "shabow_shuidi_mask.png",
        "fair_shuidi_mask.png",   "blush_kongbai.png",       "blush1_kongbai.png",
        "eye_shadow_kongbai.png", "mouth_kongbai.png",       "yanxian_kongbai_makeup.png",
        "eyebrows_makeup.png",    "brow_kongbai.png"};
    for (int n = 1; n <= 12; ++n) {
        for (const char* family : {"mouth", "eye_shadow", "blush", "brow"})
            names.push_back(family + std::to_string(n) + ".png");
        names.push_back("eyebrow" + std::to_string(n) + "_makeup.png");
    }
    for (const std::string& name : names) {
        const int type = pngColourType(fs::path(WEDDING_ASSET_DIR) / name);
        EXPECT_EQ(type, 6) << name << " (colour type " << type << ")";
    }
}

}  // namespace
