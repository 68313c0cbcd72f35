// The bride's wardrobe: twelve wedding dresses with their backs, twelve veils
// with their backs, fifteen pairs of gloves and ten pairs of shoes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/DressArt.h"
#include "characters/Frame.h"
#include "characters/Wardrobe.h"
#include "characters/head/EyeArt.h"
#include "characters/head/FaceArt.h"
#include "characters/head/HairArt.h"
#include "characters/head/HeadwearArt.h"
#include "characters/head/JewelleryArt.h"
#include "characters/head/MakeupArt.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

using namespace palette;
constexpr double kSides[] = {-1.0, 1.0};
constexpr double kHeight = bride::kFigure.height;
const Body& kBody = BodyArt::bride();
const double kX = kBody.centre();

// --- dresses ---

const Color kWhiteDress = Color::hex(0xfbfbff);
const Color kIvory = Color::hex(0xfff3dc);
using Skirt = DressStyle::Skirt;
using Neck = DressStyle::Neck;
using Deco = DressStyle::Deco;
const DressStyle kDresses[] = {
    {kWhiteDress, kPink, Skirt::Tiered, Neck::Sweetheart, Pattern::Lace, 34, Deco::Bow, 930},
    {kIvory, kGold, Skirt::ALine, Neck::Puff, Pattern::Dots, 26, Deco::Pearls, 930},
    {Color::hex(0xffd6e2), kRose, Skirt::Tiered, Neck::Straight, Pattern::Flowers, 40, Deco::Roses, 930},
    {kWhiteDress, kRose, Skirt::Ball, Neck::Sweetheart, Pattern::Hearts, 38, Deco::Roses, 930},
    {Color::hex(0xd4ecff), kBlue, Skirt::Ball, Neck::Halter, Pattern::Stars, 40, Deco::Sparkles, 930},
    {Color::hex(0xe6d8ff), kPurple, Skirt::Tutu, Neck::Straight, Pattern::Dots, 22, Deco::Bow, 930},
    {Color::hex(0xf6e6c0), kGold, Skirt::ALine, Neck::Sweetheart, Pattern::Lace, 30, Deco::Pearls, 930},
    {Color::hex(0xd6f5e6), kLeaf, Skirt::Mermaid, Neck::Puff, Pattern::Flowers, 34, Deco::Bow, 930},
    {Color::hex(0xffe0cc), kCoral, Skirt::Ball, Neck::Straight, Pattern::Waves, 36, Deco::Bow, 930},
    {kWhiteDress, kLilac, Skirt::Mermaid, Neck::Sweetheart, Pattern::Lace, 26, Deco::Sparkles, 930},
    {Color::hex(0xeadcff), kPink, Skirt::Tiered, Neck::Halter, Pattern::Hearts, 30, Deco::Roses, 930},
    {Color::hex(0xffeef3), kRose, Skirt::ALine, Neck::Puff, Pattern::Stripes, 30, Deco::Pearls, 930},
};

// --- veils ---

struct VeilStyle {
    Color tint;
    double length;  // bottom of the back veil, y in figure space (the picture ends at 640)
    double width;   // how far it spreads, 1 = the usual
    Pattern pattern;
    enum Top { Flower, Comb, BowTop, Pearls } top;
    enum Edge { Scallops, Ribbon, PearlEdge, Blossoms } edge;
};

// Twelve that tell apart at a glance: short, middling and long ones, each with its own mix of
// tint, spread, pattern, top and edge.
const VeilStyle kVeils[] = {
    {kWhite, 630, 1.0, Pattern::Lace, VeilStyle::Flower, VeilStyle::Scallops},
    {kIvory, 330, 0.8, Pattern::Dots, VeilStyle::Comb, VeilStyle::Ribbon},
    {kPink, 520, 1.2, Pattern::Hearts, VeilStyle::BowTop, VeilStyle::Blossoms},
    {kWhite, 625, 1.4, Pattern::Stars, VeilStyle::Pearls, VeilStyle::PearlEdge},
    {kSky, 430, 1.0, Pattern::Flowers, VeilStyle::Flower, VeilStyle::Ribbon},
    {kLilac, 590, 1.1, Pattern::Lace, VeilStyle::Comb, VeilStyle::Scallops},
    {kWhite, 300, 1.3, Pattern::Hearts, VeilStyle::BowTop, VeilStyle::PearlEdge},
    {kPeach, 580, 0.9, Pattern::Checks, VeilStyle::Pearls, VeilStyle::Blossoms},
    {kMint, 610, 0.8, Pattern::Flowers, VeilStyle::Flower, VeilStyle::PearlEdge},
    {kIvory, 470, 1.5, Pattern::Waves, VeilStyle::Comb, VeilStyle::Blossoms},
    {kRose, 380, 0.9, Pattern::Lace, VeilStyle::Pearls, VeilStyle::Scallops},
    {kLemon, 560, 1.0, Pattern::Stripes, VeilStyle::BowTop, VeilStyle::Ribbon},
};

