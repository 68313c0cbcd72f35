#pragma once
// Colours of the picture-book look: an RGBA colour with the few blends the
// drawings need, and the pastel palette every picture draws from.

#include <cstdint>

namespace artgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque.
    static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    // Mixes toward `other` by t in [0, 1].
    constexpr Color mix(const Color& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // The soft dark outline drawn around a shape of this colour.
    constexpr Color outline() const { return mix(Color::hex(0x4a3048), 0.78); }
};

namespace palette {
inline constexpr Color kWhite = Color::hex(0xffffff);
inline constexpr Color kCream = Color::hex(0xfff6e6);
inline constexpr Color kInk = Color::hex(0x4a3048);  // outlines and text
inline constexpr Color kPink = Color::hex(0xf9b4c8);
inline constexpr Color kRose = Color::hex(0xf27a9b);
inline constexpr Color kPeach = Color::hex(0xffc9a3);
inline constexpr Color kCoral = Color::hex(0xff8f7a);
inline constexpr Color kLemon = Color::hex(0xfff0a0);
inline constexpr Color kGold = Color::hex(0xf6cd5a);
inline constexpr Color kMint = Color::hex(0xb5ead7);
inline constexpr Color kLeaf = Color::hex(0x8fd18c);
inline constexpr Color kSky = Color::hex(0xa8d8f8);
inline constexpr Color kBlue = Color::hex(0x7aaee8);
inline constexpr Color kLilac = Color::hex(0xcdb4f0);
inline constexpr Color kPurple = Color::hex(0xa786d8);
inline constexpr Color kBrown = Color::hex(0xb98a6a);
inline constexpr Color kChocolate = Color::hex(0x7a5040);
inline constexpr Color kGrey = Color::hex(0xc9c4cc);
inline constexpr Color kSkin = Color::hex(0xffe0cc);
inline constexpr Color kSkinShade = Color::hex(0xf6c3ab);
inline constexpr Color kCheek = Color::hex(0xff9fb0, 0.55);

// A distinct pastel for numbered variant n (any integer; cycles through twelve).
Color variant(int n);
// A second colour that goes well with variant(n), for trims and patterns.
Color accent(int n);
}  // namespace palette

}  // namespace artgen
