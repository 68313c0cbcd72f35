// The street hub: a sky in three pieces, six shop fronts with their names, the
// spinning mushrooms that open them, lights, balloons; and the phone with its chat.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;
using namespace layout;
constexpr double kPi = 3.14159265358979323846;

void skyPiece(Canvas& c, int i) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1024);
    cairo_pattern_add_color_stop_rgb(g, 0, kSky.r, kSky.g, kSky.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kPink.lighter(0.5).r, kPink.lighter(0.5).g, kPink.lighter(0.5).b);
    cairo_rectangle(c.cr(), 0, 0, kSkyPieceWidth, 1024);
    cairo_set_source(c.cr(), g);
    cairo_fill(c.cr());
    // This gives up only the function's own reference; the context still holds the gradient as its
    // source.
    cairo_pattern_destroy(g);
    // Far hills joined across the pieces (the curve starts and ends at the same height).
    std::vector<Point> hill = {{-10, 1024}, {-10, 420}};
    // Nine points, 128 apart, trace one full sine wave, and i shifts its phase in radians. For
    // piece 0 the hill starts at y 420, peaks at 370 when k is 2 and dips to 470 when k is 6.
    for (int k = 0; k <= 8; ++k) hill.push_back({k * 128.0, 420 - 50 * std::sin(k * kPi / 4 + i)});
    // The shape's lower corners lie 10 units beyond the piece on both sides, which keeps its
    // upright edges out of the picture.
    hill.push_back({kSkyPieceWidth + 10.0, 1024});
    c.smoothShape(hill, 0.4);
    c.fill(kMint.darker(0.05));
    c.outline(kMint, 3);
}

void clouds(Canvas& c) {
    for (int k = 0; k < 4; ++k) {  // each cloud a few round puffs
        const double cx = 110 + 230.0 * k, cy = 90 + 50 * (k % 2), r = 60 + 10 * (k % 3);
        // The first pass draws the puffs with outlines; the second puts plain white ones, 3 units
        // smaller, on top. That wipes out the lines where puffs overlap and leaves only the
        // cloud's outer rim. With r 60 the radii are 33 and then 30.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& p :
                 {Point{-0.6, 0.15}, Point{0.6, 0.15}, Point{-0.15, -0.2}, Point{0.3, -0.05}}) {
                c.ellipse(cx + p.x * r, cy + p.y * r, r * 0.55 - pass * 3, r * 0.55 - pass * 3);
                if (pass == 0) {
                    c.paint(kWhite, 3);
                } else {
                    c.fill(kWhite, false);
                    c.outline(kWhite, 0);
                }
            }
        }
    }
}

// One row describes a shop everywhere on the street: its front uses all the fields, and its
// mushroom takes the roof colour so that the two match.
struct Shop {
    const char* name;
    Color wall, roof;
    Pattern pattern;
};
// The order matters: shopSign picks its drawing by the same index, and the street and mushroom
// file numbers follow it. The loops below run to kShopCount without a check, so there must be at
// least that many rows.
const Shop kShops[] = {
    {"Hair Wash", kSky, kBlue, Pattern::Waves},          {"Face Spa", kMint, kLeaf, Pattern::Flowers},
    {"Bridal Shop", kPink, kRose, Pattern::Hearts},      {"Bridesmaid", kLilac, kPurple, Pattern::Stars},
    {"Groom's Tailor", kPeach, kCoral, Pattern::Checks}, {"Wedding Show", kLemon, kGold, Pattern::Dots},
};

