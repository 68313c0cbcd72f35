// The salon tools on the tool panels and the pictures they turn into while in
// use. Tools that work with their tip are drawn with it where the stage looks:
// at the top for tools tilted while in use, at the left end for lying ones.
#include <algorithm>
#include <cmath>
#include <string>

#include "Output.h"
#include "Registry.h"
#include "draw/MakeupColours.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;

// Tools are picked up by a press anywhere in their picture's rectangle; slim ones are
// saved centred on a transparent margin so that a child's finger still finds them.
constexpr int kMinTap = 60;

void savePadded(Output& out, const Canvas& tool, const std::string& name) {
    Canvas padded(std::max(tool.width(), kMinTap), std::max(tool.height(), kMinTap));
    cairo_set_source_surface(padded.cr(), tool.surface(), (padded.width() - tool.width()) / 2.0,
                             (padded.height() - tool.height()) / 2.0);
    cairo_paint(padded.cr());
    padded.savePng(out, name);
}

// A vertical tool: a handle below and a coloured working end on top.
void brush(Canvas& c, const Color& handle, const Color& tip, bool pointed) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.18, h * 0.38, w * 0.36, h * 0.58, w * 0.16);
    c.paint(handle, 3);
    c.roundedRect(cx - w * 0.24, h * 0.3, w * 0.48, h * 0.12, 4);
    c.paint(kGrey, 3);
    if (pointed) {
        c.smoothShape({{cx - w * 0.22, h * 0.32},
                       {cx - w * 0.12, h * 0.12},
                       {cx, h * 0.03},
                       {cx + w * 0.12, h * 0.12},
                       {cx + w * 0.22, h * 0.32}});
    } else {
        c.roundedRect(cx - w * 0.26, h * 0.04, w * 0.52, h * 0.3, w * 0.2);
    }
    c.paint(tip, 3);
    c.highlight(cx - w * 0.08, h * 0.6, w * 0.05, h * 0.12, 0.5);
}

void lipstick(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.32, h * 0.5, w * 0.64, h * 0.46, 8);
    c.paint(kGold, 3);
    c.roundedRect(cx - w * 0.26, h * 0.32, w * 0.52, h * 0.2, 4);
    c.paint(kGold.lighter(0.4), 3);
    c.smoothShape({{cx - w * 0.2, h * 0.34},
                   {cx - w * 0.2, h * 0.12},
                   {cx + w * 0.05, h * 0.03},
                   {cx + w * 0.2, h * 0.1},
                   {cx + w * 0.2, h * 0.34}},
                  0.3);
    c.paint(colour, 3);
    c.highlight(cx - w * 0.08, h * 0.18, w * 0.05, h * 0.07);
}

void pencil(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.3, h * 0.22, w * 0.6, h * 0.74, 6);
    c.paint(colour.lighter(0.3), 3);
    c.polygon({{cx - w * 0.3, h * 0.23}, {cx, h * 0.02}, {cx + w * 0.3, h * 0.23}});
    c.paint(kPeach, 2);
    c.polygon({{cx - w * 0.1, h * 0.09}, {cx, h * 0.02}, {cx + w * 0.1, h * 0.09}});
    c.fill(colour, false);
    c.outline(colour, 2);
}

void puff(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w * 0.45, h * 0.42);
    c.paint(colour, 3);
    c.ellipse(w / 2, h / 2, w * 0.3, h * 0.27);
    c.fill(colour.lighter(0.35));
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 12);
    c.outline(colour, 2);
    c.roundedRect(w * 0.3, h * 0.05, w * 0.4, h * 0.14, 6);  // ribbon handle
    c.paint(kRose, 2);
}

// A hand shower: its head at the upper left, the handle running down right.
void shower(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    c.line({{w * 0.4, h * 0.35}, {w * 0.8, h * 0.92}}, kInk, w * 0.2);
    c.line({{w * 0.4, h * 0.35}, {w * 0.8, h * 0.92}}, colour, w * 0.14);
    c.ellipse(w * 0.32, h * 0.26, w * 0.28, h * 0.2);
    c.paint(kGrey.lighter(0.4), 3);
    c.ellipse(w * 0.32, h * 0.26, w * 0.2, h * 0.13);
    c.fill(colour.lighter(0.3));
    c.decorate(Pattern::Dots, kBlue, 9);
    c.outline(colour, 2);
}

