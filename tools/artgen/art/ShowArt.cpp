// The title screen's pieces (its bride and groom are drawn with their wardrobes), the
// ambient effects (stars, petals, ribbons, confetti) and the wedding show's moving pieces
// and pickers.
#include <cmath>

#include "Output.h"
#include "Registry.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"

namespace artgen {
namespace {

using namespace palette;

// Draws the pieces by tracing a path on a Canvas and then filling or outlining it; later calls
// cover earlier ones, so the order of statements is the order of layers. Single pictures stand in
// kPictures, while numberedPieces() builds the numbered ones and the picker cards, and the
// "show_art" entry at the end queues both tables. Numbered drawing functions count from 1 and read
// their colours or offsets at i - 1, so a count passed to add() must not exceed the length of the
// array behind it.
void balloon(Canvas& c, const Color& colour, double cx, double cy, double r) {
    // The string starts just under the balloon and ends at cy + 2r, so a picture must be taller
    // than that: with r = 90 and cy = 98 it ends at 278 of 300.
    c.curve({{cx, cy + r * 1.1}, {cx - 10, cy + r * 1.5}, {cx + 6, cy + r * 2.0}}, kInk.withAlpha(0.7), 3);
    c.ellipse(cx, cy, r * 0.86, r);
    c.paint(colour, 4);
    c.highlight(cx - r * 0.35, cy - r * 0.4, r * 0.18, r * 0.28);
}

void titleBoard(Canvas& c) {
    ui::panel(c, 10, 30, 660, 190, 80, kPink);
    for (int i = 0; i < 7; ++i) {
        // Centres run from 70 to 610 in steps of 90, symmetrical about the middle of the 680-wide
        // picture, and sit on the panel's top edge at y = 30.
        c.heart(70 + 90.0 * i, 30, 36);
        c.paint(i % 2 ? kRose : kLilac, 2);
    }
    c.label("Confetti Lane", 30, 48, 620, 110, 84, kRose);
    c.label("a wedding picture-book game", 60, 150, 560, 46, 34, kPurple);
}

const Color kStartBalloons[] = {kSky, kLemon, kRose};

// The third balloon is the big one that starts the game.
void startBalloon(Canvas& c, int i) {
    // The centre lies at r + 8, which leaves 8 pixels above the balloon whatever its size.
    const double r = i == 3 ? 90 : 60;
    balloon(c, kStartBalloons[i - 1], c.width() / 2.0, r + 8, r);
    if (i == 3) c.label("Play!", 10, r - 30, 180, 70, 48, kInk);
}

void spotlightGlint(Canvas& c) {
    c.glow(30, 30, 30, kWhite);
    c.star(30, 30, 26, 6, 4);
    c.fill(kWhite.withAlpha(0.9), false);
    c.outline(kWhite, 0);
}

void starGlow(Canvas& c) { c.glow(40, 40, 40, kLemon); }

void goldStar(Canvas& c) {
    c.star(25, 25, 22, 9);
    c.paint(kGold, 2);
}

void petal(Canvas& c) {
    c.heart(20, 17, 28);
    c.paint(kRose, 2);
}

const Color kRibbons[] = {kPink, kSky, kLemon};

void ribbon(Canvas& c, int i) {
    c.curve({{15, 4}, {6, 30}, {24, 58}, {12, 86}}, kRibbons[i - 1].darker(0.1), 9);
}

// Confetti: hearts, stars and dots in many colours.
void confetti(Canvas& c, int i) {
    // Fifteen pieces give five of each shape: 1 is a star, 2 a rounded bar, 3 a heart, and so on
    // round.
    switch (i % 3) {
        case 0:
            c.heart(16, 16, 24);
            break;
        case 1:
            c.star(16, 16, 14, 6);
            break;
        default:
            c.roundedRect(6, 10, 20, 12, 4);
            break;
    }
    c.paint(variant(i), 1.5);
}

const Color kShowBalloons[] = {kRose, kSky, kLemon};

void showBalloon(Canvas& c, int i) { balloon(c, kShowBalloons[i - 1], 50, 56, 46); }

void boat(Canvas& c) {
    c.smoothShape({{10, 80}, {190, 80}, {160, 120}, {40, 120}}, 0.2);
    c.paint(kCoral, 3);
    c.polygon({{100, 10}, {100, 76}, {160, 76}});
    c.paint(kWhite, 3);
    c.line({{100, 8}, {100, 82}}, kBrown, 4);
}

// A life ring: white with four red bands.
void lifeRing(Canvas& c) {
    cairo_t* cr = c.cr();
    // The first pass lays a 30-wide ink ring and the second a 24-wide coloured one on the same
    // radius, so 3 pixels of ink stay visible along the inner and outer edges.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 8; ++k) {
            // cairo_arc joins its start to an existing current point with a straight line, so a
            // leftover path would add a stray stroke.
            cairo_new_path(cr);
            cairo_arc(cr, 55, 55, 36, k * 3.14159 / 4, (k + 1) * 3.14159 / 4);
            const Color band = k % 2 ? kWhite : kRose;
            if (pass == 0) {
                cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
                cairo_set_line_width(cr, 30);
            } else {
                cairo_set_source_rgb(cr, band.r, band.g, band.b);
                cairo_set_line_width(cr, 24);
            }
            // Butt caps stop each band exactly at its end angle; round or square caps would run
            // into the neighbouring band.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_stroke(cr);
        }
    }
}

