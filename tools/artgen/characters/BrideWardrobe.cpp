// The bride's wardrobe: twelve wedding dresses with their backs, twelve veils
// with their backs, fifteen pairs of gloves and ten pairs of shoes.
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/Wardrobe.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
constexpr double kSides[] = {-1.0, 1.0};
constexpr double kHeight = bride::kFigure.height;
const Body& kBody = BodyArt::bride();
const double kX = kBody.centre();

// --- dresses ---

enum class Skirt { Ball, ALine, Mermaid, Tiered, Tutu };
enum class Neck { Sweetheart, Straight, Halter, Puff };
enum class Deco { Bow, Roses, Pearls, Sparkles, None };

struct DressStyle {
    Color colour;
    Color trim;
    Skirt skirt;
    Neck neck;
    Pattern pattern;
    double patternSpacing;  // 0: plain
    Deco deco;
};

const Color kWhiteDress = Color::hex(0xfbfbff);
const Color kIvory = Color::hex(0xfff3dc);
const DressStyle kDresses[] = {
    {kWhiteDress, kPink, Skirt::Tiered, Neck::Sweetheart, Pattern::Lace, 34, Deco::Bow},
    {kIvory, kGold, Skirt::ALine, Neck::Puff, Pattern::Dots, 26, Deco::Pearls},
    {Color::hex(0xffd6e2), kRose, Skirt::Tiered, Neck::Straight, Pattern::Flowers, 40, Deco::Roses},
    {kWhiteDress, kRose, Skirt::Ball, Neck::Sweetheart, Pattern::Hearts, 38, Deco::Roses},
    {Color::hex(0xd4ecff), kBlue, Skirt::Ball, Neck::Halter, Pattern::Stars, 40, Deco::Sparkles},
    {Color::hex(0xe6d8ff), kPurple, Skirt::Tutu, Neck::Straight, Pattern::Dots, 22, Deco::Bow},
    {Color::hex(0xf6e6c0), kGold, Skirt::ALine, Neck::Sweetheart, Pattern::Lace, 30, Deco::Pearls},
    {Color::hex(0xd6f5e6), kLeaf, Skirt::Mermaid, Neck::Puff, Pattern::Flowers, 34, Deco::Bow},
    {Color::hex(0xffe0cc), kCoral, Skirt::Ball, Neck::Straight, Pattern::Waves, 36, Deco::Bow},
    {kWhiteDress, kLilac, Skirt::Mermaid, Neck::Sweetheart, Pattern::Lace, 26, Deco::Sparkles},
    {Color::hex(0xeadcff), kPink, Skirt::Tiered, Neck::Halter, Pattern::Hearts, 30, Deco::Roses},
    {Color::hex(0xffeef3), kRose, Skirt::ALine, Neck::Puff, Pattern::Stripes, 30, Deco::Pearls},
};

double hemY(Skirt s) { return s == Skirt::Tutu ? 690 : 930; }

// The skirt's outline from the waist down; narrow near the hands so they stay in sight.
std::vector<Point> skirtShape(Skirt skirt, double widen, double lengthen) {
    const double w = kBody.waistY - 6;
    const double hem = hemY(skirt) + lengthen;
    std::vector<std::pair<double, double>> half;  // (half width, y)
    switch (skirt) {
        case Skirt::Ball:
            half = {{50, w}, {92, 540}, {155, 700}, {195, hem - 30}, {180, hem}};
            break;
        case Skirt::ALine:
            half = {{50, w}, {86, 540}, {125, 700}, {160, hem - 10}, {155, hem}};
            break;
        case Skirt::Mermaid:
            half = {{50, w}, {72, 540}, {60, 700}, {110, hem - 40}, {165, hem}};
            break;
        case Skirt::Tiered:
            half = {{50, w}, {90, 560}, {140, 720}, {175, hem - 20}, {170, hem}};
            break;
        case Skirt::Tutu:
            half = {{50, w}, {110, 560}, {150, 640}, {140, hem}};
            break;
    }
    std::vector<Point> right, left;
    for (auto [hw, y] : half) {
        const double extra = y > 520 ? widen : 0;
        right.push_back({kX + hw + extra, y});
        left.insert(left.begin(), {kX - hw - extra, y});
    }
    std::vector<Point> shape = right;
    shape.push_back({kX, hem + 6});
    shape.insert(shape.end(), left.begin(), left.end());
    return shape;
}