void bottle(Canvas& c, const Color& colour, const std::string& word) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    c.roundedRect(cx - w * 0.14, h * 0.04, w * 0.28, h * 0.2, 6);
    c.paint(kWhite, 3);
    c.roundedRect(cx - w * 0.4, h * 0.2, w * 0.8, h * 0.76, w * 0.22);
    c.paint(colour, 3);
    c.roundedRect(cx - w * 0.3, h * 0.42, w * 0.6, h * 0.3, 8);
    c.paint(kWhite, 2);
    c.text(word, cx - w * 0.28, h * 0.44, w * 0.56, h * 0.26, 18, kInk);
    c.highlight(cx - w * 0.22, h * 0.34, w * 0.06, h * 0.08);
}

// A lying tool with its working end on the left.
void lyingTool(Canvas& c, const Color& handle, const std::function<void(Canvas&, double, double)>& tip) {
    const double w = c.width(), h = c.height();
    c.roundedRect(w * 0.3, h * 0.3, w * 0.66, h * 0.4, h * 0.2);
    c.paint(handle, 3);
    tip(c, w, h);
}

void writePanelParts(Output& out) {
    Canvas bg(768, layout::kPanelHeight);
    bg.roundedRect(0, 20, 768, layout::kPanelHeight - 20, 30);
    bg.fill(kPeach.lighter(0.4));
    bg.decorate(Pattern::Dots, kWhite.withAlpha(0.5), 30);
    bg.outline(kPeach, 4);
    bg.roundedRect(10, 40, 748, 16, 8);  // the shelf edge
    bg.paint(kPink, 2);
    bg.savePng(out, "bg_tools.png");

    Canvas shadow(120, 30);
    shadow.ellipse(60, 15, 56, 12);
    shadow.fill(kInk.withAlpha(0.22), false);
    shadow.outline(kInk, 0);
    shadow.savePng(out, "yingzi.png");

    for (int i = 1; i <= 2; ++i) {
        Canvas jar(90, 110);
        jar.roundedRect(8, 10, 74, 24, 8);
        jar.paint(i == 1 ? kMint : kPink, 3);
        jar.roundedRect(4, 30, 82, 76, 20);
        jar.paint(kWhite, 3);
        jar.heart(45, 68, 30);
        jar.paint(i == 1 ? kLeaf : kRose, 2);
        jar.savePng(out, "mianmo_jar" + std::to_string(i) + ".png");
    }
    Canvas cotton(90, 110);
    cotton.roundedRect(4, 30, 82, 76, 14);
    cotton.paint(kSky.lighter(0.3), 3);
    for (int i = 0; i < 3; ++i) {
        cotton.blob(25.0 + 20 * i, 30, 14, 6, 3, i);
        cotton.paint(kWhite, 2);
    }
    cotton.savePng(out, "cotton_jar.png");

    Canvas flower(90, 110);
    flower.line({{45, 60}, {45, 108}}, kLeaf.darker(0.2), 6);
    flower.blob(45, 45, 32, 5, 12);
    flower.paint(kLilac, 3);
    flower.ellipse(45, 45, 12, 12);
    flower.paint(kLemon, 2);
    flower.savePng(out, "flower_noclick.png");
}

const Color kMaskColours[] = {kLeaf, kPink, kLemon};

