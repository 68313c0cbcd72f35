// The pictures of the button bar, the photo panel, the dialogs and the small
// markers the lists and panels use (badge, tick, page dot, hint hand).
#include <cmath>

#include "Output.h"
#include "Registry.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;
constexpr int kBarButton = 90;

void gear(Canvas& c, double cx, double cy, double r) {
    c.star(cx, cy, r, r * 0.72, 8);
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
    c.ellipse(cx, cy, r * 0.32, r * 0.32);
    c.fill(kSky, false);
    c.outline(kInk, 2.5);
}

void house(Canvas& c, double cx, double cy, double r) {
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
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            cairo_new_path(c.cr());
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
    cairo_arc(cr, cx, cy, r * 0.7, 0.6, 2 * kPi - 0.4);
    cairo_set_source_rgb(cr, 0.29, 0.19, 0.28);
    cairo_set_line_width(cr, r * 0.42);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, r * 0.26);
    cairo_stroke(cr);
    const double ax = cx + r * 0.7 * std::cos(-0.4), ay = cy + r * 0.7 * std::sin(-0.4);
    c.polygon({{ax - r * 0.4, ay - r * 0.1}, {ax + r * 0.35, ay - r * 0.2}, {ax + r * 0.05, ay + r * 0.45}});
    c.fill(kWhite, false);
    c.outline(kInk, 2);
}

void camera(Canvas& c, double cx, double cy, double r) {
    c.roundedRect(cx - r, cy - r * 0.55, r * 2, r * 1.35, r * 0.25);
    c.fill(kWhite, false);
    c.outline(kInk, 2.5);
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
    ui::iconArrow(c, cx + r * 0.3, cy, r * 0.65, 0, kLemon);
}

void writeBarButtons(Output& out) {
    struct Button {
        const char* name;
        Color color;
        std::function<void(Canvas&, double, double, double)> icon;
    };
    const Button buttons[] = {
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
    for (const Button& button : buttons) {
        Canvas canvas(kBarButton, kBarButton);
        ui::roundButton(canvas, button.color, button.icon);
        canvas.savePng(out, button.name);
    }
}

void writePhotoPanel(Output& out) {
    // The panel stretches this to the window and measures its border in its scale, so it
    // has the design size: one unit of border per unit of the design.
    Canvas frame(768, 1024);
    frame.roundedRect(0, 0, 768, 1024, 0);
    frame.fill(kPink);
    frame.decorate(Pattern::Hearts, kRose.withAlpha(0.35), 80);
    frame.outline(kPink, 0);
    frame.savePng(out, "print_bg.png");

    Canvas white(1, 1);
    cairo_set_source_rgb(white.cr(), 1, 1, 1);
    cairo_paint(white.cr());
    white.savePng(out, "print_white.png");

    // Sized for the panel's places on a design-sized window: the close button, centred 30 units
    // from the corner, stays inside it; the two buttons, 45 units up, stay below the snapshot,
    // whose lower edge is 512 + 25 - 0.85 * 512 = 102 units up.
    Canvas close(56, 56);
    ui::roundButton(close, kRose,
                    [](Canvas& c, double x, double y, double r) { ui::iconCross(c, x, y, r, kWhite); });
    close.savePng(out, "print_close.png");

    Canvas email(200, 52);
    ui::textButton(email, kSky, "E-mail");
    email.savePng(out, "print_email.png");
    Canvas photos(200, 52);
    ui::textButton(photos, kLeaf, "Save");
    photos.savePng(out, "print_photos.png");
}

void writeDialogs(Output& out) {
    struct Card {
        const char* name;
        Color frame;
        const char* message;
    };
    const Card cards[] = {
        {"yesno_bg.png", kLilac, "Go back to\nthe street?"},
        {"noopen_bg.png", kSky, "The shop is closed.\nWait for your\nfriend to call!"},
        {"friendlike_tishik.png", kLeaf, "She loves it!\nYou won a gift!"},
        {"didntlike_tishik.png", kPeach, "Oh no, she wanted\nsomething else.\nTry again next time!"},
        {"nojiaju_bg.png", kGold, "Not yours yet!\nHelp your friend\nto win it."},
    };
    for (const Card& c : cards) {
        Canvas canvas(layout::kDialogWidth, layout::kDialogHeight);
        ui::card(canvas, c.frame, c.message);
        canvas.savePng(out, c.name);
    }
    struct Word {
        const char* name;
        Color color;
        const char* words;
    };
    const Word words[] = {{"yes_btn.png", kLeaf, "Yes"},
                          {"no_btn.png", kRose, "No"},
                          {"ok_btn.png", kSky, "OK"},
                          {"go_btn.png", kGold, "Go!"}};
    for (const Word& w : words) {
        Canvas canvas(layout::kButtonWidth, layout::kButtonHeight);
        ui::textButton(canvas, w.color, w.words);
        canvas.savePng(out, w.name);
    }
}

void writeMarkers(Output& out) {
    // The dim background: one half-transparent black pixel stretched over the window.
    Canvas dim(1, 1);
    cairo_set_source_rgba(dim.cr(), 0, 0, 0, 0.55);
    cairo_paint(dim.cr());
    dim.savePng(out, "black_alpha.png");

    Canvas dot(26, 26);
    dot.ellipse(13, 13, 10, 10);
    dot.paint(kWhite, 3);
    dot.savePng(out, "dotBlue.png");

    Canvas badge(74, 50);
    badge.roundedRect(3, 3, 68, 44, 20);
    badge.paint(kGold, 3);
    badge.label("FREE", 6, 4, 62, 40, 22, kRose);
    badge.savePng(out, "getfree.png");

    Canvas lock(48, 48);
    ui::roundButton(lock, kGold, [](Canvas& c, double x, double y, double r) {
        c.roundedRect(x - r * 0.7, y - r * 0.1, r * 1.4, r * 1.0, 4);
        c.fill(kWhite, false);
        c.outline(kInk, 2);
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), x, y - r * 0.1, r * 0.45, kPi, 2 * kPi);
        cairo_set_source_rgb(c.cr(), 1, 1, 1);
        cairo_set_line_width(c.cr(), r * 0.25);
        cairo_stroke(c.cr());
    });
    lock.savePng(out, "rewardlock.png");

    Canvas tick(56, 56);
    ui::roundButton(tick, kLeaf,
                    [](Canvas& c, double x, double y, double r) { ui::iconTick(c, x, y, r, kWhite); });
    tick.savePng(out, "dui.png");

    // The little shelf under every wardrobe icon.
    Canvas shelf(150, 34);
    shelf.roundedRect(4, 4, 142, 26, 13);
    shelf.paint(kPink, 3);
    shelf.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 14);
    shelf.outline(kPink, 0);
    shelf.savePng(out, "2ban_dressup.png");
}

