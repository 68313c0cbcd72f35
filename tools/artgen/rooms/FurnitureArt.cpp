/*
 * Draws one furniture piece with vector shapes in fixed coordinates and stretches it to the canvas
 * it is given. The draw call looks up the drawing size of the kind, scales the shared cairo
 * context by canvas size over drawing size, then hands over to the method for that kind. Inside
 * it, the piece number picks both a colour look and a shape variant. Shapes are painted back to
 * front, so the order of calls decides what hides what. The width and height queries read the room
 * layout instead, separately from the drawing sizes.
 */
#include "rooms/FurnitureArt.h"

#include <cmath>

#include "draw/Ornaments.h"
#include "scenes/RoomLayout.h"

namespace artgen {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;

struct Look {
    Color main, accent;
    Pattern pattern;
};

// Piece n takes row n - 1. The modulus in look() is tied to these three rows, so a new row needs a
// change there too.
const Look kLooks[] = {
    {kPink, kWhite, Pattern::Hearts},
    {kSky, kLemon, Pattern::Stars},
    {kLilac, kMint, Pattern::Flowers},
};

// Wraps any piece number onto a row: 4 gives row 0 again. Adding 3 before the second modulus keeps
// the index from going negative, so 0 gives (-1 + 3) % 3 = row 2.
const Look& look(int n) { return kLooks[((n - 1) % 3 + 3) % 3]; }

void knob(Canvas& c, double x, double y, const Color& k) {
    c.ellipse(x, y, 7, 7);
    c.paint(k, 2.5);
}

}  // namespace

namespace {

// These strings are the key into the room layout and must match its node names; pieceOf() does not
// report a miss.
const char* nodeOf(FurnitureArt::Kind kind) {
    switch (kind) {
        case FurnitureArt::Kind::Bed:
            return "bed";
        case FurnitureArt::Kind::Carpet:
            return "carpet";
        case FurnitureArt::Kind::Curtain:
            return "curtain";
        case FurnitureArt::Kind::Dresser:
            return "dresser";
        case FurnitureArt::Kind::Wardrobe:
            return "wardrobe";
    }
    return "";
}

// Takes the first layout entry whose node matches. Without a match it falls back to the front
// entry, so the list must not be empty, and a renamed node shows up as a wrong size, not as an
// error.
const room::Piece& pieceOf(FurnitureArt::Kind kind) {
    for (const room::Piece& piece : room::kPieces) {
        if (piece.node == nodeOf(kind)) return piece;
    }
    return room::kPieces.front();
}

// The size each piece is drawn at before it is fitted to its place in the room.
struct Native {
    double width, height;
};
// The coordinates in each drawing method are written for these sizes. Changing a pair here without
// redrawing the piece stretches it or pushes it off the canvas.
Native nativeSize(FurnitureArt::Kind kind) {
    switch (kind) {
        case FurnitureArt::Kind::Bed:
            return {420, 300};
        case FurnitureArt::Kind::Carpet:
            return {520, 170};
        case FurnitureArt::Kind::Curtain:
            return {300, 320};
        case FurnitureArt::Kind::Dresser:
            return {200, 300};
        case FurnitureArt::Kind::Wardrobe:
            return {230, 440};
    }
    return {200, 200};
}

}  // namespace

// The cast drops any fraction of the layout size, so 210.7 would become 210.
int FurnitureArt::width(Kind kind) { return static_cast<int>(pieceOf(kind).width); }

int FurnitureArt::height(Kind kind) { return static_cast<int>(pieceOf(kind).height); }

void FurnitureArt::draw(Canvas& c, Kind kind, int n) {
    const Native native = nativeSize(kind);
    cairo_save(c.cr());
    // The axes scale separately: a bed on a canvas 210 by 300 is halved across and keeps its
    // height. The save and restore around the drawing keep this scale from leaking into whatever
    // the caller draws next.
    cairo_scale(c.cr(), c.width() / native.width, c.height() / native.height);
    switch (kind) {
        case Kind::Bed:
            bed(c, n);
            break;
        case Kind::Carpet:
            carpet(c, n);
            break;
        case Kind::Curtain:
            curtain(c, n);
            break;
        case Kind::Dresser:
            dresser(c, n);
            break;
        case Kind::Wardrobe:
            wardrobe(c, n);
            break;
    }
    cairo_restore(c.cr());
}