void hemScallops(Canvas& c, Skirt skirt, const Color& k, double lengthen = 0) {
    const double hem = hemY(skirt) + lengthen;
    const double half = skirt == Skirt::Tutu ? 140 : (skirt == Skirt::ALine ? 155 : 172);
    for (double x = kX - half + 12; x <= kX + half - 12; x += 24) {
        c.ellipse(x, hem - 4, 13, 9);
        c.fill(k.lighter(0.5));
        c.outline(k, 2);
    }
}

void skirt(Canvas& c, const DressStyle& d) {
    c.smoothShape(skirtShape(d.skirt, 0, 0), 0.4);
    c.fill(d.colour);
    if (d.patternSpacing > 0) c.decorate(d.pattern, d.trim.withAlpha(0.45), d.patternSpacing);
    c.shade(0.12);
    c.outline(d.colour, 3.5);
    // Soft folds.
    for (double s : {-0.5, 0.0, 0.5}) {
        c.curve({{kX + s * 40, kBody.waistY + 40}, {kX + s * 90, hemY(d.skirt) - 30}}, d.colour.darker(0.12).withAlpha(0.6), 3);
    }
    if (d.skirt == Skirt::Tiered) {
        for (double y : {620.0, 780.0}) {
            const double half = 90 + (y - 560) * 0.33;
            for (double x = kX - half + 14; x <= kX + half - 14; x += 22) {
                c.ellipse(x, y, 12, 8);
                c.fill(d.colour.lighter(0.4));
                c.outline(d.trim, 2);
            }
        }
    }
    if (d.skirt == Skirt::Tutu) {
        c.smoothShape(skirtShape(d.skirt, -14, -24), 0.4);
        c.fill(d.colour.lighter(0.3).withAlpha(0.7), false);
        c.outline(d.colour, 2);
    }
    hemScallops(c, d.skirt, d.trim);
}

void bodice(Canvas& c, const DressStyle& d) {
    const double top = kBody.chestY - 34;
    if (d.neck == Neck::Halter) {
        c.polygon({{kX - 30, top + 4}, {kX - 10, kBody.shoulderY - 10}, {kX + 10, kBody.shoulderY - 10}, {kX + 30, top + 4}});
        c.paint(d.colour, 3);
    }
    if (d.neck == Neck::Puff) {
        for (double s : kSides) {
            c.ellipse(kBody.side(kX - kBody.shoulderHalf + 4, s), kBody.shoulderY + 16, 30, 24);
            c.fill(d.colour);
            c.decorate(Pattern::Dots, d.trim.withAlpha(0.4), 14);
            c.outline(d.colour, 3);
        }
    }
    if (d.neck == Neck::Sweetheart) {
        for (double s : kSides) {
            c.ellipse(kX + s * 27, top + 8, 31, 18);
            c.fill(d.colour);
            c.outline(d.colour, 3);
        }
    }
    const double bodiceTop = d.neck == Neck::Sweetheart ? top + 10 : top;
    BodyArt::torso(c, kBody, bodiceTop, kBody.waistY + 8, 4);
    c.fill(d.colour);
    if (d.patternSpacing > 0) c.decorate(d.pattern, d.trim.withAlpha(0.35), d.patternSpacing * 0.8);
    c.outline(d.colour, 3.5);
    if (d.neck == Neck::Straight) {
        c.roundedRect(kX - kBody.chestHalf - 6, top - 6, 2 * kBody.chestHalf + 12, 14, 7);
        c.paint(d.trim.lighter(0.3), 2.5);
    }
}