// What each shop is for, shown big in its left window so it reads without words.
void shopSign(Canvas& c, int index, double cx, double cy) {
    // Signs are drawn about (cx, cy) and have to stay within the 140 x 150 window, so at most 70
    // units sideways and 75 up or down. The last shop, index 5, is handled by the default.
    switch (index) {
        case 0:  // hair wash: water drops
            for (int k = 0; k < 3; ++k) {
                // The drops stand 34 apart, and the middle one hangs 16 lower than the others.
                const double x = cx - 34 + 34.0 * k, y = cy - 10 + 16 * (k % 2);
                c.smoothShape({{x, y - 26}, {x + 14, y + 4}, {x, y + 18}, {x - 14, y + 4}}, 0.5);
                c.paint(kBlue, 3);
            }
            break;
        case 1:  // face spa: a face mask
            c.ellipse(cx, cy, 40, 50);
            c.paint(kLeaf, 3);
            for (double side : {-1.0, 1.0}) {
                c.ellipse(cx + side * 15, cy - 8, 8, 5);
                c.fill(kWhite, false);
                c.outline(kWhite, 0);
            }
            c.curve({{cx - 12, cy + 22}, {cx, cy + 28}, {cx + 12, cy + 22}}, kWhite, 4);
            break;
        case 2:  // bridal shop: a gown
            Ornaments::gown(c, cx, cy, 54, kWhite);
            break;
        case 3:  // bridesmaid: a bouquet
            // The stem comes first so that the middle flower, which reaches down to cy + 16, hides
            // its top end at cy + 10.
            c.line({{cx, cy + 10}, {cx, cy + 56}}, kLeaf.darker(0.2), 8);
            for (int k = 0; k < 3; ++k) {
                c.ellipse(cx - 24 + 24.0 * k, cy - 12 + 10 * (k % 2), 18, 18);
                c.paint(variant(k * 4 + 1), 3);
            }
            break;
        case 4:  // groom's tailor: a bow tie
            c.polygon({{cx - 50, cy - 26}, {cx, cy}, {cx - 50, cy + 26}});
            c.paint(kRose, 3);
            c.polygon({{cx + 50, cy - 26}, {cx, cy}, {cx + 50, cy + 26}});
            c.paint(kRose, 3);
            // The knot goes last, over the point where the two triangles meet.
            c.ellipse(cx, cy, 12, 12);
            c.paint(kRose.darker(0.1), 3);
            break;
        default:  // wedding show: two rings
            for (double side : {-1.0, 1.0}) {
                // Each ring is stroked twice, ink 11 wide and then gold 7 wide, which leaves 2
                // units of ink on both sides of the gold. The ellipse is traced again each time
                // because cairo_stroke clears the path.
                for (const auto& [colour, width] : {std::pair{kInk, 11.0}, std::pair{kGold, 7.0}}) {
                    c.ellipse(cx + side * 18, cy + 6, 28, 28);
                    cairo_set_source_rgb(c.cr(), colour.r, colour.g, colour.b);
                    cairo_set_line_width(c.cr(), width);
                    cairo_stroke(c.cr());
                }
            }
            c.star(cx - 18, cy - 24, 10, 4);
            c.paint(kSky, 2);
            break;
    }
}

// Shop fronts and street ends both use this, so their pavements start at the same height, 120
// above the bottom. The slab runs 10 units past the sides and the bottom, so only its top line is
// seen and pieces set side by side show no seam line.
void pavement(Canvas& c, double width) {
    c.roundedRect(-10, kShopHeight - 120, width + 20, 130, 0);
    c.fill(kGrey.lighter(0.3));
    c.decorate(Pattern::Checks, kGrey.withAlpha(0.5), 40);
    c.outline(kGrey, 3);
}

// Painted from back to front: wall, awning, name board, door and windows, sign, pavement. index
// counts from 0, and the vertical positions hang on top and base.
void shopFront(Canvas& c, int index) {
    const Shop& shop = kShops[index];
    const double w = kShopWidth, h = kShopHeight;
    // The building (y down: its base on the pavement, 120 up from the bottom).
    const double base = h - 120, top = 170;
    c.roundedRect(40, top, w - 80, base - top, 20);
    c.fill(shop.wall);
    c.decorate(shop.pattern, shop.wall.lighter(0.5).withAlpha(0.6), 46);
    c.shade();
    c.outline(shop.wall, 4);
    // Striped awning.
    c.smoothShape({{20, top + 30}, {w - 20, top + 30}, {w - 30, top + 110}, {30, top + 110}}, 0.1);
    c.fill(shop.roof);
    c.decorate(Pattern::Stripes, kWhite.withAlpha(0.7), 60);
    c.outline(shop.roof, 4);
    // Eight scallops spread evenly from x 50 to w - 50 along the awning's lower edge and cover its
    // line. They alternate, starting with the roof colour and ending with white.
    for (int k = 0; k < 8; ++k) {
        c.ellipse(50 + (w - 100) * k / 7.0, top + 110, 36, 22);
        c.paint(k % 2 ? kWhite : shop.roof, 3);
    }
    // The name board.
    ui::panel(c, 70, top - 110, w - 140, 120, 36, shop.roof);
    // The lettering box is the board's, 10 units in on each side. The board spans y 60 to 180, so
    // it overlaps the wall's top at 170 and ends above the awning at 200.
    c.label(shop.name, 80, top - 100, w - 160, 100, 54, kInk);
    // Door in the middle, windows on both sides.
    c.roundedRect(w / 2 - 80, base - 260, 160, 260, 80);
    c.paint(kBrown.lighter(0.2), 4);
    c.ellipse(w / 2 + 45, base - 120, 9, 9);
    c.paint(kGold, 2);
    // Both windows are 140 wide and stand 90 in from their side of the picture: the left spans 90
    // to 230, the right w - 230 to w - 90.
    for (double x : {90.0, w - 230}) {
        c.roundedRect(x, base - 300, 140, 150, 24);
        c.fill(kSky.lighter(0.4));
        c.outline(kCream, 8);
    }
    // Only the right window gets a bar down its middle; the left one is kept free for the sign.
    c.line({{w - 160, base - 300}, {w - 160, base - 150}}, kCream, 6);
    // This is the centre of the left window: 90 + 70 = 160 across, and base - 300 + 75 = base -
    // 225 down.
    shopSign(c, index, 160, base - 225);
    // The pavement comes last so that it covers the lower edges of the wall and the door.
    pavement(c, w);
}