// Shapes do not wrap as looks do: any number other than 1 or 2 gets the arched headboard, while
// its colours still come from look().
void FurnitureArt::bed(Canvas& c, int n) {
    const Look& k = look(n);
    const Color wood = n == 2 ? kWhite : Color::hex(0xf7e3c8);
    // Headboard: a heart, a scalloped board or a crowned arch.
    switch (n) {
        case 1:
            c.heart(210, 92, 210);
            c.paint(k.main, 4);
            break;
        case 2:
            // Seven scallops, at x 90 to 330, reach from 66 to 354, exactly the width of the
            // board. The board is painted after them and starts at y 40, so just their tops stick
            // out.
            for (double x = 90; x <= 330; x += 40) {
                c.ellipse(x, 44, 24, 24);
                c.paint(wood, 4);
            }
            c.roundedRect(66, 40, 288, 180, 20);
            c.fill(wood);
            c.decorate(Pattern::Stars, kSky.withAlpha(0.6), 36);
            c.outline(wood, 4);
            Ornaments::star(c, 210, 90, 28, kLemon);
            break;
        default:
            c.roundedRect(70, 10, 280, 200, 120);
            c.paint(k.main, 4);
            Ornaments::gem(c, 210, 46, 18, kPink);
            break;
    }
    // Mattress, quilt and pillows.
    c.roundedRect(40, 150, 340, 110, 30);
    c.paint(wood, 4);
    // The quilt is 10 wider than the mattress on both sides and starts 20 lower, which leaves a
    // strip of mattress showing above it.
    c.roundedRect(30, 170, 360, 100, 34);
    c.fill(k.main.lighter(0.15));
    c.decorate(k.pattern, k.accent.withAlpha(0.7), 30);
    c.shade(0.15);
    c.outline(k.main, 4);
    for (double x : {140.0, 280.0}) {
        c.roundedRect(x - 56, 128, 112, 48, 22);
        c.paint(kWhite, 3.5);
    }
    c.roundedRect(40, 262, 24, 34, 8);
    c.paint(wood.darker(0.15), 3);
    c.roundedRect(356, 262, 24, 34, 8);
    c.paint(wood.darker(0.15), 3);
}

void FurnitureArt::carpet(Canvas& c, int n) {
    const Look& k = look(n);
    switch (n) {
        case 1:
            c.ellipse(260, 85, 250, 78);
            c.fill(k.main);
            c.outline(k.main, 4);
            // The smaller oval covers the middle of the first, leaving a border 50 wide at the
            // sides and 22 at top and bottom.
            c.ellipse(260, 85, 200, 56);
            c.fill(k.main.lighter(0.3));
            c.decorate(Pattern::Flowers, kWhite.withAlpha(0.8), 36);
            c.outline(k.main, 3);
            break;
        case 2:
            c.roundedRect(14, 14, 492, 142, 20);
            c.fill(k.main);
            c.decorate(Pattern::Stripes, kWhite.withAlpha(0.6), 26);
            c.outline(k.main, 4);
            // Fringe threads cross the rug's edges at y 14 and 156, so they are drawn after the
            // outline to lie over it.
            for (double x = 30; x < 500; x += 22) {
                c.line({{x, 8}, {x, 16}}, k.main.darker(0.2), 3);
                c.line({{x, 154}, {x, 162}}, k.main.darker(0.2), 3);
            }
            break;
        default:
            c.blob(260, 85, 220, 14, 14);
            cairo_save(c.cr());
            // Squashes the blob about its own centre: moving to (260, 85) and back keeps that
            // point still, while 230 shrinks to about 78 vertically. Cairo keeps the path through
            // the restore, so the shape stays flat but the outline is stroked without the squash.
            cairo_translate(c.cr(), 260, 85);
            cairo_scale(c.cr(), 1, 0.34);
            cairo_translate(c.cr(), -260, -85);
            c.blob(260, 85, 230, 14, 16);
            cairo_restore(c.cr());
            c.fill(k.main);
            c.decorate(Pattern::Stars, kLemon.withAlpha(0.8), 30);
            c.outline(k.main, 4);
            break;
    }
}