void sash(Canvas& c, const DressStyle& d) {
    c.roundedRect(kX - 54, kBody.waistY - 12, 108, 24, 10);
    c.paint(d.trim, 3);
    switch (d.deco) {
        case Deco::Bow:
            Ornaments::bow(c, kX, kBody.waistY, 34, d.trim);
            break;
        case Deco::Roses:
            for (double dx : {-30.0, 0.0, 30.0}) Ornaments::rose(c, kX + dx, kBody.waistY - (dx == 0 ? 4 : 0), 16, d.trim.lighter(0.2));
            break;
        case Deco::Pearls:
            for (int i = 0; i < 9; ++i) Ornaments::pearl(c, kX - 44 + i * 11, kBody.waistY, 6);
            break;
        case Deco::Sparkles:
            Ornaments::gem(c, kX, kBody.waistY, 16, kSky);
            for (double dx : {-34.0, 34.0}) Ornaments::gem(c, kX + dx, kBody.waistY, 9, kPink);
            break;
        case Deco::None:
            break;
    }
}

void dressFront(Canvas& c, int n) {
    const DressStyle& d = kDresses[(n - 1) % 12];
    skirt(c, d);
    bodice(c, d);
    sash(c, d);
    if (d.deco == Deco::Sparkles) {
        for (int i = 0; i < 10; ++i) Ornaments::sparkle(c, kX - 140 + (i * 67) % 280, 560 + (i * 53) % 330, 9);
    }
}

// Behind the body: a longer, wider train, and a big bow at the back for the bow dresses.
void dressBack(Canvas& c, int n) {
    const DressStyle& d = kDresses[(n - 1) % 12];
    c.smoothShape(skirtShape(d.skirt, 16, 14), 0.4);
    c.fill(d.colour.darker(0.08));
    c.decorate(Pattern::Lace, d.trim.withAlpha(0.35), 28);
    c.outline(d.colour, 3.5);
    hemScallops(c, d.skirt, d.trim.darker(0.1), 14);
    if (d.deco == Deco::Bow) {
        for (double s : kSides) {
            c.smoothShape({{kX, kBody.waistY}, {kX + s * 100, kBody.waistY - 50}, {kX + s * 140, kBody.waistY + 10},
                           {kX + s * 90, kBody.waistY + 50}});
            c.paint(d.trim, 3);
        }
    }
}

// --- veils ---

struct VeilStyle {
    Color tint;
    double length;  // bottom of the back veil, y in figure space
    Pattern edge;
    enum Top { Flower, Comb, BowTop, Pearls } top;
};

const VeilStyle kVeils[] = {
    {kWhite, 600, Pattern::Lace, VeilStyle::Flower},  {kIvory, 420, Pattern::Dots, VeilStyle::Comb},
    {kPink, 520, Pattern::Hearts, VeilStyle::BowTop},  {kWhite, 630, Pattern::Stars, VeilStyle::Pearls},
    {kSky, 480, Pattern::Flowers, VeilStyle::Flower},  {kLilac, 600, Pattern::Lace, VeilStyle::Comb},
    {kWhite, 380, Pattern::Hearts, VeilStyle::BowTop}, {kPeach, 560, Pattern::Dots, VeilStyle::Pearls},
    {kMint, 620, Pattern::Flowers, VeilStyle::Flower}, {kIvory, 500, Pattern::Stars, VeilStyle::Comb},
    {kPink, 440, Pattern::Lace, VeilStyle::Pearls},    {kLemon, 600, Pattern::Hearts, VeilStyle::BowTop},
};

const VeilStyle& veil(int n) { return kVeils[(n - 1) % 12]; }
constexpr double kVeilTop = 44;