// Seagull wing frames.
void seagull(Canvas& c, int i) {
    const double wingUp[] = {-18, 0, 16};
    // y grows downwards, so frame 1 has the wing tips raised at 7, frame 2 level at 25 and frame 3
    // lowered at 41. The inner ends stay at (45, 28), where the body drawn last hides the join.
    const double y = 25 + wingUp[i - 1];
    c.curve({{6, y}, {26, 22}, {45, 28}}, kInk, 5);
    c.curve({{45, 28}, {64, 22}, {84, y}}, kInk, 5);
    c.ellipse(45, 29, 8, 6);
    c.paint(kWhite, 2);
}

// Church bells: ringing left, then right. Room for a bell swinging out at either side.
void bells(Canvas& c, int i) {
    for (int s = 0; s < 2; ++s) {
        const double x = 90 + 120.0 * s;
        const bool lit = s == i - 1;
        cairo_save(c.cr());
        // Moving to the hanging point (x, 20), rotating and moving back makes the bell turn about
        // its top. A positive angle carries the bottom to the left, so the left bell swings left
        // and the right one right. Save and restore keep one bell's turn from reaching the other.
        cairo_translate(c.cr(), x, 20);
        cairo_rotate(c.cr(), lit ? (s == 0 ? 0.25 : -0.25) : 0);  // a ringing bell swings
        cairo_translate(c.cr(), -x, -20);
        if (lit) c.glow(x, 80, 60, kLemon);
        c.ellipse(x, 22, 9, 9);
        c.outline(kGold, 5);
        // Drawn before the bell, which hides its upper part and leaves only the lower edge showing
        // below the rim at 112.
        c.ellipse(x, 118, 12, 12);  // the clapper
        c.paint(kGold.darker(0.2), 2);
        c.smoothShape({{x, 28},
                       {x + 14, 32},
                       {x + 24, 60},
                       {x + 30, 96},
                       {x + 46, 112},
                       {x - 46, 112},
                       {x - 30, 96},
                       {x - 24, 60},
                       {x - 14, 32}},
                      0.4);
        c.paint(lit ? kGold : kGold.lighter(0.5), 3);
        c.highlight(x - 10, 60, 5, 16, 0.6);
        cairo_restore(c.cr());
    }
}

