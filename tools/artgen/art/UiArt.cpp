// The pictures of the button bar, the photo panel, the dialogs and the small
// markers the lists and panels use (badge, tick, page dot, hint hand).
#include <cmath>
#include <functional>

#include "Output.h"
#include "Registry.h"
#include "draw/Pictograms.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;
// Side of the square pictures for the bar. The icons get their centre and radius from roundButton,
// so they follow this size by themselves.
constexpr int kBarButton = 90;

// Like the other icons here, it takes a centre and a radius and draws only in shares of that
// radius. The teeth are an eight-pointed star whose inner radius is 0.72 r, deep enough to read as
// a cog.
void gear(Canvas& c, double cx, double cy, double r) {
    c.star(cx, cy, r, r * 0.72, 8);
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    c.ellipse(cx, cy, r * 0.32, r * 0.32);
    c.fill(kSky, false);
    c.outline(kInk, 2.5);
}

void house(Canvas& c, double cx, double cy, double r) {
    // Goes from the left eave over the roof's peak to the right eave, then steps in by 0.3 r to
    // the walls. The door below starts at 0.25 r and is 0.55 r high, so it ends at 0.8 r, level
    // with the bottom of the walls.
    c.polygon({{cx - r, cy - r * 0.05},
               {cx, cy - r * 0.95},
               {cx + r, cy - r * 0.05},
               {cx + r * 0.7, cy - r * 0.05},
               {cx + r * 0.7, cy + r * 0.8},
               {cx - r * 0.7, cy + r * 0.8},
               {cx - r * 0.7, cy - r * 0.05}});
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    c.roundedRect(cx - r * 0.2, cy + r * 0.25, r * 0.4, r * 0.55, 4);
    c.fill(kRose, false);
    c.outline(kInk, 2);
}

void speaker(Canvas& c, double cx, double cy, double r, bool on) {
    c.polygon({{cx - r * 0.9, cy - r * 0.3},
               {cx - r * 0.45, cy - r * 0.3},
               {cx + r * 0.1, cy - r * 0.8},
               {cx + r * 0.1, cy + r * 0.8},
               {cx - r * 0.45, cy + r * 0.3},
               {cx - r * 0.9, cy + r * 0.3}});
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    // With sound on, two waves are drawn to the right of the horn; with sound off, a cross takes
    // their place.
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            // Starting a new path matters: cairo_arc otherwise joins the current point to the
            // start of the arc with a straight line.
            cairo_new_path(c.cr());
            // The waves have radii of 0.7 r and 1.05 r and open 0.8 radians, about 46 degrees,
            // above and below the horizontal.
            cairo_arc(c.cr(), cx + r * 0.1, cy, r * (0.35 + 0.35 * i), -0.8, 0.8);
            cairo_set_source_rgb(c.cr(), 1, 1, 1);
            cairo_set_line_width(c.cr(), r * 0.16);
            cairo_stroke(c.cr());
        }
    } else {
        ui::iconCross(c, cx + r * 0.6, cy, r * 0.38, kRose);
    }
}

void resetArrow(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The ring leaves out the angles from -0.4 to 0.6, a gap of one radian on the right where the
    // arrowhead sits. Cairo's angles grow clockwise on the picture because y points down.
    cairo_arc(cr, cx, cy, r * 0.7, 0.6, 2 * kPi - 0.4);
    cairo_set_source_rgb(cr, 0.29, 0.19, 0.28);
    cairo_set_line_width(cr, r * 0.42);
    // The path is kept so that the narrower white stroke can follow the same ring. The dark one
    // then shows as a rim of 0.08 r on each side.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.26);
    cairo_stroke(cr);
    // The ring's end point, about 0.64 r right of the centre and 0.27 r above it. The angle -0.4
    // and the radius 0.7 r must match the arc, or the arrowhead comes off its ring.
    const double ax = cx + r * 0.7 * std::cos(-0.4), ay = cy + r * 0.7 * std::sin(-0.4);
    c.polygon({{ax - r * 0.4, ay - r * 0.1}, {ax + r * 0.35, ay - r * 0.2}, {ax + r * 0.05, ay + r * 0.45}});
    c.fill(kWhite, false);
    c.outline(kInk, 2);
}

