// The dress-up stages' panels and buttons: the wardrobe panel and its close
// arrow, the category buttons of each character, the show and room buttons,
// the gift box and the hairstyle magazine.
#include <cmath>

#include "Output.h"
#include "Registry.h"
#include "draw/Ornaments.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;

void writePanelBackground(Output& out, int height, const std::string& file) {
    Canvas bg(layout::kWardrobeWidth, height);
    ui::panel(bg, 4, 4, layout::kWardrobeWidth - 8, height - 8, 40, kLilac);
    bg.savePng(out, file);
}

void writeWardrobePanel(Output& out) {
    writePanelBackground(out, layout::kWardrobeHeight, "bg_list.png");
    writePanelBackground(out, layout::kMakeupWardrobeHeight, "bg_list_makeup.png");
    writePanelBackground(out, layout::kDressWardrobeHeight, "bg_list_dressup.png");
    Canvas back(84, 84);  // the close arrow is a full-size round button above the list
    ui::roundButton(back, kRose,
                    [](Canvas& c, double x, double y, double r) { ui::iconArrow(c, x, y, r, 0, kWhite); });
    back.savePng(out, "back_list.png");
}

// Small category pictures for the buttons (centre cx, cy, size r).
using Icon = std::function<void(Canvas&, double, double, double)>;

void necklace(Canvas& c, double x, double y, double r) {
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), x, y - r * 0.3, r * 0.7, 0.3, 3.14159 - 0.3);
    c.outline(kGold, 5);
    c.heart(x, y + r * 0.5, r * 0.5);
    c.paint(kRose, 2);
}
void shoe(Canvas& c, double x, double y, double r, const Color& colour) {
    c.smoothShape({{x - r * 0.8, y + r * 0.3},
                   {x - r * 0.2, y + r * 0.1},
                   {x + r * 0.5, y - r * 0.5},
                   {x + r * 0.8, y + r * 0.4},
                   {x - r * 0.8, y + r * 0.6}},
                  0.3);
    c.paint(colour, 3);
}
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
void tie(Canvas& c, double x, double y, double r) {
    c.polygon({{x - r * 0.2, y - r * 0.8},
               {x + r * 0.2, y - r * 0.8},
               {x + r * 0.35, y + r * 0.5},
               {x, y + r * 0.85},
               {x - r * 0.35, y + r * 0.5}});
    c.paint(kRose, 3);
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

void writeCategoryButtons(Output& out) {
    struct Button {
        std::string name;
        Icon icon;
    };
    const std::vector<Button> buttons = {
        {"dressbutton1_dressup",
         [](Canvas& c, double x, double y, double r) { Ornaments::gown(c, x, y, r, kWhite); }},
        {"dressbutton2_dressup", necklace},
        {"dressbutton3_dressup", [](Canvas& c, double x, double y, double r) { shoe(c, x, y, r, kPink); }},
        {"dressbutton1_friend", [](Canvas& c, double x, double y, double r) { shirt(c, x, y, r, kSky); }},
        {"dressbutton2_friend",
         [](Canvas& c, double x, double y, double r) { Ornaments::gown(c, x, y, r, kLilac); }},
        {"dressbutton3_friend", [](Canvas& c, double x, double y, double r) { bag(c, x, y, r, kCoral); }},
        {"dressbutton1_man", [](Canvas& c, double x, double y, double r) { shirt(c, x, y, r, kWhite); }},
        {"dressbutton2_man", tie},
        {"dressbutton3_man", flowers},
    };
    for (const Button& b : buttons) {
        for (bool pressed : {false, true}) {
            Canvas c(130, 130);
            ui::roundButton(c, pressed ? kGold : kPink,
                            [&b](Canvas& k, double x, double y, double r) { b.icon(k, x, y, r * 1.3); });
            c.savePng(out, b.name + (pressed ? "_click.png" : ".png"));
        }
    }
    const struct {
        const char* name;
        Color colour;
        const char* word;
    } words[] = {{"show_friend.png", kLeaf, "Show!"}};
    for (const auto& w : words) {
        Canvas c(160, 90);
        ui::textButton(c, w.colour, w.word);
        c.savePng(out, w.name);
    }
    // The groom stage's two view buttons share the lower right corner, their centre 50 units from
    // both edges, so they are round and fit within 100.
    Canvas room(96, 96);
    ui::roundButton(room, kGold, littleBed);
    room.savePng(out, "anniu_jiaju.png");
    Canvas groom(96, 96);
    ui::roundButton(groom, kSky, bowTie);
    groom.savePng(out, "anniu_man.png");
}

// The magazine opening: cover, two turning frames and the open spread.
void writeMagazine(Output& out) {
    constexpr int kW = 680, kH = 480;
    const double widths[] = {320, 420, 560, 660};
    for (int f = 1; f <= 4; ++f) {
        Canvas c(kW, kH);
        const double w = widths[f - 1];
        c.roundedRect(kW - 10 - w, 10, w, kH - 20, 20);
        c.paint(f == 1 ? kRose : kCream, 5);
        if (f == 1) {
            c.label("Hair\nStyles", kW - 10 - w, 80, w, 200, 70, kWhite);
            c.heart(kW - 10 - w / 2, 340, 90);
            c.paint(kPink, 3);
        } else {
            c.line({{kW - 10 - w / 2, 20}, {kW - 10 - w / 2, kH - 20.0}}, kInk.withAlpha(0.4), 4);
        }
        c.savePng(out, "zazhi" + std::to_string(f) + "_mask.png");
    }
    Canvas outline(kW, kH);
    outline.roundedRect(4, 4, kW - 8, kH - 8, 24);
    outline.outline(kPink, 6);
    outline.savePng(out, "zazhi_kb_mask.png");
    // A model's neck and shoulders: the hairstyle picture on top brings her face.
    for (const char* name : {"rentai13579_mask.png", "rentai246810_mask.png"}) {
        Canvas c(220, 320);
        c.roundedRect(96, 96, 28, 124, 12);
        c.paint(kSkin, 3);
        c.smoothShape({{20, 318}, {40, 240}, {110, 210}, {180, 240}, {200, 318}}, 0.4);
        c.paint(kPink, 3);
        c.heart(110, 270, 40);
        c.paint(kRose, 2);
        c.savePng(out, name);
    }
    for (const auto& a : {std::pair{"zuoButton_mask.png", 180.0}, std::pair{"youButton_mask.png", 0.0}}) {
        Canvas c(80, 80);
        ui::roundButton(c, kRose, [&a](Canvas& k, double x, double y, double r) {
            ui::iconArrow(k, x, y, r, a.second, kWhite);
        });
        c.savePng(out, a.first);
    }
}

}  // namespace

ARTGEN_JOBS("wardrobe_art", [](WorkQueue& jobs) {
    jobs.add(writeWardrobePanel);
    jobs.add(writeCategoryButtons);
    jobs.add(writeMagazine);
});

}  // namespace artgen