// The two ends differ only through i, which is passed to the tree's crown; trunk and pavement are
// the same. The crown is drawn after the trunk and hides its top.
void streetEnd(Canvas& c, int i) {
    // A tree and a bench keep the ends friendly.
    c.roundedRect(130, 330, 40, 320, 12);
    c.paint(kBrown, 3);
    c.blob(150, 300, 120, 8, 16, i);
    c.paint(kLeaf, 4);
    pavement(c, kStreetEndWidth);
}

// Seen from above so it looks right whichever way it spins.
void mushroom(Canvas& c, int i) {
    // i counts from 1 here, unlike the index of shopFront, so mushroom 1 and shop front 0 read the
    // same row.
    const Shop& shop = kShops[i - 1];
    c.ellipse(75, 75, 70, 70);
    c.paint(shop.roof, 4);
    for (int k = 0; k < 6; ++k) {
        // Six spots, 60 degrees apart, are turned by 0.3 radians. They lie between 33 and 55 units
        // from the centre, clear of the star inside (28) and of the cap's edge outside (70).
        const double a = k * kPi / 3 + 0.3;
        c.ellipse(75 + 44 * std::cos(a), 75 + 44 * std::sin(a), 11, 11);
        c.fill(kWhite, false);
        c.outline(kWhite, 0);
    }
    c.star(75, 75, 28, 13);
    c.paint(kLemon, 3);
    c.highlight(55, 45, 16, 9);
}

// Draws one frame of a blinking string. lit is 0 or 1 and names the bulbs that shine, even or odd,
// so swapping two frames makes the lights alternate.
void bulbs(Canvas& c, int count, double lit, const Color& on) {
    const double w = c.width(), h = c.height();
    c.curve({{10, 20}, {w / 2, h * 0.55}, {w - 10, 20}}, kInk.withAlpha(0.6), 4);
    for (int k = 0; k < count; ++k) {
        // Half a step is left free at each end. With ten bulbs on a 520 wide picture, t runs from
        // 0.05 to 0.95 and x from 35 to 485.
        const double t = (k + 0.5) / count, x = 10 + (w - 20) * t;
        // 4t(1 - t) is 0 at the ends and 1 in the middle, so the bulbs follow the sag of the
        // string; the added 16 hangs them below it. At height 110, bulb 0 sits at about y 44 and
        // bulb 4 at about y 76.
        const double y = 20 + (h * 0.55 - 20) * 4 * t * (1 - t) + 16;
        if (k % 2 == static_cast<int>(lit)) c.glow(x, y, 26, on.withAlpha(0.8));
        c.ellipse(x, y, 11, 14);
        c.paint(k % 2 == static_cast<int>(lit) ? on : kGrey, 2);
    }
}