void writeMaskTools(Output& out) {
    {  // mask 1: a round sheet pad, painted right under the finger
        Canvas c(120, 130);
        c.ellipse(60, 68, 54, 58);
        c.paint(kMaskColours[0], 3);
        c.ellipse(40, 58, 10, 6);
        c.fill(kWhite, false);
        c.ellipse(80, 58, 10, 6);
        c.fill(kWhite, false);
        c.outline(kWhite, 0);
        c.curve({{45, 95}, {60, 103}, {75, 95}}, kWhite, 5);
        c.savePng(out, "mianmo_1_tool.png");
    }
    for (int i = 2; i <= 3; ++i) {
        Canvas c(70, 170);
        brush(c, kLilac, kMaskColours[i - 1], false);
        c.savePng(out, "mianmo_" + std::to_string(i) + "_tool.png");
    }
    for (int i = 1; i <= 3; ++i) {
        Canvas c(120, 150);
        shower(c, kMaskColours[i - 1]);
        c.savePng(out, "mianmo_chongxi_" + std::to_string(i) + "_tool.png");
    }
    Canvas showerIcon(140, 170);
    shower(showerIcon, kSky);
    showerIcon.savePng(out, "_shower_mask.png");

    {  // face steamer
        Canvas c(130, 150);
        c.roundedRect(15, 60, 100, 84, 24);
        c.paint(kSky, 3);
        c.roundedRect(50, 16, 30, 50, 10);
        c.paint(kWhite, 3);
        c.ellipse(65, 102, 20, 20);
        c.paint(kLemon, 2);
        c.savePng(out, "zhenglianqi_tool.png");
    }
    {  // foundation compact
        Canvas c(120, 120);
        c.ellipse(60, 62, 54, 54);
        c.paint(kGold, 3);
        c.ellipse(60, 62, 40, 40);
        c.fill(kPeach);
        c.outline(kPeach, 2);
        c.highlight(48, 48, 12, 7);
        c.savePng(out, "fendi_tool.png");
    }
    {
        Canvas c(60, 170);
        brush(c, kPink, kPeach, true);
        c.savePng(out, "shuazi_tool.png");
    }
    {  // acne tool: a little loop on the left
        Canvas c(170, 44);
        lyingTool(c, kMint, [](Canvas& k, double w, double h) {
            k.line({{w * 0.06, h / 2}, {w * 0.32, h / 2}}, kGrey.darker(0.2), 6);
            k.ellipse(w * 0.06, h / 2, 7, 7);
            k.outline(kGrey, 3);
        });
        savePadded(out, c, "fenci_tool.png");
    }
    {  // cotton swab
        Canvas c(170, 40);
        c.roundedRect(20, 16, 140, 8, 4);
        c.paint(kWhite, 2);
        c.ellipse(18, 20, 18, 12);
        c.paint(kWhite, 3);
        c.ellipse(152, 20, 16, 11);
        c.paint(kWhite, 3);
        savePadded(out, c, "mianbang_tool.png");
    }
    {  // tweezers: the tips on the left
        Canvas c(170, 44);
        c.polygon({{6, 20}, {160, 6}, {166, 22}, {160, 38}, {6, 24}});
        c.paint(kLilac, 3);
        c.line({{10, 22}, {150, 22}}, kInk.withAlpha(0.5), 2);
        savePadded(out, c, "zameijia_tool.png");
    }
}

void pad(Canvas& c, double cx, double cy, double rx, double ry) {
    c.ellipse(cx, cy, rx, ry);
    c.paint(kMint, 3);
    c.ellipse(cx, cy, rx * 0.7, ry * 0.6);
    c.fill(kMint.lighter(0.4));
    c.outline(kMint, 0);
    c.highlight(cx - rx * 0.3, cy - ry * 0.3, rx * 0.18, ry * 0.12);
}

void lemon(Canvas& c, double w, double h) {
    for (double side : {-1.0, 1.0}) {
        const double cx = w / 2 + side * w * 0.24;
        c.ellipse(cx, h / 2, w * 0.23, h * 0.42);
        c.paint(kLemon, 3);
        c.ellipse(cx, h / 2, w * 0.17, h * 0.32);
        c.fill(kLemon.lighter(0.5));
        c.outline(kGold, 2);
        for (int k = 0; k < 6; ++k) {
            const double a = k * 3.14159 / 3;
            c.line({{cx, h / 2}, {cx + std::cos(a) * w * 0.15, h / 2 + std::sin(a) * h * 0.28}}, kGold, 2);
        }
    }
    c.roundedRect(w * 0.44, h * 0.42, w * 0.12, h * 0.16, 6);
    c.paint(kGold, 2);
}

void strip(Canvas& c, const Color& colour) {
    const double w = c.width(), h = c.height();
    c.smoothShape({{4, h * 0.3},
                   {w * 0.3, h * 0.45},
                   {w / 2, h * 0.3},
                   {w * 0.7, h * 0.45},
                   {w - 4, h * 0.3},
                   {w - 4, h * 0.75},
                   {w * 0.7, h * 0.9},
                   {w / 2, h * 0.75},
                   {w * 0.3, h * 0.9},
                   {4, h * 0.75}},
                  0.4);
    c.paint(colour, 3);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.6), 12);
    c.outline(colour, 0);
}