// Fireworks over the castle.
void firework(Canvas& c, int i) {
    for (int k = 0; k < 12; ++k) {
        const double a = k * 3.14159 / 6;
        // Twelve rays, 30 degrees apart, run from radius 30 to 90. Adding i * 3 shifts the colours
        // by three rays between frames: ray 0 of frame 2 takes variant(6), which ray 3 had in
        // frame 1.
        c.line({{100 + 30 * std::cos(a), 100 + 30 * std::sin(a)},
                {100 + 90 * std::cos(a), 100 + 90 * std::sin(a)}},
               variant(k + i * 3), 6);
    }
    c.star(100, 100, 24, 10);
    c.paint(kLemon, 2);
}

// Grass swaying in three frames.
void grass(Canvas& c, int i) {
    const double sway[] = {-14, 0, 14};
    for (int k = 0; k < 24; ++k) {
        const double x = 16 + 32.0 * k;
        // The root stays at x while the middle moves by 40% of the sway and the tip by all of it,
        // so the blade bends instead of sliding. Tips cycle through heights 20, 40 and 60. With 24
        // blades 32 apart, both the spacing and this cycle fit the 768 width exactly.
        c.curve({{x, 118}, {x + sway[i - 1] * 0.4, 70}, {x + sway[i - 1], 20.0 + 20 * (k % 3)}},
                kLeaf.darker(0.15), 8);
    }
}

// A picker option card, plain and selected.
void option(Canvas& c, bool selected, const Picture::Draw& picture) {
    c.roundedRect(4, 4, 88, 88, 18);
    c.paint(selected ? kLemon : kWhite, selected ? 5 : 3);
    picture(c);
    if (selected) ui::iconTick(c, 80, 16, 12, kLeaf);  // in the corner, clear of the label
}

void addOption(Pictures& table, const std::string& name, const Picture::Draw& picture) {
    for (bool selected : {false, true}) {
        // Copies the picture into both entries, since the reference parameter may name a temporary
        // that ends with the caller's statement. "renwu1" yields "renwu1_show.png" and
        // "renwu1_show_click.png".
        table.push_back({name + (selected ? "_show_click.png" : "_show.png"),
                         {96, 96},
                         [selected, picture](Canvas& c) { option(c, selected, picture); }});
    }
}

// A tiny face with a cap of hair, for the figure options.
void face(Canvas& c, double cx, double cy, const Color& hair) {
    c.ellipse(cx, cy, 16, 17);
    c.paint(kSkin, 2);
    // The cap covers the top of the skin and ends at cy - 2, just above the eyes.
    c.ellipse(cx, cy - 11, 17, 9);
    c.paint(hair, 2);
    for (double side : {-1.0, 1.0}) {
        c.ellipse(cx + side * 6, cy + 2, 2, 2.5);
        c.fill(kInk, false);
        c.outline(kInk, 0);
    }
    c.curve({{cx - 5, cy + 8}, {cx, cy + 10}, {cx + 5, cy + 8}}, kRose, 1.5);
}

// The pickers show the bride in her veil and tiara, whose hair the player may have made any
// colour; the groom and the bridesmaid with the hair they always have.
const Color kGroomHair = Color::hex(0x4a3428);
const Color kFriendHair = Color::hex(0xb5533a);

void brideFace(Canvas& c, double cx, double cy) {
    c.smoothShape(
        {{cx - 19, cy + 16}, {cx - 20, cy - 8}, {cx, cy - 22}, {cx + 20, cy - 8}, {cx + 19, cy + 16}}, 0.4);
    c.fill(kWhite.withAlpha(0.9));
    c.outline(kLilac, 1.5);
    // The face goes over the veil, and its cap is white like the veil, so no hair colour shows.
    // The middle pearl sits 3 pixels higher to give the tiara its peak.
    face(c, cx, cy + 1, kWhite);
    for (int k = -1; k <= 1; ++k) Ornaments::pearl(c, cx + k * 7, cy - 15 - (k == 0 ? 3 : 0), 2.6);
}