// A lantern on its string, hung from its top middle.
void lantern(Canvas& c) {
    // The string starts at y 0 on the centre line, so it meets the picture's top edge, from which
    // the lantern hangs.
    c.line({{45, 0}, {45, 90}}, kInk, 4);
    c.glow(45, 140, 50, kLemon.withAlpha(0.7));
    c.roundedRect(18, 90, 54, 96, 24);
    c.paint(kCoral, 3);
    c.roundedRect(28, 110, 34, 56, 14);
    c.fill(kLemon);
    c.outline(kLemon, 0);
}

// k from 1 to 3 names the one star that is lit. They stand at x 90, 250 and 410, symmetric in the
// 500 wide picture, and the glow of radius 60 just fills its 120 height.
void threeLights(Canvas& c, int k) {
    for (int s = 0; s < 3; ++s) {
        const double x = 90 + 160.0 * s;
        if (s == k - 1) c.glow(x, 60, 60, kLemon);
        c.star(x, 60, 40, 18);
        c.paint(s == k - 1 ? kGold : kGrey.lighter(0.3), 3);
    }
}

void balloon(Canvas& c, const Color& colour, double cx, double cy, double r) {
    c.curve({{cx, cy + r * 1.15}, {cx - 10, cy + r * 1.6}, {cx + 6, cy + r * 2.2}}, kInk.withAlpha(0.7), 3);
    c.ellipse(cx, cy, r * 0.86, r);
    c.paint(colour, 4);
    // The knot's tip reaches 2 units into the balloon, so no gap shows between them. Its size is
    // fixed while the string's start grows with r: at r 50 the string begins at 57.5, just inside
    // the knot's base at 58, but above an r of about 53 it would start below the knot.
    c.polygon({{cx - 8, cy + r + 8}, {cx + 8, cy + r + 8}, {cx, cy + r - 2}});
    c.paint(colour, 2);
    c.highlight(cx - r * 0.35, cy - r * 0.4, r * 0.18, r * 0.28);
}

void phone(Canvas& c) {
    c.roundedRect(10, 6, 110, 168, 22);
    c.paint(kRose, 4);
    c.roundedRect(22, 26, 86, 110, 10);
    c.fill(kSky.lighter(0.4));
    c.outline(kSky, 2);
    c.heart(65, 80, 40);
    c.paint(kPink, 2);
    c.ellipse(65, 152, 10, 10);
    c.paint(kWhite, 2);
}

// One more wave for each bar.
void phoneSignal(Canvas& c, int k) {
    cairo_new_path(c.cr());
    // A quarter circle from straight up to straight right about the lower left corner. Each
    // picture holds one arc, with radius 14, 28 or 42; as they share the centre, the three laid
    // over each other form the full signal.
    cairo_arc(c.cr(), 8, 52, 14.0 * k, -kPi / 2, 0);
    cairo_set_source_rgb(c.cr(), 0.95, 0.45, 0.6);
    cairo_set_line_width(c.cr(), 7);
    cairo_stroke(c.cr());
}

// Chat rows: the avatar picture is the whole row with the face at its side
// (friends on the left, the bride on the right); the message picture is the
// same size with the bubble on the other part, so centred they make one row.
// Chat avatars: a round face under a fringe that stops above the eyes. The friends differ
// by their hair's cut as well as its colour; the bride wears long hair and a tiara.
enum class AvatarHair { Long, Buns, Bob, Ponytail };

// Drawn before the face, which then covers the middle, so only what sticks out past the face is
// seen: locks, buns or a tail.
void avatarBackHair(Canvas& c, double cx, double cy, AvatarHair cut, const Color& hair) {
    switch (cut) {
        case AvatarHair::Long:
            c.roundedRect(cx - 36, cy - 28, 72, 68, 30);
            break;
        case AvatarHair::Buns:
            for (double side : {-1.0, 1.0}) {
                c.ellipse(cx + side * 30, cy - 24, 13, 13);
                c.paint(hair, 2);
            }
            // The buns are painted one by one in the loop, so this skips the shared paint below,
            // which is for the cuts made of a single shape.
            return;
        case AvatarHair::Bob:
            c.ellipse(cx, cy + 4, 38, 36);
            break;
        case AvatarHair::Ponytail:
            c.ellipse(cx + 36, cy + 6, 11, 24);
            break;
    }
    c.paint(hair, 2);
}