// The hint hand: its point is the middle of the picture's left edge.
void writeHintHand(Output& out) {
    Canvas c(120, 90);
    c.smoothShape({{6, 45}, {40, 30}, {70, 22}, {104, 26}, {114, 48}, {104, 72}, {70, 74}, {42, 62}});
    c.paint(kSkin, 3);
    c.roundedRect(2, 38, 46, 14, 7);  // the pointing finger
    c.paint(kSkin, 3);
    for (int i = 0; i < 3; ++i)
        c.curve({{66.0 + 12 * i, 30}, {70.0 + 12 * i, 48}}, kSkinShade.darker(0.2), 2);
    c.roundedRect(100, 20, 18, 58, 8);  // a cuff
    c.paint(kSky, 3);
    c.savePng(out, "head.png");
}

void writeLoadingAndLogo(Output& out) {
    Canvas loading(768, 1024);
    loading.roundedRect(0, 0, 768, 1024, 0);
    loading.fill(kLilac);
    loading.decorate(Pattern::Hearts, kPink.withAlpha(0.5), 90);
    loading.outline(kLilac, 0);
    ui::panel(loading, 134, 412, 500, 200, 60, kPink);
    loading.label("Loading...", 134, 430, 500, 100, 64, kRose);
    for (int i = 0; i < 5; ++i) {
        loading.heart(254 + 65 * i, 560, 36);
        loading.paint(i % 2 ? kRose : kPink, 2);
    }
    loading.savePng(out, "loading.png");

    Canvas logo(640, 960);
    logo.roundedRect(0, 0, 640, 960, 0);
    logo.fill(kCream);
    logo.decorate(Pattern::Stars, kLemon, 80);
    logo.outline(kCream, 0);
    logo.glow(320, 420, 260, kPink.withAlpha(0.8));
    logo.heart(320, 420, 300);
    logo.paint(kRose, 6);
    logo.highlight(250, 340, 50, 28);
    logo.label("Wedding\nSalon", 120, 340, 400, 180, 80, kPurple);
    logo.label("a picture-book game", 60, 640, 520, 60, 36, kPurple);
    logo.savePng(out, "logo.png");
}

}  // namespace

ARTGEN_JOBS("ui_art", [](WorkQueue& jobs) {
    jobs.add(writeBarButtons);
    jobs.add(writePhotoPanel);
    jobs.add(writeDialogs);
    jobs.add(writeMarkers);
    jobs.add(writeHintHand);
    jobs.add(writeLoadingAndLogo);
});

}  // namespace artgen