void groomFace(Canvas& c, double cx, double cy) {
    face(c, cx, cy, kGroomHair);
    for (double side : {-1.0, 1.0}) {
        // Two mirrored triangles meet at (cx, cy + 21), just below the chin, and form a bow tie.
        c.polygon({{cx, cy + 21}, {cx + side * 8, cy + 17}, {cx + side * 8, cy + 25}});
        c.fill(kInk, false);
        c.outline(kInk, 0);
    }
}

// A tiny picture of each show background in the box (14, 16, 68 x 44), so the places
// differ by more than their colour: a tree, waves, a boat, a chapel, a castle.
void placeThumbnail(Canvas& c, int place) {
    const Color skies[] = {kSky, kSky, kSky.lighter(0.3), kLilac.lighter(0.3), kLilac};
    c.roundedRect(14, 16, 68, 44, 10);
    c.fill(skies[place - 1]);
    cairo_save(c.cr());
    // cairo_clip takes the current path, which is still the box because the fill keeps it; tracing
    // anything in between would change the clip. The scenery may then overrun the box, as the
    // grass does from x = 10 to 86.
    cairo_clip(c.cr());
    switch (place) {
        case 1:  // park: grass and a round tree
            c.roundedRect(10, 46, 76, 20, 0);
            c.fill(kLeaf, false);
            c.roundedRect(45, 34, 6, 16, 2);
            c.paint(kBrown, 1.5);
            c.blob(48, 30, 12, 7, 2);
            c.paint(kLeaf, 1.5);
            break;
        case 2:  // seaside: sun over the waves
            c.ellipse(66, 28, 7, 7);
            c.paint(kGold, 1.5);
            c.roundedRect(10, 42, 76, 24, 0);
            c.fill(kBlue, false);
            c.curve({{14, 46}, {24, 42}, {34, 46}, {44, 42}, {54, 46}, {64, 42}, {82, 46}}, kWhite, 2);
            break;
        case 3:  // cruise ship on the water
            c.roundedRect(10, 48, 76, 20, 0);
            c.fill(kBlue, false);
            c.polygon({{24, 40}, {72, 40}, {64, 52}, {32, 52}});
            c.paint(kWhite, 1.5);
            c.roundedRect(38, 28, 20, 12, 3);
            c.paint(kRose, 1.5);
            break;
        case 4:  // chapel with a heart window
            c.polygon({{36, 34}, {48, 22}, {60, 34}, {60, 60}, {36, 60}});
            c.paint(kCream, 1.5);
            c.heart(48, 40, 8);
            c.paint(kRose, 1);
            break;
        default:  // castle: two pink-roofed towers
            for (double x : {30.0, 66.0}) {
                c.roundedRect(x - 7, 32, 14, 28, 2);
                c.paint(kCream, 1.5);
                c.polygon({{x - 9, 33}, {x, 21}, {x + 9, 33}});
                c.paint(kRose, 1.5);
            }
            // Overlaps each tower by one pixel and is drawn after them, so no gap shows between
            // wall and towers.
            c.roundedRect(36, 40, 24, 20, 2);
            c.paint(kCream, 1.5);
            break;
    }
    cairo_restore(c.cr());
    // Clipping used up the path, so the box is traced again. Outlining after the restore keeps the
    // full line width and covers the cut edges of the scenery.
    c.roundedRect(14, 16, 68, 44, 10);
    c.outline(kInk, 2);
}
void pickerBar(Canvas& c) {
    // The width follows the canvas, so one function serves both the 332 and the 540 wide bar; the
    // height is fixed to suit 110.
    c.roundedRect(2, 2, c.width() - 4, 106, 30);
    c.paint(kPink, 4);
}

void figuresButton(Canvas& c) {
    ui::roundButton(c, kRose, [](Canvas& c, double x, double y, double) {
        brideFace(c, x - 12, y);
        // The two figures overlap, and the groom, drawn second, stands in front of the veil.
        groomFace(c, x + 14, y);
    });
}