const VeilStyle& veil(int n) { return kVeils[(n - 1) % 12]; }
// Veils are sheer and pale: on a card of their own tint they vanished, so every veil
// icon gets one deeper card that each of them shows up on.
const Color kVeilCard = kPurple.darker(0.2);
constexpr double kVeilTop = 44;

// The trim along the veil's lower edge, from x0 to x1 along a gentle curve.
void veilEdge(Canvas& c, const VeilStyle& v, double spread) {
    const auto edgeY = [&](double x) { return v.length + 12 * (1 - std::pow((x - kX) / spread, 2)) - 6; };
    switch (v.edge) {
        case VeilStyle::Scallops:
            for (double x = kX - spread + 10; x <= kX + spread - 10; x += 22) {
                c.ellipse(x, edgeY(x), 11, 8);
                c.fill(kWhite.withAlpha(0.8), false);
                c.outline(v.tint, 1.5);
            }
            break;
        case VeilStyle::Ribbon: {
            std::vector<Point> line;
            for (double x = kX - spread + 6; x <= kX + spread - 6; x += 12) line.push_back({x, edgeY(x) - 2});
            c.curve(line, v.tint.darker(0.2), 7);
            c.curve(line, v.tint.lighter(0.3), 3);
            break;
        }
        case VeilStyle::PearlEdge:
            for (double x = kX - spread + 8; x <= kX + spread - 8; x += 15)
                Ornaments::pearl(c, x, edgeY(x), 6);
            break;
        case VeilStyle::Blossoms:
            for (double x = kX - spread + 16; x <= kX + spread - 16; x += 40)
                Ornaments::flower(c, x, edgeY(x) - 4, 11, v.tint.darker(0.15));
            break;
    }
}

void veilBack(Canvas& c, int n) {
    const VeilStyle& v = veil(n);
    const double spread = std::min(170.0, (90 + (v.length - 300) * 0.25) * v.width);
    c.smoothShape({{kX - 40, kVeilTop},
                   {kX + 40, kVeilTop},
                   {kX + 150, 200},
                   {kX + spread + 40, v.length - 40},
                   {kX + spread, v.length},
                   {kX, v.length + 12},
                   {kX - spread, v.length},
                   {kX - spread - 40, v.length - 40},
                   {kX - 150, 200}},
                  0.4);
    c.fill(v.tint.lighter(0.35).withAlpha(0.6), false);
    c.decorate(v.pattern, v.tint.darker(0.2).withAlpha(0.55), 30);
    c.outline(v.tint, 2.5);
    veilEdge(c, v, spread);
}