// Makes one row picture with the face 55 units in from the left for a friend or from the right for
// the bride. The drawing is kept as a callback, so it holds its own copies of the cut and the
// colour.
Picture avatar(std::string file, bool bride, AvatarHair cut, Color hair) {
    return {std::move(file), {kChatEntryWidth, kChatEntryHeight}, [bride, cut, hair](Canvas& c) {
                const double cx = bride ? kChatEntryWidth - 55 : 55, cy = kChatEntryHeight / 2.0;
                c.ellipse(cx, cy, 46, 46);
                c.paint(bride ? kPink : kSky, 3);
                avatarBackHair(c, cx, cy, cut, hair);
                c.ellipse(cx, cy + 8, 28, 29);
                c.paint(kSkin, 2);
                // The fringe: its lower edge rises to cy - 9 in the middle and comes down to cy -
                // 4 nearer the sides, above the eyes, whose tops are at cy + 3.5.
                c.smoothShape({{cx - 32, cy + 6},
                               {cx - 30, cy - 18},
                               {cx, cy - 32},
                               {cx + 30, cy - 18},
                               {cx + 32, cy + 6},
                               {cx + 22, cy - 4},
                               {cx, cy - 9},
                               {cx - 22, cy - 4}},
                              0.4);
                c.paint(hair, 2);
                for (double side : {-1.0, 1.0}) {
                    c.glow(cx + side * 17, cy + 18, 8, kCheek);
                    c.ellipse(cx + side * 10, cy + 8, 3.5, 4.5);
                    c.fill(kInk, false);
                    c.outline(kInk, 0);
                    c.highlight(cx + side * 10 - 1, cy + 6, 1.2, 1.5, 0.9);
                }
                c.curve({{cx - 8, cy + 22}, {cx, cy + 27}, {cx + 8, cy + 22}}, kRose, 3);
                if (bride) {
                    // The tiara goes on after the fringe, because it sits on the fringe's top
                    // edge.
                    c.star(cx, cy - 34, 12, 6);
                    c.paint(kGold, 2);
                }
            }};
}

// The bubble leaves 110 units free on the avatar's side, enough for the disc, which ends at 55 +
// 46 = 101. A friend's bubble runs from 110 to 10 short of the right edge, the bride's from 10 to
// 110 short of it.
Picture message(std::string file, bool bride, std::string words) {
    return {
        std::move(file), {kChatEntryWidth, kChatEntryHeight}, [bride, words = std::move(words)](Canvas& c) {
            const double x = bride ? 10 : 110, w = kChatEntryWidth - 120;
            c.roundedRect(x, 10, w, kChatEntryHeight - 20, 24);
            c.paint(bride ? kPink.lighter(0.3) : kWhite, 3);
            c.text(words, x + 12, 14, w - 24, kChatEntryHeight - 28, 22, kInk);
        }};
}

// It has the size of a chat row, so it can take a row's place in the chat; the button is centred
// with 60 free on both sides.
void letsGo(Canvas& c) {
    c.roundedRect(60, 10, kChatEntryWidth - 120, kChatEntryHeight - 20, 40);
    c.paint(kLeaf, 4);
    c.label("Let's go!", 70, 14, kChatEntryWidth - 140, kChatEntryHeight - 28, 44, kInk);
}

void lightGlow(Canvas& c) { c.glow(110, 130, 110, kLemon); }
void chatPanel(Canvas& c) { ui::panel(c, 4, 4, kChatWidth - 8, kChatHeight - 8, 36, kLilac); }
void noMessages(Canvas& c) { c.label("No messages yet", 10, 40, 340, 80, 36, kPurple); }