void scenesButton(Canvas& c) {
    ui::roundButton(c, kSky, [](Canvas& c, double x, double y, double r) {
        c.roundedRect(x - r, y - r * 0.7, r * 2, r * 1.4, 8);
        c.paint(kLeaf, 2);
        c.ellipse(x + r * 0.45, y - r * 0.25, r * 0.22, r * 0.22);
        c.paint(kLemon, 2);
    });
}

const Pictures kPictures = {
    {"title_start.png", {680, 240}, titleBoard},  {"show_hongtan_light.png", {60, 60}, spotlightGlint},
    {"starbgeffect.png", {80, 80}, starGlow},     {"stareffect.png", {50, 50}, goldStar},
    {"huaban_jiejing.png", {40, 34}, petal},      {"boat_show.png", {200, 130}, boat},
    {"lifebuoy_show.png", {110, 110}, lifeRing},  {"renwubg_show.png", {332, 110}, pickerBar},
    {"bgbg_show.png", {540, 110}, pickerBar},     {"renwuBtn_show.png", {100, 100}, figuresButton},
    {"bgBtn_show.png", {100, 100}, scenesButton},
};

// The numbered pieces and frames, and the pickers' options.
Pictures numberedPieces() {
    Pictures table;
    // Adds one numbered series whose pictures share a size. The function pointer and index are
    // copied into each lambda, because the table is returned before its pictures are drawn.
    auto add = [&table](const char* prefix, int count, const char* suffix, PictureSize size,
                        void (*draw)(Canvas&, int)) {
        for (int i = 1; i <= count; ++i) {
            table.push_back(
                {prefix + std::to_string(i) + suffix, size, [draw, i](Canvas& c) { draw(c, i); }});
        }
    };
    // Added one by one because the third is larger, while add() takes a single size for a series.
    table.push_back({"qiqiu1_start.png", {140, 220}, [](Canvas& c) { startBalloon(c, 1); }});
    table.push_back({"qiqiu2_start.png", {140, 220}, [](Canvas& c) { startBalloon(c, 2); }});
    table.push_back({"qiqiu3_start.png", {200, 300}, [](Canvas& c) { startBalloon(c, 3); }});
    add("caidai", 3, ".png", {30, 90}, ribbon);
    add("pian", 15, "_start.png", {32, 32}, confetti);
    add("qiqiu", 3, "_show.png", {100, 170}, showBalloon);
    add("bird", 3, "_youlun.png", {90, 50}, seagull);
    add("twolight", 2, "_show.png", {300, 150}, bells);
    add("firework", 2, "_show.png", {200, 200}, firework);
    add("cao", 3, ".png", {768, 120}, grass);
    addOption(table, "renwu1", [](Canvas& c) { brideFace(c, 48, 50); });
    addOption(table, "renwu2", [](Canvas& c) {
        brideFace(c, 34, 50);
        groomFace(c, 62, 50);
    });
    addOption(table, "renwu3", [](Canvas& c) {
        brideFace(c, 34, 50);
        face(c, 62, 50, kFriendHair);
    });
    // The order must match the cases in placeThumbnail(), since the same i picks both the word and
    // the scene.
    const char* words[] = {"Park", "Sea", "Ship", "Church", "Castle"};
    for (int i = 1; i <= 5; ++i) {
        const std::string word = words[i - 1];
        addOption(table, "bg" + std::to_string(i), [i, word](Canvas& c) {
            placeThumbnail(c, i);
            // The thumbnail ends at y = 60, so the word sits below it, inside the card.
            c.text(word, 8, 62, 80, 24, 16, kInk);
        });
    }
    return table;
}

}  // namespace

ARTGEN_JOBS("show_art", [](WorkQueue& jobs) {
    addPictures(jobs, kPictures);
    addPictures(jobs, numberedPieces());
});

}  // namespace artgen