void camera(Canvas& c, double cx, double cy, double r) {
    c.roundedRect(cx - r, cy - r * 0.55, r * 2, r * 1.35, r * 0.25);
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    // Overlaps the top of the body by 0.05 r, so the two outlines meet without a gap.
    c.roundedRect(cx - r * 0.35, cy - r * 0.85, r * 0.7, r * 0.35, 4);
    c.fill(kWhite, false);
    c.outline(kInk, 2);
    c.ellipse(cx, cy + r * 0.12, r * 0.45, r * 0.45);
    c.fill(kBlue);
    c.outline(kInk, 2.5);
    c.highlight(cx - r * 0.12, cy - r * 0.02, r * 0.12, r * 0.08);
}

void door(Canvas& c, double cx, double cy, double r) {
    c.roundedRect(cx - r * 0.75, cy - r * 0.85, r * 0.9, r * 1.7, 5);
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    // The panel's right edge is at 0.15 r and the arrow is centred at 0.3 r, so the arrow is
    // painted across that edge and seems to leave through it.
    ui::iconArrow(c, cx + r * 0.3, cy, r * 0.65, 0, kLemon);
}

struct BarButton {
    const char* file;
    Color color;
    // Called with the canvas, the centre and the radius. Functions of that form go into the table
    // directly; those that need a colour or a flag as well are wrapped in a lambda.
    std::function<void(Canvas&, double, double, double)> icon;
};

const BarButton kBarButtons[] = {
    {"setup_mainbtn.png", kPurple, gear},
    {"close_mainbtn.png", kRose,
     [](Canvas& c, double x, double y, double r) { ui::iconCross(c, x, y, r, kWhite); }},
    {"home_mainbtn.png", kBlue, house},
    {"resume_sound_mainbtn.png", kLeaf,
     [](Canvas& c, double x, double y, double r) { speaker(c, x, y, r, true); }},
    {"pause_sound_mainbtn.png", kGrey,
     [](Canvas& c, double x, double y, double r) { speaker(c, x, y, r, false); }},
    {"reset_mainbtn.png", kGold, resetArrow},
    {"camera_mainbtn.png", kCoral, camera},
    {"exit_mainbtn.png", kRose, door},
    {"next_mainbtn.png", kLeaf,
     [](Canvas& c, double x, double y, double r) { ui::iconArrow(c, x, y, r, 0, kWhite); }},
};

// The panel stretches this to the window and measures its border in its scale, so it
// has the design size: one unit of border per unit of the design.
void photoFrame(Canvas& c) {
    c.roundedRect(0, 0, 768, 1024, 0);
    c.fill(kPink);
    c.decorate(Pattern::Hearts, kRose.withAlpha(0.35), 80);
    c.outline(kPink, 0);
}

void whitePixel(Canvas& c) {
    // Painting needs no path and fills the whole canvas, so this works at any size, including the
    // single pixel it is used for.
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_paint(c.cr());
}

// Sized for the panel's places on a design-sized window: the close button, centred 30 units
// from the corner, stays inside it; the two buttons, 45 units up, stay below the snapshot,
// whose lower edge is 512 + 25 - 0.85 * 512 = 102 units up.
void photoClose(Canvas& c) {
    ui::roundButton(c, kRose,
                    [](Canvas& b, double x, double y, double r) { ui::iconCross(b, x, y, r, kWhite); });
}
void photoEmail(Canvas& c) { ui::pictureButton(c, kSky, Pictograms::envelope, "E-mail"); }
void photoSave(Canvas& c) { ui::pictureButton(c, kLeaf, Pictograms::pictureFrame, "Save"); }

struct DialogCard {
    const char* file;
    Color frame;
    // The line breaks are set by hand, so a changed message needs new ones to fit the card's
    // width.
    const char* message;
};

const DialogCard kDialogCards[] = {
    {"yesno_bg.png", kLilac, "Go back to\nthe street?"},
    {"noopen_bg.png", kSky, "The shop is closed.\nWait for your\nfriend to call!"},
    {"friendlike_tishik.png", kLeaf, "She loves it!\nYou won a gift!"},
    {"didntlike_tishik.png", kPeach, "Oh no, she wanted\nsomething else.\nTry again next time!"},
};