void writeEyeAndNoseTools(Output& out) {
    {
        Canvas c(130, 100);
        c.roundedRect(6, 20, 118, 74, 16);
        c.paint(kSky, 3);
        pad(c, 45, 56, 28, 18);
        pad(c, 88, 56, 28, 18);
        c.savePng(out, "yanmo_tool.png");
    }
    for (const char* name : {"pouch_5_mask.png", "yanmo_mask.png"}) {
        Canvas c(120, 80);
        pad(c, 60, 40, 56, 36);
        c.savePng(out, name);
    }
    {
        Canvas c(150, 110);
        c.roundedRect(6, 10, 138, 94, 16);
        c.paint(kLemon.lighter(0.3), 3);
        cairo_save(c.cr());
        cairo_translate(c.cr(), 15, 25);
        lemon(c, 120, 60);
        cairo_restore(c.cr());
        c.savePng(out, "bigyanmo_tool.png");
    }
    for (const char* name : {"lemon_big_mask.png", "bigyanmo_mask.png"}) {
        Canvas c(330, 130);
        lemon(c, 330, 130);
        c.savePng(out, name);
    }
    {
        Canvas c(130, 90);
        c.roundedRect(6, 10, 118, 74, 12);
        c.paint(kLilac, 3);
        c.label("Nose", 10, 12, 110, 30, 20, kPurple);
        c.roundedRect(20, 46, 90, 28, 12);
        c.paint(kPeach, 2);
        c.savePng(out, "bitie_tool.png");
    }
    {
        Canvas c(130, 52);
        strip(c, kPeach);
        c.savePng(out, "_bitie_mask.png");
    }
    {
        Canvas c(120, 46);
        strip(c, kPeach);
        c.savePng(out, "bitie_mask.png");
    }
    {  // the strip's outline hint: a dashed shape, same size as the place
        Canvas c(120, 46);
        c.roundedRect(4, 8, 112, 30, 14);
        const double dash[] = {8, 6};
        cairo_set_dash(c.cr(), dash, 2, 0);
        c.outline(kRose.lighter(0.3), 4);
        cairo_set_dash(c.cr(), nullptr, 0, 0);
        c.savePng(out, "bitie_bg_mask.png");
    }
}

void writeHairTools(Output& out) {
    const struct {
        const char* name;
        Color colour;
        const char* word;
    } bottles[] = {{"famo_1_fair.png", kSky, "Shampoo"}, {"famo_2_fair.png", kPink, "Cream"}};
    for (const auto& b : bottles) {
        Canvas c(100, 150);
        bottle(c, b.colour, b.word);
        c.savePng(out, b.name);
    }
    for (const char* name : {"famo_chongxi_fair.png", "famo_chongxi_style.png"}) {
        Canvas c(120, 150);
        shower(c, kSky);
        c.savePng(out, name);
    }
    {
        Canvas c(140, 170);
        shower(c, kSky);
        c.savePng(out, "_shower_fair.png");
    }
    for (const auto& t : {std::pair{"famo_cachu_fair.png", 0}, std::pair{"_maojin_mask.png", 1}}) {
        Canvas c(t.second ? 150 : 140, t.second ? 120 : 110);
        c.roundedRect(8, 10, c.width() - 16, c.height() - 20, 18);
        c.fill(kMint);
        c.decorate(Pattern::Stripes, kWhite.withAlpha(0.5), 22);
        c.outline(kMint, 3);
        c.savePng(out, t.first);
    }
    {  // the hand that rubs shampoo and cream in
        Canvas c(110, 110);
        c.ellipse(55, 62, 36, 40);
        c.paint(kSkin, 3);
        for (int i = 0; i < 4; ++i) {
            c.roundedRect(24.0 + 16 * i, 10, 14, 48, 7);
            c.paint(kSkin, 3);
        }
        c.ellipse(20, 64, 10, 22);
        c.paint(kSkin, 3);
        c.savePng(out, "shou_mask.png");
    }
    {
        Canvas c(70, 160);
        brush(c, kLemon, kMint, true);
        c.savePng(out, "famo_1_style.png");
    }
    {  // hair dryer: nozzle on the left
        Canvas c(170, 140);
        c.roundedRect(100, 60, 34, 76, 14);
        c.paint(kPink, 3);
        c.roundedRect(6, 26, 150, 56, 28);
        c.paint(kPink, 3);
        c.roundedRect(2, 36, 26, 36, 8);
        c.paint(kGrey, 3);
        c.ellipse(124, 54, 14, 14);
        c.paint(kWhite, 2);
        c.savePng(out, "chuifengji_tool.png");
    }
    for (int frame = 0; frame < 2; ++frame) {  // scissors, blades on the left, open and closed
        Canvas c(160, 80);
        const double open = frame == 0 ? 12 : 3;
        c.polygon({{6, 40 - open}, {96, 36}, {96, 44}});
        c.paint(kGrey.lighter(0.3), 3);
        c.polygon({{6, 40 + open}, {96, 44}, {96, 36}});
        c.paint(kGrey.lighter(0.3), 3);
        c.ellipse(122, 24, 26, 18);
        c.outline(kRose, 10);
        c.ellipse(122, 56, 26, 18);
        c.outline(kRose, 10);
        c.ellipse(92, 40, 6, 6);
        c.paint(kGold, 2);
        c.savePng(out, frame == 0 ? "jiandao_mask.png" : "_jiandao_mask.png");
    }
    for (const auto& t : {std::pair{"zhibanjia_tool.png", 0}, std::pair{"_zhibanjia_mask.png", 1}}) {
        Canvas c(70, 180);
        const double gap = t.second ? 10 : 2;
        c.roundedRect(35 - gap - 22, 10, 22, 160, 10);
        c.paint(kLilac, 3);
        c.roundedRect(35 + gap, 10, 22, 160, 10);
        c.paint(kLilac, 3);
        c.roundedRect(12, 10, 46, 60, 10);
        c.fill(kGrey.withAlpha(0.5));
        c.outline(kGrey, 2);
        c.savePng(out, t.first);
    }
    {
        Canvas c(80, 160);
        brush(c, kPurple, kRose, true);
        c.savePng(out, "ranfa_tool.png");
    }
    {  // the magazine button
        Canvas c(120, 140);
        c.roundedRect(8, 8, 104, 124, 10);
        c.paint(kRose, 3);
        c.roundedRect(18, 30, 84, 70, 8);
        c.fill(kWhite);
        c.outline(kWhite, 0);
        c.ellipse(60, 70, 20, 24);
        c.paint(kSkin, 2);
        c.blob(60, 56, 26, 6, 5);
        c.paint(kBrown, 2);
        c.label("Styles", 10, 100, 100, 30, 20, kRose);
        c.savePng(out, "zazhi_button.png");
    }
}