// Avatars and messages pair up by the start of their names, f1 with f1 and g1 with g1. f3 and f4
// have one avatar each but three messages, for church, seaside and shopping. The bride's three
// avatars are the same drawing under three names.
const Pictures kPictures = {
    {"yun_jiejing.png", {900, 220}, clouds},
    {"street_rotation_light.png", {90, 200}, lantern},
    {"phone_jiejing.png", {130, 180}, phone},
    {"light_phone_jiejing.png", {220, 260}, lightGlow},
    {"bg_phone_jiejing.png", {kChatWidth, kChatHeight}, chatPanel},
    {"noduihua.png", {360, 160}, noMessages},
    avatar("f1_touxiang.png", false, AvatarHair::Buns, kBrown),
    avatar("f2_touxiang.png", false, AvatarHair::Ponytail, kCoral),
    avatar("f3_touxiang.png", false, AvatarHair::Bob, kChocolate),
    avatar("f4_touxiang.png", false, AvatarHair::Long, kPurple),
    avatar("g1_touxiang.png", true, AvatarHair::Long, kGold.darker(0.1)),
    avatar("g2_touxiang.png", true, AvatarHair::Long, kGold.darker(0.1)),
    avatar("g3_touxiang.png", true, AvatarHair::Long, kGold.darker(0.1)),
    message("f1_duihua.png", false, "Hi! Are you there?"),
    message("g1_duihua.png", true, "Yes! What's up?"),
    message("f2_duihua.png", false, "We are going out\ntoday!"),
    message("f3_church_duihua.png", false, "We're off to\nthe church!"),
    message("f3_seaside_duihua.png", false, "We're off to\nthe seaside!"),
    message("f3_shopping_duihua.png", false, "We're going\nshopping!"),
    message("g2_duihua.png", true, "How fun!"),
    message("f4_church_duihua.png", false, "Help me pick a\nchurch outfit?"),
    message("f4_seaside_duihua.png", false, "Help me pick a\nbeach outfit?"),
    message("f4_shopping_duihua.png", false, "Help me pick a\nshopping outfit?"),
    message("g3_duihua.png", true, "Of course! Come in!"),
    {"g3_go.png", {kChatEntryWidth, kChatEntryHeight}, letsGo},
};

// The numbered pieces: sky, shop fronts, street ends, mushrooms, lights, balloons, phone signal.
Pictures numberedPieces() {
    Pictures table;
    auto add = [&table](std::string file, PictureSize size, Picture::Draw draw) {
        table.push_back({std::move(file), size, std::move(draw)});
    };
    // File numbers start at 1 but the drawing gets i from 0, so sky_jiejing1.png is piece 0; the
    // shop fronts below do the same.
    for (int i = 0; i < kSkyPieceCount; ++i) {
        add("sky_jiejing" + std::to_string(i + 1) + ".png", {kSkyPieceWidth, 1024},
            [i](Canvas& c) { skyPiece(c, i); });
    }
    for (int i = 0; i < kShopCount; ++i) {
        add("street" + std::to_string(i + 1) + "_jiejing.png", {kShopWidth, kShopHeight},
            [i](Canvas& c) { shopFront(c, i); });
    }
    for (int i = 1; i <= 2; ++i) {
        add("street_end" + std::to_string(i) + "_jiejing.png", {kStreetEndWidth, kShopHeight},
            [i](Canvas& c) { streetEnd(c, i); });
    }
    // Here the number is passed on as it is, since mushroom takes the 1 off itself.
    for (int i = 1; i <= kShopCount; ++i) {
        add("mogu" + std::to_string(i) + "_jiejing.png", {150, 150}, [i](Canvas& c) { mushroom(c, i); });
    }
    for (int k = 1; k <= 2; ++k) {
        // k - 1 selects the even bulbs for picture 1 and the odd ones for picture 2, and each
        // picture has its own colour, rose or sky.
        add("street_two_light_" + std::to_string(k) + ".png", {520, 110},
            [k](Canvas& c) { bulbs(c, 10, k - 1, k == 1 ? kRose : kSky); });
    }
    for (int k = 1; k <= 3; ++k) {
        add("street_three_light_" + std::to_string(k) + ".png", {500, 120},
            [k](Canvas& c) { threeLights(c, k); });
    }
    const Color balloons[] = {kRose, kSky, kLemon};
    for (int i = 1; i <= 3; ++i) {
        // The colour is copied into the callback, because the array is gone once this function
        // returns.
        add("qiqiu" + std::to_string(i) + "_jiejing.png", {110, 190},
            [colour = balloons[i - 1]](Canvas& c) { balloon(c, colour, 55, 60, 50); });
    }
    for (int k = 1; k <= 3; ++k) {
        add("xinhao" + std::to_string(k) + "_phone_jiejing.png", {60, 60},
            [k](Canvas& c) { phoneSignal(c, k); });
    }
    return table;
}

}  // namespace

// The fixed pictures are queued first, then the numbered ones, whose table is built when this
// callback runs.
ARTGEN_JOBS("street_art", [](WorkQueue& jobs) {
    addPictures(jobs, kPictures);
    addPictures(jobs, numberedPieces());
});

}  // namespace artgen
