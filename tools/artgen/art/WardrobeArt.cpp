// The dress-up stages' panels and buttons: the wardrobe panel and its close
// arrow, the category buttons of each character, the show and room buttons,
// the gift box and the hairstyle magazine.
#include <cmath>

#include "Output.h"
#include "Registry.h"
#include "draw/Ornaments.h"
#include "draw/Pictograms.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;

// The height comes from the canvas, so one routine serves the three list backgrounds of different
// heights, while the width is the layout constant all three entries use. The margin is 4 on each
// side, hence the 8 taken off both sizes.
void panelBackground(Canvas& c) {
    ui::panel(c, 4, 4, layout::kWardrobeWidth - 8, c.height() - 8, 40, kLilac);
}

// The close arrow is a full-size round button above the list.
void closeArrow(Canvas& c) {
    ui::roundButton(c, kRose,
                    [](Canvas& k, double x, double y, double r) { ui::iconArrow(k, x, y, r, 0, kWhite); });
}

// Small category pictures for the buttons (centre cx, cy, size r): each shows the list its page
// opens first.
using Icon = std::function<void(Canvas&, double, double, double)>;

void shirt(Canvas& c, double x, double y, double r, const Color& colour) {
    c.polygon({{x - r * 0.4, y - r * 0.7},
               {x + r * 0.4, y - r * 0.7},
               {x + r * 0.9, y - r * 0.3},
               {x + r * 0.6, y},
               {x + r * 0.45, y - r * 0.1},
               {x + r * 0.45, y + r * 0.8},
               {x - r * 0.45, y + r * 0.8},
               {x - r * 0.45, y - r * 0.1},
               {x - r * 0.6, y},
               {x - r * 0.9, y - r * 0.3}});
    c.paint(colour, 3);
}
void bag(Canvas& c, double x, double y, double r, const Color& colour) {
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), x, y - r * 0.1, r * 0.4, 3.14159, 2 * 3.14159);
    c.outline(colour, 5);
    c.roundedRect(x - r * 0.7, y - r * 0.1, r * 1.4, r * 0.9, 10);
    c.paint(colour, 3);
}
// The room button's bed: a heart headboard, a pillow and a quilt.
void littleBed(Canvas& c, double x, double y, double r) {
    c.heart(x, y - r * 0.35, r * 0.75);
    c.paint(kRose, 3);
    c.roundedRect(x - r * 0.95, y - r * 0.05, r * 1.9, r * 0.7, r * 0.2);
    c.paint(kPink, 3);
    c.roundedRect(x - r * 0.7, y - r * 0.25, r * 0.55, r * 0.3, r * 0.12);
    c.paint(kWhite, 2.5);
    for (double s : {-1.0, 1.0}) {
        c.roundedRect(x + s * r * 0.8 - r * 0.1, y + r * 0.6, r * 0.2, r * 0.3, r * 0.08);
        c.paint(kCream, 2);
    }
}
// The groom button's bow tie.
void bowTie(Canvas& c, double x, double y, double r) {
    for (double s : {-1.0, 1.0}) {
        c.polygon({{x, y}, {x + s * r, y - r * 0.55}, {x + s * r, y + r * 0.55}});
        c.paint(kInk.lighter(0.25), 3);
    }
    c.ellipse(x, y, r * 0.22, r * 0.28);
    c.paint(kInk.lighter(0.1), 3);
}
void flowers(Canvas& c, double x, double y, double r) {
    for (int k = 0; k < 3; ++k) {
        c.blob(x + (k - 1) * r * 0.45, y - r * 0.3 + (k % 2) * r * 0.2, r * 0.35, 5, 5, k);
        c.paint(variant(k * 4), 2);
    }
    c.line({{x, y + r * 0.1}, {x, y + r * 0.9}}, kLeaf.darker(0.2), 6);
}

// The name is a file name without its ending; numberedPictures adds one ending for the plain
// picture and another for the pressed one, so names must not repeat.
struct CategoryButton {
    const char* name;
    Icon icon;
};

const CategoryButton kCategoryButtons[] = {
    {"dressbutton1_dressup",
     [](Canvas& c, double x, double y, double r) { Ornaments::gown(c, x, y, r, kWhite); }},
    {"dressbutton2_dressup", Pictograms::earrings},
    {"dressbutton3_dressup", Pictograms::veil},
    {"dressbutton1_friend", [](Canvas& c, double x, double y, double r) { shirt(c, x, y, r, kSky); }},
    {"dressbutton2_friend",
     [](Canvas& c, double x, double y, double r) { Ornaments::gown(c, x, y, r, kLilac); }},
    {"dressbutton3_friend", [](Canvas& c, double x, double y, double r) { bag(c, x, y, r, kCoral); }},
    {"dressbutton1_man", [](Canvas& c, double x, double y, double r) { shirt(c, x, y, r, kWhite); }},
    {"dressbutton2_man", Pictograms::jacket},
    {"dressbutton3_man", flowers},
};

// Only the disc's colour tells pressed from plain. The icon gets 1.3 times the radius that
// roundButton passes in, so the icon functions' proportions are relative to that larger size.
void categoryButton(Canvas& c, const CategoryButton& b, bool pressed) {
    ui::roundButton(c, pressed ? kGold : kPink,
                    [&b](Canvas& k, double x, double y, double r) { b.icon(k, x, y, r * 1.3); });
}