// The furniture notice: the padlock says it before the words do.
void noFurnitureCard(Canvas& c) {
    ui::card(c, kGold, "");
    Pictograms::padlock(c, c.width() / 2.0, 118, 52);
    c.label("Not yours yet!\nHelp your friend\nto win it.", 60, 180, c.width() - 120, 130, 36, kInk);
}

struct WordButton {
    const char* file;
    Color color;
    const char* words;
};

const WordButton kWordButtons[] = {{"ok_btn.png", kSky, "OK"}, {"go_btn.png", kGold, "Go!"}};

// The exit question's answers: a tick and a cross say them before the words do.
void yesButton(Canvas& c) {
    ui::pictureButton(
        c, kLeaf, [](Canvas& k, double x, double y, double r) { ui::iconTick(k, x, y, r, kWhite); }, "Yes");
}
void noButton(Canvas& c) {
    ui::pictureButton(
        c, kRose, [](Canvas& k, double x, double y, double r) { ui::iconCross(k, x, y, r, kWhite); }, "No");
}

// The dim background: one half-transparent black pixel stretched over the window.
void dimPixel(Canvas& c) {
    // An alpha of 0.55 leaves 45 percent of the scene's brightness, enough to recognise it behind
    // a dialog.
    cairo_set_source_rgba(c.cr(), 0, 0, 0, 0.55);
    cairo_paint(c.cr());
}

void pageDot(Canvas& c) {
    c.ellipse(13, 13, 10, 10);
    c.paint(kWhite, 3);
}

// A locked item of a list: a padlock on a little white tag (a video opens it).
void lockBadge(Canvas& c) {
    c.roundedRect(3, 3, c.width() - 6, c.height() - 6, 16);
    c.paint(kWhite, 3);
    Pictograms::padlock(c, c.width() / 2.0, c.height() / 2.0 - 2, c.height() * 0.36);
}

// A furniture piece not won yet: a padlock where a chosen piece shows its tick.
void lockedPiece(Canvas& c) {
    c.ellipse(28, 28, 24, 24);
    c.paint(kWhite, 3);
    Pictograms::padlock(c, 28, 29, 18);
}

void rewardLock(Canvas& c) { ui::roundButton(c, kWhite, Pictograms::padlock); }

void tick(Canvas& c) {
    ui::roundButton(c, kLeaf,
                    [](Canvas& b, double x, double y, double r) { ui::iconTick(b, x, y, r, kWhite); });
}

// The little shelf under every wardrobe icon.
void iconShelf(Canvas& c) {
    // Keeps 4 units free all round in a 150 x 34 picture. The final outline call comes after the
    // dots because the same shape serves all three steps.
    c.roundedRect(4, 4, 142, 26, 13);
    c.paint(kPink, 3);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 14);
    c.outline(kPink, 0);
}

// The hint hand: its point is the middle of the picture's left edge.
// The hint hand points up (tilted a little to the left), as it moves from a tool below toward
// the place to work. The game places it by the middle of its left edge, which marks the place:
// the fingertip stops just below that point, so it points at the place rather than covering it,
// and the fist and cuff stay in the lower half, low enough above her eyes at every hint's end.
constexpr double kHandTilt = -20;    // degrees from upright; the top leans left
constexpr Point kFingertip{14, 90};  // where the upright fingertip's top is turned about

void hintHand(Canvas& c) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), kFingertip.x, kFingertip.y);
    cairo_rotate(c.cr(), kHandTilt * kPi / 180);
    // Upright from here on: the fingertip's top at the origin, the hand below it.
    c.roundedRect(-9, 0, 18, 44, 9);  // the pointing finger, its root behind the fist
    c.paint(kSkin, 3);
    for (int i = 0; i < 3; ++i) {  // the curled fingers' knuckles, peeping over the fist
        c.ellipse(14 + 10.5 * i, 35 + 1.5 * i, 6.5, 6.5);
        c.paint(kSkin, 3);
    }
    c.smoothShape({{-12, 42}, {0, 38}, {22, 39}, {41, 42}, {44, 51}, {36, 61}, {12, 63}, {-10, 57}});
    c.paint(kSkin, 3);
    c.curve({{-8, 51}, {6, 47}, {20, 49}}, kSkinShade.darker(0.2), 2);  // the thumb
    c.roundedRect(-2, 58, 40, 10, 5);                                   // a cuff
    c.paint(kSky, 3);
    cairo_restore(c.cr());
}

