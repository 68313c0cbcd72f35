#pragma once
// The colour of every numbered makeup shade (1-12), shared by the tools on the
// makeup panel and the face layers they paint, so a tool paints its own colour.

#include "draw/Color.h"

namespace artgen::makeup {

namespace detail {
inline constexpr Color kLipsticks[] = {Color::hex(0xe8506e), Color::hex(0xff7f8a), Color::hex(0xd63a5a),
                                       Color::hex(0xff9f80), Color::hex(0xc8407a), Color::hex(0xf06aa0),
                                       Color::hex(0xb03040), Color::hex(0xff6060), Color::hex(0xe07ab0),
                                       Color::hex(0xa0306a), Color::hex(0xf59090), Color::hex(0xd85090)};
inline constexpr Color kEyeShadows[] = {Color::hex(0xb48be0), Color::hex(0x8ab4f0), Color::hex(0x8fd1a0),
                                        Color::hex(0xf0a0c0), Color::hex(0xf6c060), Color::hex(0x70c8d8),
                                        Color::hex(0xc080a0), Color::hex(0xa0a0e8), Color::hex(0xe0b080),
                                        Color::hex(0x80b080), Color::hex(0xd890e0), Color::hex(0x90a8c8)};
inline constexpr Color kBlushes[] = {Color::hex(0xff9fb0), Color::hex(0xffaa90), Color::hex(0xf08aa8),
                                     Color::hex(0xffb8c8), Color::hex(0xf7a07a), Color::hex(0xe890c0),
                                     Color::hex(0xff8f8f), Color::hex(0xf0b090), Color::hex(0xd880a0),
                                     Color::hex(0xffa0d0), Color::hex(0xf4a4a4), Color::hex(0xe0a0b8)};
inline constexpr Color kBrows[] = {Color::hex(0x7a5040), Color::hex(0x5a3a30), Color::hex(0xa07050),
                                   Color::hex(0x3a2a28), Color::hex(0xc09060), Color::hex(0x8a6a50),
                                   Color::hex(0x6a4a60), Color::hex(0xb08060), Color::hex(0x504040),
                                   Color::hex(0x9a7a60), Color::hex(0x705040), Color::hex(0xc0a080)};
constexpr int wrap(int n) { return ((n - 1) % 12 + 12) % 12; }
}  // namespace detail

// Lipstick n paints "mouth" n ".png".
constexpr Color lipstick(int n) { return detail::kLipsticks[detail::wrap(n)]; }
// Eye shadow n paints "eye_shadow" n ".png".
constexpr Color eyeShadow(int n) { return detail::kEyeShadows[detail::wrap(n)]; }
// Blush n paints "blush" n ".png".
constexpr Color blush(int n) { return detail::kBlushes[detail::wrap(n)]; }
// Brow brush n paints "brow" n ".png"; eyebrow pencil n paints "eyebrow" n "_makeup.png".
constexpr Color brow(int n) { return detail::kBrows[detail::wrap(n)]; }

}  // namespace artgen::makeup