void veilFront(Canvas& c, int n) {
    const VeilStyle& v = veil(n);
    // Sheer falls beside the face.
    for (double s : kSides) {
        c.smoothShape({{kX + s * 70, kVeilTop + 14},
                       {kX + s * 112, 120},
                       {kX + s * 128, 300},
                       {kX + s * 110, 340},
                       {kX + s * 96, 200},
                       {kX + s * 60, 70}},
                      0.4);
        c.fill(v.tint.lighter(0.7).withAlpha(0.45), false);
        c.outline(v.tint, 2);
    }
    switch (v.top) {
        case VeilStyle::Flower:
            for (double dx : {-34.0, 0.0, 34.0})
                Ornaments::flower(c, kX + dx, kVeilTop + (dx == 0 ? -6 : 4), dx == 0 ? 22 : 16,
                                  v.tint.darker(0.1));
            break;
        case VeilStyle::Comb:
            c.roundedRect(kX - 50, kVeilTop - 8, 100, 18, 8);
            c.paint(kGold, 3);
            for (int i = 0; i < 5; ++i)
                Ornaments::gem(c, kX - 36 + i * 18, kVeilTop, 7, i % 2 ? kPink : kSky);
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

// A gloved hand seen from the back, the fingers pointing along `dir` from the wrist: four fingers
// and a thumb on the body's side, the knuckle line where they meet the palm, and the three
// stitched seams that make it read as a glove rather than a bare hand.
void gloveHand(Canvas& c, Point wrist, Point dir, double s, const Color& k) {
    // Across the hand, toward the body (the thumb's side).
    const Point across{-dir.y * s, dir.x * s};
    auto at = [&](double u, double v) {
        return Point{wrist.x + u * across.x + v * dir.x, wrist.y + u * across.y + v * dir.y};
    };
    auto capsule = [&](double u0, double v0, double u1, double v1, double w) {
        const double len = std::hypot(u1 - u0, v1 - v0);
        const double du = (u1 - u0) / len, dv = (v1 - v0) / len;
        // Across the capsule, in (u, v).
        const double nu = -dv, nv = du;
        c.smoothShape(
            {at(u0 + nu * w, v0 + nv * w), at(u1 + nu * w - du * w * 0.6, v1 + nv * w - dv * w * 0.6),
             at(u1 + du * w * 0.4, v1 + dv * w * 0.4),
             at(u1 - nu * w - du * w * 0.6, v1 - nv * w - dv * w * 0.6), at(u0 - nu * w, v0 - nv * w)},
            0.35);
        c.fill(k, false);
        c.outline(k, 2.5);
    };
    // The fingers, longest in the middle.
    const double fingers[][2] = {{-11.5, 14}, {-3.8, 19}, {3.8, 18}, {11.2, 13}};
    for (const auto& f : fingers) capsule(f[0], 19, f[0] * 1.15, 19 + f[1], 4.2);
    // The back of the hand over the fingers' roots.
    c.smoothShape({at(-13, -3), at(13, -3), at(16.5, 10), at(15, 22), at(0, 24), at(-15, 22), at(-16.5, 10)},
                  0.3);
    c.fill(k);
    c.shade(0.15);
    c.outline(k, 3);
    for (double u : {-6.5, 0.0, 6.5}) c.line({at(u, 4), at(u * 1.1, 18)}, k.darker(0.25).withAlpha(0.7), 1.4);
    // The thumb, out over the inner edge.
    capsule(10, 5, 24, 19, 5.5);
}

// The cuff across the arm at `at` (the arm running along `dir`): a band a little wider than the
// glove, with a lace edge of scallops toward the shoulder when `lace`.
void cuffBand(Canvas& c, Point at, Point dir, const Color& k, bool lace) {
    const Point across{-dir.y, dir.x};
    auto p = [&](double u, double v) {
        return Point{at.x + u * across.x + v * dir.x, at.y + u * across.y + v * dir.y};
    };
    if (lace) {
        for (double u = -16; u <= 16.5; u += 8) {
            const Point q = p(u, -6);
            c.ellipse(q.x, q.y, 5, 5);
            c.paint(kWhite, 1.8);
        }
    }
    c.polygon({p(-19, -6), p(19, -6), p(17, 6), p(-17, 6)});
    c.fill(k.lighter(0.25), false);
    c.shade(0.1);
    c.outline(k, 2.5);
}

// Gloves are drawn from their cuff down, so the part above the cuff stays bare.
void drawGloves(Canvas& c, int n) {
    const int i = n - 1;
    const Color colours[] = {kWhite, kIvory, kPink, kLilac, kSky};
    const Color k = colours[i % 5];
    const double cuff = i / 5 == 0 ? 0.78 : (i / 5 == 1 ? 0.55 : 0.25);
    for (double s : kSides) {
        const Point a = BodyArt::armPoint(kBody, s, cuff);
        const Point elbow = BodyArt::armPoint(kBody, s, 0.5);
        const Point hand = BodyArt::armPoint(kBody, s, 1.0);
        const Point before = BodyArt::armPoint(kBody, s, 0.8);
        const double len = std::hypot(hand.x - before.x, hand.y - before.y);
        const Point dir{(hand.x - before.x) / len, (hand.y - before.y) / len};
        // The wrist a little above the bare hand's middle, so the glove's hand covers it whole.
        const Point wrist{hand.x - dir.x * 10, hand.y - dir.y * 10};
        std::vector<Point> arm = {a};
        if (cuff < 0.5) arm.push_back(elbow);
        arm.push_back(wrist);
        c.curve(arm, k.outline(), 33);
        c.curve(arm, k, 26);
        gloveHand(c, wrist, dir, s, k);
        if (i % 3 == 1) {
            for (int d = 0; d < 3; ++d) {
                const Point p = BodyArt::armPoint(kBody, s, cuff + (0.9 - cuff) * (d + 1) / 4.0);
                Ornaments::pearl(c, p.x, p.y, 4);
            }
        }
        // The cuff: a band across the arm, trimmed with lace, a bow or a flower.
        const Point below = BodyArt::armPoint(kBody, s, std::min(cuff + 0.05, 0.95));
        const Point above = BodyArt::armPoint(kBody, s, cuff - 0.05);
        const double along = std::hypot(below.x - above.x, below.y - above.y);
        cuffBand(c, a, {(below.x - above.x) / along, (below.y - above.y) / along}, k, i % 3 == 0);
        switch (i % 3) {
            case 0:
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
        c.smoothShape({{x - 26, y + 2},
                       {x - 20, y - 12},
                       {x, y - 16},
                       {x + 20, y - 12},
                       {x + 26, y + 2},
                       {x + 16, y + 16},
                       {x - 16, y + 16}},
                      0.45);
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

// The bride of the title screen, in her first dress and veil: the dress-up pieces drawn
// together and shrunk, so she looks the same as on the stages.
void startBride(Canvas& c) {
    constexpr int kLook = 1;
    Frame::figure(c, bride::kFigure);
    veilBack(c, kLook);
    DressArt::back(c, kBody, kDresses[kLook - 1]);
    BodyArt::bride(c);
    shoes(c, kLook);
    DressArt::front(c, kBody, kDresses[kLook - 1]);
    BodyArt::onFace(c, kBody, [](Canvas& head) {
        FaceArt::face(head, kBody.skin);
        EyeArt::eyes(head, 2);
        MakeupArt::naturalBrows(head);
        JewelleryArt::necklace(head, kLook);
        HairArt::hair(head, kLook);
        JewelleryArt::earrings(head, kLook);
        HeadwearArt::headwear(head, kLook);
    });
    veilFront(c, kLook);
}

WardrobeItems brideWardrobe() {
    WardrobeItems items;
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        items.push_back(WardrobeItem(
                            slotOf(kBrideSlots, "dress"), "dress" + k + ".png",
                            [n](Canvas& c) { DressArt::front(c, kBody, kDresses[n - 1]); },
                            "_dress" + k + "_dressup.png", kDresses[n - 1].trim)
                            .withBack("dress_" + k + ".png",
                                      [n](Canvas& c) { DressArt::back(c, kBody, kDresses[n - 1]); }));
        items.push_back(WardrobeItem(
                            slotOf(kBrideSlots, "tousha"), "tousha" + k + "_dress.png",
                            [n](Canvas& c) { veilFront(c, n); }, "_tousha" + k + ".png", kVeilCard)
                            .withBack("tousha_" + k + "_dress.png", [n](Canvas& c) { veilBack(c, n); }));
    }
    for (int n = 1; n <= 15; ++n) {
        const std::string k = std::to_string(n);
        items.push_back(WardrobeItem(
                            slotOf(kBrideSlots, "shoutao"), "shoutao" + k + "_dressup.png",
                            [n](Canvas& c) { drawGloves(c, n); }, "_shoutao" + k + "_dressup.png", variant(n))
                            .oneSideInIcon());
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string k = std::to_string(n);
        items.push_back(WardrobeItem(
            slotOf(kBrideSlots, "shoes"), "shoes" + k + "_dressup.png", [n](Canvas& c) { shoes(c, n); },
            "_shoes" + k + "_dressup.png", variant(n + 3)));
    }
    return items;
}

void planBrideWardrobe(WorkQueue& jobs) {
    addPictures(jobs, {{"girl_start.png", {260, 600}, startBride}});
    Wardrobe::add(jobs, kHeight, brideWardrobe());
}

}  // namespace

ARTGEN_JOBS("wardrobe_bride", planBrideWardrobe);

}  // namespace artgen::characters