void showButton(Canvas& c) { ui::textButton(c, kLeaf, "Show!"); }

// The groom stage's two view buttons share the lower right corner, their centre 50 units from
// both edges, so they are round and fit within 100.
void roomButton(Canvas& c) { ui::roundButton(c, kGold, littleBed); }
// Both are drawn 96 wide, so they reach 48 from their centre and stay 2 clear of the screen edges.
void groomButton(Canvas& c) { ui::roundButton(c, kSky, bowTie); }

// The magazine opening: cover, two turning frames and the open spread.
constexpr int kMagazineW = 680, kMagazineH = 480;

// Frame f must be 1 to 4, as it indexes the widths directly. The right edge stays at 670 and the
// left edge moves out as the page widens: 350, 250, 110, then 10 for the open spread.
void magazineFrame(Canvas& c, int f) {
    constexpr int kW = kMagazineW, kH = kMagazineH;
    const double widths[] = {320, 420, 560, 660};
    const double w = widths[f - 1];
    c.roundedRect(kW - 10 - w, 10, w, kH - 20, 20);
    c.paint(f == 1 ? kRose : kCream, 5);
    if (f == 1) {
        c.label("Hair\nStyles", kW - 10 - w, 80, w, 200, 70, kWhite);
        c.heart(kW - 10 - w / 2, 340, 90);
        c.paint(kPink, 3);
    } else {
        // The fold is halfway across the page; in frame 4 that is 670 - 330 = 340, the middle of
        // the picture.
        c.line({{kW - 10 - w / 2, 20}, {kW - 10 - w / 2, kH - 20.0}}, kInk.withAlpha(0.4), 4);
    }
}

void magazineOutline(Canvas& c) {
    // Only the border is drawn and nothing is filled. The inset of 4 leaves room for the outer
    // half of the 6-wide stroke.
    c.roundedRect(4, 4, kMagazineW - 8, kMagazineH - 8, 24);
    c.outline(kPink, 6);
}

// A model's neck and shoulders: the hairstyle picture on top brings her face.
void modelBust(Canvas& c) {
    // The neck is centred on x = 96 + 14 = 110, half the picture's width, and runs down to 220.
    // The shoulders begin at 210 and are painted afterwards, so they cover its lower end.
    c.roundedRect(96, 96, 28, 124, 12);
    c.paint(kSkin, 3);
    c.smoothShape({{20, 318}, {40, 240}, {110, 210}, {180, 240}, {200, 318}}, 0.4);
    c.paint(kPink, 3);
    c.heart(110, 270, 40);
    c.paint(kRose, 2);
}

void pageArrow(Canvas& c, double angle) {
    ui::roundButton(c, kRose, [angle](Canvas& k, double x, double y, double r) {
        ui::iconArrow(k, x, y, r, angle, kWhite);
    });
}

// Each row gives a file name, a canvas size and the function that fills it. The bust and the
// magazine outline use fixed coordinates, so changing a size here does not rescale them.
const Pictures kPictures = {
    {"bg_list.png", {layout::kWardrobeWidth, layout::kWardrobeHeight}, panelBackground},
    {"bg_list_makeup.png", {layout::kWardrobeWidth, layout::kMakeupWardrobeHeight}, panelBackground},
    {"bg_list_dressup.png", {layout::kWardrobeWidth, layout::kDressWardrobeHeight}, panelBackground},
    {"back_list.png", {84, 84}, closeArrow},
    {"show_friend.png", {160, 90}, showButton},
    {"anniu_jiaju.png", {96, 96}, roomButton},
    {"anniu_man.png", {96, 96}, groomButton},
    {"zazhi_kb_mask.png", {kMagazineW, kMagazineH}, magazineOutline},
    {"rentai13579_mask.png", {220, 320}, modelBust},
    {"rentai246810_mask.png", {220, 320}, modelBust},
    {"zuoButton_mask.png", {80, 80}, [](Canvas& c) { pageArrow(c, 180.0); }},
    {"youButton_mask.png", {80, 80}, [](Canvas& c) { pageArrow(c, 0.0); }},
};

// The category buttons, plain and pressed, and the magazine's frames.
Pictures numberedPictures() {
    Pictures table;
    // Iterate by reference: the callbacks below capture b by reference and outlive this loop, so a
    // copied loop variable would leave them dangling.
    for (const CategoryButton& b : kCategoryButtons) {
        for (bool pressed : {false, true}) {
            table.push_back({std::string(b.name) + (pressed ? "_click.png" : ".png"),
                             {130, 130},
                             [&b, pressed](Canvas& c) { categoryButton(c, b, pressed); }});
        }
    }
    // Counting starts at 1 because f is both the number in the file name and the frame that
    // magazineFrame expects. It is captured by value, so each callback keeps its own frame.
    for (int f = 1; f <= 4; ++f) {
        table.push_back({"zazhi" + std::to_string(f) + "_mask.png", {kMagazineW, kMagazineH}, [f](Canvas& c) {
                             magazineFrame(c, f);
                         }});
    }
    return table;
}

}  // namespace

ARTGEN_JOBS("wardrobe_art", [](WorkQueue& jobs) {
    addPictures(jobs, kPictures);
    addPictures(jobs, numberedPictures());
});

}  // namespace artgen
