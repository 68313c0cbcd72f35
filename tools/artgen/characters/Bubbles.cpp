// The speech bubbles of the bridesmaid's visit: one frame per speaker and the
// words of every line as their own pictures, laid over the frame.
#include <string>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "draw/Canvas.h"

namespace artgen::characters {
namespace {

using namespace palette;

const int kFrameW = static_cast<int>(kBubbleFrame.width), kFrameH = static_cast<int>(kBubbleFrame.height);
const int kWordsW = static_cast<int>(kBubbleWords.width), kWordsH = static_cast<int>(kBubbleWords.height);
// The bubble's body inside the frame picture; the tail takes the lower-right corner.
constexpr double kBodyTop = 6, kBodyHeight = 132;

void frame(Output& out, const std::string& name, const Color& fill) {
    Canvas c(kFrameW, kFrameH);
    c.speechBubble(8, kBodyTop, kFrameW - 16, kBodyHeight, kFrameW - 10, kFrameH - 4, "", fill);
    c.savePng(out, name);
}

// Words centred where the frame's body lies when both pictures share a centre.
void words(Output& out, const std::string& name, const std::string& text) {
    Canvas c(kWordsW, kWordsH);
    const double bodyCentre = kBodyTop + kBodyHeight / 2 - (kFrameH - kWordsH) / 2.0;
    c.text(text, 6, bodyCentre - 48, kWordsW - 12, 96, 28, kInk);
    c.savePng(out, name);
}

void writeBubbles(Output& out) {
    frame(out, "girl_diuhuak.png", kWhite);
    frame(out, "friend_duihuak.png", kMint.lighter(0.5));
    const struct {
        const char* name;
        const char* text;
    } lines[] = {
        {"g_pretty_1.png", "You look\nso pretty!"},
        {"f_thanks_1.png", "Thank you!"},
        {"g_go_1.png", "Perfect!\nLet's go!"},
        {"f_but_2.png", "But it's not\nquite right..."},
        {"f_church_2.png", "I'm going\nto church!"},
        {"f_seaside_2.png", "I'm going to\nthe seaside!"},
        {"f_shopping_2.png", "I'm going\nshopping!"},
        {"g_church_2.png", "Let's go to church!\nDress up for it!"},
        {"g_seaside_2.png", "The seaside!\nLet's dress for sun!"},
        {"g_shopping_2.png", "Shopping!\nLet's dress casual!"},
    };
    for (const auto& line : lines) words(out, line.name, line.text);
}

}  // namespace

ARTGEN_GENERATOR("bubbles", writeBubbles);

}  // namespace artgen::characters
