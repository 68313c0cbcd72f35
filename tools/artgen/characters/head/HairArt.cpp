/*
 * Turns a style number into a cut and a colour, then paints the hair in two layers. The back hair
 * is built in a cairo group, where the face and neck can be erased without harming what the canvas
 * already holds, and the fringe goes straight on top. The groom's hair follows the same steps with
 * outlines of its own.
 */
#include "characters/head/HairArt.h"

#include "characters/head/FaceArt.h"
#include "characters/head/HairCuts.h"
#include "characters/head/HeadPoints.h"

namespace artgen::characters {
namespace {

using namespace palette;
using namespace headpoints;
using Cut = HairCuts::Cut;

struct HairStyle {
    Cut cut;
    Color colour;
};

// The position in the table is the style number less one, and kDyes is read with the same index,
// so both need ten entries.
const HairStyle kCuts[] = {
    {Cut::LongStraight, Color::hex(0x8a5a3c)}, {Cut::TwinTails, Color::hex(0xf0c060)},
    {Cut::Bob, Color::hex(0x46384f)},          {Cut::HighBun, Color::hex(0xb8553a)},
    {Cut::Wavy, Color::hex(0xb0825a)},         {Cut::SideBraid, Color::hex(0xe8cf8a)},
    {Cut::Pixie, Color::hex(0x5e3c2c)},        {Cut::HalfUpBow, Color::hex(0xd07a3a)},
    {Cut::TwinBuns, Color::hex(0x3a3038)},     {Cut::BigCurls, Color::hex(0xe89a70)},
};
// The dye tool turns style n into n + 10: the same cut in a bright fantasy colour.
const Color kDyes[] = {Color::hex(0xf59ac0), Color::hex(0xb896f0), Color::hex(0x88c4f0), Color::hex(0x7fd8b8),
                       Color::hex(0xff8f7a), Color::hex(0x9a78d8), Color::hex(0xe8a8a0), Color::hex(0x4fb8b0),
                       Color::hex(0xf8d860), Color::hex(0xe060b0)};

// Adding 10 before the second remainder keeps the index in 0-9 for zero and negative styles too: 1
// gives 0, 13 gives 2, and 0 gives -1, then 9.
int hairIndex(int style) { return ((style - 1) % 10 + 10) % 10; }

}  // namespace

Color HairArt::hairColour(int style) {
    return style > 10 ? kDyes[hairIndex(style)] : kCuts[hairIndex(style)].colour;
}

void HairArt::hair(Canvas& c, int style) { hairIn(c, style, hairColour(style)); }

void HairArt::hairIn(Canvas& c, int style, const Color& k) {
    const HairStyle& cut = kCuts[hairIndex(style)];
    // The back hair as a group, with the face cut out of it.
    cairo_push_group(c.cr());
    HairCuts::back(c, cut.cut, k);
    // CLEAR makes the filled area transparent whatever the source colour; outside the group it
    // would also wipe the drawing underneath.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    FaceArt::faceShape(c);
    cairo_fill(c.cr());
    // Long hair falls behind the neck and shoulders, not over them.
    c.smoothShape({{-120, 120}, {120, 120}, {150, 480}, {-150, 480}}, 0.2);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
    // Drawn after the group is painted, so the face cut-out takes nothing from the fringe.
    HairCuts::fringe(c, cut.cut, k);
}

void HairArt::shortHair(Canvas& c, const Color& k) {
    cairo_push_group(c.cr());
    c.smoothShape(HairCuts::crown(-10, 172));
    HairCuts::fill(c, k);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    FaceArt::faceShape(c);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(c.cr());
    cairo_paint(c.cr());
    // The fringe is lopsided to make the parting: its lower edge climbs from y = -110 on the right
    // to -185 near the middle.
    c.smoothShape({{-168, -80},
                   {-165, -205},
                   {-70, -272},
                   {60, -276},
                   {160, -215},
                   {172, -110},
                   {150, -130},
                   {60, -175},
                   {-40, -185},
                   {-120, -150}},
                  0.45);
    HairCuts::fill(c, k);
    HairCuts::strands(c, k, {{{-60, -250}, {20, -205}, {110, -170}}});
    c.curve({{-110, -235}, {-40, -262}, {40, -262}, {110, -235}}, kWhite.withAlpha(0.3), 10);
}

}  // namespace artgen::characters
