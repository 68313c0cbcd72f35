#pragma once
// A tiny 5 × 7 pixel font for the desktop's own placeholders (ad strips, the video
// card, notices), so the host needs no font library. Capitals, digits and a
// little punctuation; lower case is shown in capitals, anything else as "?".

#include <string>

namespace platform {
class Texture;
}

namespace host {

class OverlayFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;  // glyph plus one column of space

    // White text on transparent pixels, one texel per font pixel (autoreleased; null for "").
    static platform::Texture* makeTexture(const std::string& text);
    // Whether the font pixel (column, row) of `c` is set; row 0 is the top.
    static bool isSet(char c, int column, int row);
};

}  // namespace host