// Drapes and a rail that frame the window painted on the room's wall.
void FurnitureArt::curtain(Canvas& c, int n) {
    const Look& k = look(n);
    // Must equal the curtain's entry in nativeSize(), since the drapes are placed from these
    // edges.
    const double w = 300, h = 320;
    // One set of points serves both drapes: s mirrors the offsets, so the outer edge x is 8 on the
    // left and 292 on the right, and subtracting s times an offset moves towards the middle.
    for (double s : {-1.0, 1.0}) {
        const double x = w / 2 + s * (w / 2 - 8);
        c.smoothShape({{x, 18},
                       {x - s * 78, 22},
                       {x - s * 44, 160},
                       {x - s * 84, h - 6},
                       {x + s * 4, h - 4},
                       {x + s * 2, 160}},
                      0.35);
        c.fill(k.main);
        c.decorate(k.pattern, k.accent.withAlpha(0.7), 26);
        c.shade(0.15);
        c.outline(k.main, 4);
        c.ellipse(x - s * 26, 172, 22, 10);
        c.paint(kGold, 3);
    }
    // Painted after the drapes so that the rail hides their top edges at y 18 to 22.
    c.roundedRect(4, 6, w - 8, 20, 10);
    c.paint(n == 2 ? kLemon : Color::hex(0xd8b48a), 3);
    if (n >= 2) {
        // Spacing of 32 with a half-width of 20 makes neighbours overlap by 8, forming an unbroken
        // scalloped edge below the rail.
        for (double x = 22; x <= w - 20; x += 32) {
            c.ellipse(x, 34, 20, 15);
            c.paint(k.main.lighter(0.2), 3);
        }
    }
}

void FurnitureArt::dresser(Canvas& c, int n) {
    const Look& k = look(n);
    const Color wood = n == 2 ? Color::hex(0xe7c49a) : kWhite;
    // The mirror: round, oval or heart.
    if (n == 3) {
        c.heart(100, 70, 130);
    } else {
        c.ellipse(100, 72, n == 1 ? 62 : 54, n == 1 ? 62 : 70);
    }
    c.fill(kSky.lighter(0.4));
    c.outline(k.main, 8);
    c.line({{76, 50}, {110, 30}}, kWhite.withAlpha(0.8), 6);
    // Table with drawers and legs.
    c.roundedRect(14, 150, 172, 24, 10);
    c.paint(k.main, 3.5);
    c.roundedRect(24, 170, 152, 100, 12);
    c.fill(wood);
    c.decorate(k.pattern, k.main.withAlpha(0.35), 26);
    c.outline(wood, 3.5);
    // Drawers get an outline without a fill, so the cabinet's pattern stays visible through them.
    for (double y : {200.0, 245.0}) {
        c.roundedRect(36, y - 18, 128, 36, 8);
        c.outline(wood, 3);
        knob(c, 100, y, kGold);
    }
    for (double x : {34.0, 156.0}) {
        c.roundedRect(x, 268, 12, 28, 5);
        c.paint(wood.darker(0.15), 2.5);
    }
    // A bottle and a flower on top.
    c.roundedRect(40, 124, 22, 30, 6);
    c.paint(kRose, 2.5);
    Ornaments::flower(c, 156, 132, 16, n == 1 ? kLemon : k.accent);
}

void FurnitureArt::wardrobe(Canvas& c, int n) {
    const Look& k = look(n);
    // Piece 3 starts 40 lower to make room for its crown. The body's height is 400 - top, so its
    // bottom stays at 400, where the legs begin.
    const double top = n == 3 ? 60 : 20;
    c.roundedRect(14, top, 202, 400 - top, 18);
    c.fill(k.main.lighter(0.2));
    c.decorate(k.pattern, kWhite.withAlpha(0.45), 34);
    c.shade(0.12);
    c.outline(k.main, 4);
    if (n == 3) {  // a crown on top
        c.polygon({{60, 62}, {55, 10}, {88, 40}, {115, 4}, {142, 40}, {175, 10}, {170, 62}});
        c.paint(kGold, 3.5);
        Ornaments::gem(c, 115, 42, 10, kRose);
    }
    if (n == 2) Ornaments::flower(c, 115, 54, 24, kLemon);
    for (double x : {32.0, 122.0}) {
        // Doors shorten as the top drops: with top 20 they end at 324, with top 60 at 352. The
        // latter runs 2 past the upper edge of the bottom drawer, which is painted later and
        // covers it.
        c.roundedRect(x, top + 50, 76, 260 - top * 0.3, 14);
        c.fill(k.main.lighter(0.35));
        c.outline(k.main, 3);
    }
    if (n == 1) {
        Ornaments::heart(c, 70, top + 150, 34, kRose);
        Ornaments::heart(c, 160, top + 150, 34, kRose);
    } else {
        // The knobs sit on the inner edges of the doors, either side of the gap from 108 to 122.
        knob(c, 104, top + 180, kGold);
        knob(c, 126, top + 180, kGold);
    }
    c.roundedRect(28, 350, 174, 50, 10);
    c.paint(k.main.lighter(0.1), 3);
    knob(c, 115, 375, kGold);
    for (double x : {22.0, 196.0}) {
        c.roundedRect(x, 400, 14, 34, 5);
        c.paint(k.main.darker(0.2), 2.5);
    }
    (void)kPi;
}

}  // namespace artgen