void loadingCard(Canvas& c) {
    c.roundedRect(0, 0, 768, 1024, 0);
    c.fill(kLilac);
    c.decorate(Pattern::Hearts, kPink.withAlpha(0.5), 90);
    c.outline(kLilac, 0);
    // Centred on the card: 134 + 500 + 134 = 768 across and 412 + 200 + 412 = 1024 down.
    ui::panel(c, 134, 412, 500, 200, 60, kPink);
    c.label("Loading...", 134, 430, 500, 100, 64, kRose);
    for (int i = 0; i < 5; ++i) {
        // The hearts stand at x = 254, 319, 384, 449 and 514, so the middle one is on the card's
        // centre line. Their colours alternate, beginning and ending with pink.
        c.heart(254 + 65 * i, 560, 36);
        c.paint(i % 2 ? kRose : kPink, 2);
    }
}

void logo(Canvas& c) {
    c.roundedRect(0, 0, 640, 960, 0);
    c.fill(kCream);
    c.decorate(Pattern::Stars, kLemon, 80);
    c.outline(kCream, 0);
    c.glow(320, 420, 260, kPink.withAlpha(0.8));
    c.heart(320, 420, 300);
    c.paint(kRose, 6);
    c.highlight(250, 340, 50, 28);
    c.label("Confetti\nLane", 120, 340, 400, 180, 80, kPurple);
    // Two short lines inside the middle of the picture: a tall phone shows only that much of it.
    c.label("a wedding\npicture-book game", 140, 630, 360, 110, 38, kPurple);
}

const Pictures kPictures = {
    {"print_bg.png", {768, 1024}, photoFrame},
    {"print_white.png", {1, 1}, whitePixel},
    {"print_close.png", {56, 56}, photoClose},
    {"print_email.png", {200, 52}, photoEmail},
    {"print_photos.png", {200, 52}, photoSave},
    {"black_alpha.png", {1, 1}, dimPixel},
    {"dotBlue.png", {26, 26}, pageDot},
    {"getfree.png", {74, 50}, lockBadge},
    {"rewardlock.png", {48, 48}, rewardLock},
    {"dui.png", {56, 56}, tick},
    {"2ban_dressup.png", {150, 34}, iconShelf},
    {"head.png", {84, 160}, hintHand},
    {"loading.png", {768, 1024}, loadingCard},
    {"logo.png", {640, 960}, logo},
    {"yes_btn.png", {layout::kButtonWidth, layout::kButtonHeight}, yesButton},
    {"no_btn.png", {layout::kButtonWidth, layout::kButtonHeight}, noButton},
    {"nojiaju_bg.png", {layout::kDialogWidth, layout::kDialogHeight}, noFurnitureCard},
    {"lock_jiaju.png", {56, 56}, lockedPiece},
};

// The bar's round buttons, the dialog cards and the dialogs' word buttons.
Pictures buttonsAndCards() {
    Pictures table;
    // Entries are copied into the lambdas, because drawing happens after this function has
    // returned. For a bar button the copy includes its icon function.
    for (const BarButton& b : kBarButtons) {
        table.push_back(
            {b.file, {kBarButton, kBarButton}, [b](Canvas& c) { ui::roundButton(c, b.color, b.icon); }});
    }
    for (const DialogCard& d : kDialogCards) {
        // Cards and word buttons take their sizes from the layout header, so the pictures keep to
        // the measures set there.
        table.push_back({d.file, {layout::kDialogWidth, layout::kDialogHeight}, [d](Canvas& c) {
                             ui::card(c, d.frame, d.message);
                         }});
    }
    for (const WordButton& w : kWordButtons) {
        table.push_back({w.file, {layout::kButtonWidth, layout::kButtonHeight}, [w](Canvas& c) {
                             ui::textButton(c, w.color, w.words);
                         }});
    }
    return table;
}

}  // namespace

// Registers both tables under one name: the fixed pictures first, then those built from the three
// lists.
ARTGEN_JOBS("ui_art", [](WorkQueue& jobs) {
    addPictures(jobs, kPictures);
    addPictures(jobs, buttonsAndCards());
});

}  // namespace artgen