void veilBack(Canvas& c, int n) {
    const VeilStyle& v = veil(n);
    const double spread = 120 + (v.length - 380) * 0.25;
    c.smoothShape({{kX - 40, kVeilTop}, {kX + 40, kVeilTop}, {kX + 150, 200}, {kX + spread + 40, v.length - 40},
                   {kX + spread, v.length}, {kX, v.length + 12}, {kX - spread, v.length}, {kX - spread - 40, v.length - 40},
                   {kX - 150, 200}}, 0.4);
    c.fill(v.tint.lighter(0.6).withAlpha(0.55), false);
    c.decorate(v.edge, v.tint.darker(0.05).withAlpha(0.5), 30);
    c.outline(v.tint, 2.5);
    // The lace edge.
    for (double x = kX - spread + 10; x <= kX + spread - 10; x += 22) {
        const double y = v.length + 12 * (1 - std::pow((x - kX) / spread, 2)) - 6;
        c.ellipse(x, y, 11, 8);
        c.fill(kWhite.withAlpha(0.8), false);
        c.outline(v.tint, 1.5);
    }
}

void veilFront(Canvas& c, int n) {
    const VeilStyle& v = veil(n);
    // Sheer falls beside the face.
    for (double s : kSides) {
        c.smoothShape({{kX + s * 70, kVeilTop + 14}, {kX + s * 112, 120}, {kX + s * 128, 300}, {kX + s * 110, 340},
                       {kX + s * 96, 200}, {kX + s * 60, 70}}, 0.4);
        c.fill(v.tint.lighter(0.7).withAlpha(0.45), false);
        c.outline(v.tint, 2);
    }
    switch (v.top) {
        case VeilStyle::Flower:
            for (double dx : {-34.0, 0.0, 34.0}) Ornaments::flower(c, kX + dx, kVeilTop + (dx == 0 ? -6 : 4), dx == 0 ? 22 : 16, v.tint.darker(0.1));
            break;
        case VeilStyle::Comb:
            c.roundedRect(kX - 50, kVeilTop - 8, 100, 18, 8);
            c.paint(kGold, 3);
            for (int i = 0; i < 5; ++i) Ornaments::gem(c, kX - 36 + i * 18, kVeilTop, 7, i % 2 ? kPink : kSky);
            break;
        case VeilStyle::BowTop:
            Ornaments::bow(c, kX, kVeilTop, 36, v.tint.darker(0.15));
            break;
        case VeilStyle::Pearls:
            for (int i = 0; i < 9; ++i) {
                const double a = 3.14159 * (0.15 + 0.7 * i / 8.0);
                Ornaments::pearl(c, kX - 60 * std::cos(a), kVeilTop + 10 - 22 * std::sin(a), 7);
            }
            break;
    }
}

// --- gloves ---

// Gloves are drawn from their cuff down, so the part above the cuff stays bare.
void drawGloves(Canvas& c, int n) {
    const int i = n - 1;
    const Color colours[] = {kWhite, kIvory, kPink, kLilac, kSky};
    const Color k = colours[i % 5];
    const double cuff = i / 5 == 0 ? 0.78 : (i / 5 == 1 ? 0.55 : 0.25);
    for (double s : kSides) {
        const Point a = BodyArt::armPoint(kBody, s, cuff);
        const Point elbow = BodyArt::armPoint(kBody, s, 0.5);
        const Point hand = BodyArt::armPoint(kBody, s, 0.98);
        std::vector<Point> arm = {a};
        if (cuff < 0.5) arm.push_back(elbow);
        arm.push_back(hand);
        c.curve(arm, k.outline(), 34);
        c.curve(arm, k, 27);
        c.ellipse(hand.x, hand.y + 2, 20, 22);
        c.paint(k, 3.5);
        if (i % 3 == 1) {
            for (int d = 0; d < 3; ++d) {
                const Point p = BodyArt::armPoint(kBody, s, cuff + (0.98 - cuff) * (d + 1) / 4.0);
                Ornaments::pearl(c, p.x, p.y, 4);
            }
        }
        // The cuff: ruffle, bow or flower.
        switch (i % 3) {
            case 0:
                c.blob(a.x, a.y, 18, 8, 4);
                c.paint(k.lighter(0.3), 2.5);
                break;
            case 1:
                Ornaments::bow(c, a.x, a.y, 14, kPink.darker(0.05));
                break;
            default:
                Ornaments::flower(c, a.x, a.y, 12, kRose);
                break;
        }
    }
}