void writeMakeupTools(Output& out) {
    for (int n = 1; n <= 12; ++n) {
        const std::string number = std::to_string(n);
        {
            Canvas c(60, 150);
            lipstick(c, makeup::lipstick(n));
            c.savePng(out, "lipstick" + number + "_tool.png");
        }
        {
            Canvas c(50, 150);
            brush(c, kWhite, makeup::eyeShadow(n), false);
            savePadded(out, c, "eye_shadow" + number + "_tool.png");
        }
        if (n <= 5) {  // brushes paint at their tip
            Canvas c(64, 160);
            brush(c, kPink, makeup::blush(n), false);
            c.savePng(out, "blush" + number + "_tool.png");
        } else {  // puffs are held upright and paint under the finger
            Canvas c(110, 110);
            puff(c, makeup::blush(n));
            c.savePng(out, "blush" + number + "_tool.png");
        }
        {
            Canvas c(34, 150);
            pencil(c, makeup::brow(n));
            savePadded(out, c, "eyebrow" + number + "_tool.png");
        }
        {
            Canvas c(50, 150);
            brush(c, kLilac, makeup::brow(n), true);
            savePadded(out, c, "browbrush" + number + "_tool.png");
        }
    }
    {
        Canvas c(60, 150);
        lipstick(c, makeup::blush(3));
        c.savePng(out, "blush_bang_tool.png");
    }
    // List buttons: a round button with a picture of what the list holds.
    const struct {
        const char* name;
        Color colour;
        const char* word;
    } buttons[] = {{"browbrushBtn_tool.png", kBrown, "Brows"},
                   {"eye_shadowBtn_tool.png", kLilac, "Shadow"},
                   {"blushBtn_tool.png", kPink, "Blush"},
                   {"hair_btn_makeup.png", kGold, "Hair"},
                   {"eye_btn_makeup.png", kSky, "Eyes"},
                   {"earring_btn_makeup.png", kMint, "Earrings"},
                   {"necklace_btn_makeup.png", kPeach, "Necklace"},
                   {"headwear_btn_makeup.png", kRose, "Crown"}};
    for (const auto& b : buttons) {
        Canvas c(110, 110);
        const std::string word = b.word;
        ui::roundButton(c, b.colour, [&word](Canvas& k, double x, double y, double r) {
            k.label(word, x - r * 1.5, y - r * 0.6, r * 3, r * 1.2, 22, kInk);
        });
        c.savePng(out, b.name);
    }
}

}  // namespace

ARTGEN_JOBS("tools_art", [](WorkQueue& jobs) {
    jobs.add(writePanelParts);
    jobs.add(writeMaskTools);
    jobs.add(writeEyeAndNoseTools);
    jobs.add(writeHairTools);
    jobs.add(writeMakeupTools);
});

}  // namespace artgen
