// The speech bubbles of the bridesmaid's visit: one frame per speaker and the
// words of every line as their own pictures, laid over the frame.
#include <string>
#include <utility>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "draw/Canvas.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

using namespace palette;

const int kFrameW = static_cast<int>(kBubbleFrame.width), kFrameH = static_cast<int>(kBubbleFrame.height);
const int kWordsW = static_cast<int>(kBubbleWords.width), kWordsH = static_cast<int>(kBubbleWords.height);
// The bubble's body inside the frame picture; the tail takes the lower-right corner.
constexpr double kBodyTop = 6, kBodyHeight = 132;

Picture frame(std::string file, const Color& fill) {
    return {std::move(file), {kFrameW, kFrameH}, [fill](Canvas& c) {
                c.speechBubble(8, kBodyTop, kFrameW - 16, kBodyHeight, kFrameW - 10, kFrameH - 4, "", fill);
            }};
}

// Words centred where the frame's body lies when both pictures share a centre.
Picture words(std::string file, std::string text) {
    return {std::move(file), {kWordsW, kWordsH}, [text = std::move(text)](Canvas& c) {
                const double bodyCentre = kBodyTop + kBodyHeight / 2 - (kFrameH - kWordsH) / 2.0;
                c.text(text, 6, bodyCentre - 48, kWordsW - 12, 96, 28, kInk);
            }};
}

const Pictures kPictures = {
    frame("girl_diuhuak.png", kWhite),
    frame("friend_duihuak.png", kMint.lighter(0.5)),
    words("g_pretty_1.png", "You look\nso pretty!"),
    words("f_thanks_1.png", "Thank you!"),
    words("g_go_1.png", "Perfect!\nLet's go!"),
    words("f_but_2.png", "But it's not\nquite right..."),
    words("f_church_2.png", "I'm going\nto church!"),
    words("f_seaside_2.png", "I'm going to\nthe seaside!"),
    words("f_shopping_2.png", "I'm going\nshopping!"),
    words("g_church_2.png", "Let's go to church!\nDress up for it!"),
    words("g_seaside_2.png", "The seaside!\nLet's dress for sun!"),
    words("g_shopping_2.png", "Shopping!\nLet's dress casual!"),
};

}  // namespace

ARTGEN_JOBS("bubbles", [](WorkQueue& jobs) { addPictures(jobs, kPictures); });

}  // namespace artgen::characters