// --- shoes ---

void shoes(Canvas& c, int n) {
    const int i = n - 1;
    const Color colours[] = {kWhite, kPink, kGold, kIvory, kSky, kLilac, kRose, kWhite, kMint, kPeach};
    const Color k = colours[i % 10];
    for (double s : kSides) {
        const double x = kX + s * kBody.footSpacing, y = kBody.ankleY + 20;
        if (i % 2 == 1) {  // a heel peeking out behind
            c.roundedRect(x - s * 18 - 4, y + 4, 8, 22, 3);
            c.paint(k.darker(0.15), 2.5);
        }
        c.smoothShape({{x - 26, y + 2}, {x - 20, y - 12}, {x, y - 16}, {x + 20, y - 12}, {x + 26, y + 2}, {x + 16, y + 16},
                       {x - 16, y + 16}}, 0.45);
        c.fill(k);
        if (i == 2 || i == 7) c.decorate(Pattern::Stars, kWhite.withAlpha(0.8), 10);
        c.shade(0.2);
        c.outline(k, 3);
        switch (i % 5) {
            case 0:
                Ornaments::bow(c, x, y - 8, 12, kPink);
                break;
            case 1:
                Ornaments::gem(c, x, y - 6, 8, kSky);
                break;
            case 2:
                c.line({{x - 22, y - 16}, {x + 22, y - 16}}, k.darker(0.3), 4);
                break;
            case 3:
                Ornaments::flower(c, x, y - 6, 10, kRose);
                break;
            default:
                Ornaments::pearl(c, x, y - 8, 6);
                break;
        }
        c.highlight(x - 10, y - 6, 7, 3, 0.6);
    }
}

void writeBrideWardrobe(Output& out) {
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        Wardrobe::write(out, slotOf(kBrideSlots, "dress"), kHeight,
                        WardrobeItem("dress" + k + ".png", [n](Canvas& c) { dressFront(c, n); },
                                     "_dress" + k + "_dressup.png", kDresses[n - 1].trim)
                            .withBack("dress_" + k + ".png", [n](Canvas& c) { dressBack(c, n); }));
        Wardrobe::write(out, slotOf(kBrideSlots, "tousha"), kHeight,
                        WardrobeItem("tousha" + k + "_dress.png", [n](Canvas& c) { veilFront(c, n); },
                                     "_tousha" + k + ".png", veil(n).tint)
                            .withBack("tousha_" + k + "_dress.png", [n](Canvas& c) { veilBack(c, n); }));
    }
    for (int n = 1; n <= 15; ++n) {
        const std::string k = std::to_string(n);
        Wardrobe::write(out, slotOf(kBrideSlots, "shoutao"), kHeight,
                        WardrobeItem("shoutao" + k + "_dressup.png", [n](Canvas& c) { drawGloves(c, n); },
                                     "_shoutao" + k + "_dressup.png", variant(n)));
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string k = std::to_string(n);
        Wardrobe::write(out, slotOf(kBrideSlots, "shoes"), kHeight,
                        WardrobeItem("shoes" + k + "_dressup.png", [n](Canvas& c) { shoes(c, n); },
                                     "_shoes" + k + "_dressup.png", variant(n + 3)));
    }
}

}  // namespace

ARTGEN_GENERATOR("wardrobe_bride", writeBrideWardrobe);

}  // namespace artgen::characters
