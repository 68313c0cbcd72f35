// The pictures the beauty stages paint and change on the bride: the facial
// mask layers, spots and pads, the hair-wash layers and foam, and the bride's
// own hair in its wet, dry and straight looks. Each stroke's pictures share
// one size and have alpha, so the painter can copy between them pixel by pixel.
#include <cmath>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/CharacterGeometry.h"
#include "characters/head/FaceArt.h"
#include "characters/head/HairArt.h"
#include "draw/Canvas.h"
#include "draw/Picture.h"

namespace artgen {
namespace {

using namespace palette;
namespace head = characters::head;

constexpr int kFaceW = static_cast<int>(head::kFace.width), kFaceH = static_cast<int>(head::kFace.height);

// A face mask (y down): a rounded mask from under the fringe to the chin, inside the face's
// outline, with holes for the eyes and the mouth. Its rim and the holes' edges fade over a few
// pixels, so that the mask ends softly where it meets her skin, and what a brush copies of it
// fades out rather than stopping in a hard line.
constexpr int kSoftSteps = 8;  // see-through layers of a soft edge

void faceMask(Canvas& c, const Color& colour, Pattern pattern) {
    const double cx = kFaceW / 2.0, cy = kFaceH / 2.0;
    const auto shape = [&](double grow) {
        const std::vector<Point> outline = {{180, 128}, {285, 140}, {326, 215}, {305, 318}, {245, 382},
                                            {180, 398}, {115, 382}, {55, 318},  {34, 215},  {75, 140}};
        std::vector<Point> points;
        for (const Point& p : outline) points.push_back({cx + (p.x - 180) * grow, 262 + (p.y - 262) * grow});
        c.smoothShape(points, 0.45);
    };
    // The rim: slightly larger see-through layers under the mask, the outermost faintest.
    for (int k = kSoftSteps; k >= 1; --k) {
        shape(1.0 + 0.008 * k);
        c.fill(colour.withAlpha(0.16), false);
        cairo_new_path(c.cr());
    }
    shape(1.0);
    c.fill(colour.withAlpha(0.9));
    c.decorate(pattern, colour.lighter(0.4).withAlpha(0.8), 30);
    cairo_new_path(c.cr());
    // The holes: clear inside, then take a little less off in each of a few growing rings.
    const auto hole = [&](double x, double y, double rx, double ry) {
        for (int k = kSoftSteps; k >= 0; --k) {
            const double grow = 1.0 + 0.025 * k;
            c.ellipse(x, y, rx * grow, ry * grow);
            cairo_set_source_rgba(c.cr(), 0, 0, 0, k == 0 ? 1.0 : 0.14);
            cairo_fill(c.cr());
        }
    };
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_DEST_OUT);
    for (double side : {-1.0, 1.0}) hole(cx + side * head::kEyeSpacing, cy - head::kEyes.y, 42, 26);
    hole(cx + head::kMouth.x, cy - head::kMouth.y, 40, 20);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
}

void leafMask(Canvas& c) { faceMask(c, kLeaf, Pattern::Dots); }
void pinkMask(Canvas& c) { faceMask(c, kPink, Pattern::Hearts); }
void lemonMask(Canvas& c) { faceMask(c, kLemon, Pattern::Flowers); }

// Freckles, a pimple and its redness, a stray brow hair, eye bags, blackheads.
// Round spots of radius r at the points, in `colour` a little see-through.
void spots(Canvas& c, const std::vector<Point>& at, double r, const Color& colour) {
    for (const Point& p : at) {
        c.ellipse(p.x, p.y, r, r);
        c.fill(colour.withAlpha(0.8), false);
        c.outline(colour, 0);
    }
}

void freckles(Canvas& c) {
    spots(c, {{10, 12}, {24, 8}, {38, 14}, {16, 26}, {31, 28}, {44, 26}}, 3.5, kBrown);
}

void pimple(Canvas& c) {
    c.ellipse(15, 15, 9, 9);
    c.fill(kCoral);
    c.outline(kCoral, 1.5);
    c.highlight(12, 12, 3, 2);
}

void pimpleRedness(Canvas& c) { c.glow(15, 15, 14, kRose.withAlpha(0.6)); }

void strayBrowHair(Canvas& c) { c.curve({{8, 28}, {12, 14}, {18, 3}}, kChocolate, 3); }

void eyeBags(Canvas& c) {
    for (double side : {-1.0, 1.0}) {
        c.curve({{130 + side * 120, 10}, {130 + side * 78, 30}, {130 + side * 36, 10}},
                kPurple.withAlpha(0.45), 7);
    }
}

void blackheads(Canvas& c) {
    spots(c, {{14, 14}, {28, 20}, {40, 10}, {52, 19}, {66, 13}, {34, 24}}, 2.5, kInk);
}

// The bride's own hair on the styling stage, at the close-up hair picture's size.
constexpr int kHairW = static_cast<int>(head::kHairPicture.width),
              kHairH = static_cast<int>(head::kHairPicture.height);

// How the ends of the locks fall: wet hair clumps into points, dried hair puffs out
// in soft waves, straightened hair hangs in one sleek, even line.
enum class HairEnds { Clumps, Fluffy, Sleek };

// The right half of the hair's outline (y down), from the crown down the outside, along
// the ends and up the inside of the lock to the fringe; the left half mirrors it.
std::vector<Point> ownHairHalf(double cx, double faceY, double spread, double length, HairEnds ends) {
    const double fringe = faceY - 80, bottom = faceY + 260 + length;
    auto side = [&](double x) { return cx + (x - cx) * spread; };
    std::vector<Point> half = {{side(cx + 200), faceY - 250}, {side(cx + 270), faceY - 70}};
    if (ends == HairEnds::Fluffy) {  // puffs along the outside
        for (int k = 0; k < 4; ++k) {
            const double y = faceY - 10 + (bottom - faceY) * k / 4.0;
            half.push_back({side(cx + 278) + (k % 2 ? 14 : -6), y});
        }
    } else {
        half.push_back({side(cx + 285), faceY + 150});
    }
    const double outer = side(cx + 270), inner = cx + 168;
    const int tips = ends == HairEnds::Sleek ? 1 : 3;
    for (int k = 0; k <= 2 * tips; ++k) {  // the ends, from the outside in
        const double x = outer + (inner - outer) * k / (2.0 * tips);
        const double tip = ends == HairEnds::Clumps ? 50 : 28;  // pointed when wet, round when dry
        half.push_back({x, bottom + (ends == HairEnds::Sleek ? 10 : (k % 2 ? tip : 0))});
    }
    half.push_back({cx + 165, faceY + 90});
    half.push_back({cx + 160, fringe + 10});
    return half;
}

// The hair frames the face: a cap down to the fringe and two locks beside the
// cheeks, so the face stays clear. `spread` widens it (dry and fluffy), `length`
// lets the locks hang lower (wet or straight). Strands run down the hair, not across.
// The whole outline in the hair picture's space (y down), and how round its curves are.
std::vector<Point> ownHairShape(double spread, double length, HairEnds ends) {
    const double cx = kHairW / 2.0;
    // The face centre lies at -kHair from the picture's centre (y up), so here (y down):
    const double faceY = kHairH / 2.0 + head::kHair.y;
    const double fringe = faceY - 80;
    const std::vector<Point> right = ownHairHalf(cx, faceY, spread, length, ends);
    std::vector<Point> shape = {{cx, faceY - 300}};
    shape.insert(shape.end(), right.begin(), right.end());
    shape.push_back({cx, fringe - 25});
    for (auto it = right.rbegin(); it != right.rend(); ++it) shape.push_back({2 * cx - it->x, it->y});
    return shape;
}
double ownHairTension(HairEnds ends) { return ends == HairEnds::Clumps ? 0.3 : 0.5; }

// The wet hair at the basin ("hair_wash_fair.png").
constexpr double kWashSpread = 0.95, kWashLength = 120;

void ownHair(Canvas& c, const Color& colour, double spread, double length, HairEnds ends) {
    const double cx = kHairW / 2.0;
    const double faceY = kHairH / 2.0 + head::kHair.y;
    const double bottom = faceY + 260 + length;
    const std::vector<Point> shape = ownHairShape(spread, length, ends);
    const double tension = ownHairTension(ends);
    c.smoothShape(shape, tension);
    c.fill(colour);
    c.shade();
    cairo_save(c.cr());
    cairo_clip(c.cr());
    const Color strand = colour.darker(0.18).withAlpha(0.55);
    for (int k = -7; k <= 7; ++k) {
        const double x = cx + k * 40 * spread;
        c.curve({{cx + k * 8.0, faceY - 300}, {cx + (x - cx) * 0.85, faceY - 160}, {x, bottom + 60}}, strand,
                3);
    }
    cairo_restore(c.cr());
    c.smoothShape(shape, tension);
    c.outline(colour, 4);
    // A shine across the top; sleek hair shines the most.
    const double shine = ends == HairEnds::Sleek ? 16 : 10;
    c.curve({{cx - 120, faceY - 230}, {cx, faceY - 265}, {cx + 120, faceY - 230}}, colour.lighter(0.5),
            shine);
}

// Her own hair is the colour of the hairstyle she wears until one is chosen (number 1), so
// she has the same hair at the basin, under the dryer and in every later stage.
const Color kOwnHair = characters::HairArt::hairColour(1);

// Water drops: it is wet.
void drops(Canvas& c) {
    for (int k = 0; k < 8; ++k) {
        c.ellipse(130 + 54.0 * k, 80 + 28 * (k % 3), 6, 9);
        c.fill(kSky.withAlpha(0.9));
        c.outline(kBlue, 1.5);
    }
}

// Wet and dried hair share one outline, so the dryer's slow cross-fade from one to the other
// darkens nothing but the colour; wet hair is her own colour, deeper, with drops on it.
constexpr double kStyledSpread = 1.05, kStyledLength = 30;

void wetHair(Canvas& c) {
    ownHair(c, kOwnHair.darker(0.22), kStyledSpread, kStyledLength, HairEnds::Fluffy);
    drops(c);
}

void hairAtTheBasin(Canvas& c) {
    ownHair(c, kOwnHair, kWashSpread, kWashLength, HairEnds::Clumps);
    drops(c);
}

void driedHair(Canvas& c) { ownHair(c, kOwnHair, kStyledSpread, kStyledLength, HairEnds::Fluffy); }
void straightHair(Canvas& c) { ownHair(c, kOwnHair, 0.9, 150, HairEnds::Sleek); }
void looseStrand(Canvas& c) { c.curve({{20, 66}, {10, 40}, {26, 20}, {16, 4}}, kOwnHair.darker(0.1), 6); }

// Hair-wash paint layer (covers the top of the head) and its pictures.
constexpr int kWashW = 520, kWashH = 300;

// Keeps what is drawn next on the wet hair: the wash layer lies over the top of the head, the
// forehead included, and conditioner or rinse belongs on the hair only.
void clipToWashedHair(Canvas& c) {
    cairo_save(c.cr());
    // The hair picture's top-left corner in the layer (both placed from the face; y down here).
    cairo_translate(c.cr(), kWashW / 2.0 - kHairW / 2.0 + (head::kHair.x - head::kWashLayer.x),
                    kWashH / 2.0 - kHairH / 2.0 - (head::kHair.y - head::kWashLayer.y));
    c.smoothShape(ownHairShape(kWashSpread, kWashLength, HairEnds::Clumps), ownHairTension(HairEnds::Clumps));
    cairo_restore(c.cr());  // the path stays where it was traced
    cairo_clip(c.cr());
}

void conditioner(Canvas& c) {  // creamy swirls
    clipToWashedHair(c);
    c.ellipse(kWashW / 2.0, kWashH / 2.0, kWashW * 0.47, kWashH * 0.45);
    c.fill(kCream.withAlpha(0.85));
    c.decorate(Pattern::Waves, kPink.withAlpha(0.6), 26);
    c.outline(kCream, 0);
}

void rinse(Canvas& c) {  // a clear blue sheen
    clipToWashedHair(c);
    c.ellipse(kWashW / 2.0, kWashH / 2.0, kWashW * 0.47, kWashH * 0.45);
    c.fill(kSky.withAlpha(0.45), false);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.7), 22);
    c.outline(kSky, 0);
}

// A little cluster of foam, bubbles of many sizes: every rub of the shampoo adds one, so the
// foam heaps up unevenly instead of lining up in rows of equal circles.
void foamBubble(Canvas& c) {
    struct Bubble {
        double x, y, r;
    };
    constexpr Bubble kCluster[] = {{36, 40, 17}, {19, 24, 11}, {52, 22, 9}, {56, 50, 8},
                                   {15, 53, 7},  {37, 13, 6},  {27, 61, 5}, {60, 33, 4}};
    for (const Bubble& b : kCluster) {
        c.ellipse(b.x, b.y, b.r, b.r);
        c.fill(kWhite.withAlpha(0.8));
        c.outline(kSky, b.r > 8 ? 2.5 : 1.5);
        c.highlight(b.x - b.r * 0.35, b.y - b.r * 0.38, b.r * 0.28, b.r * 0.17, 0.9);
    }
}

// The small figure's hair layer lies over her whole head: below the fringe her face stays clear
// of the treatment and the rinse.
void clearLittleFace(Canvas& c) {
    const auto& layer = characters::kLittleHair;
    const double faceX = characters::kLittleGirl.width / 2 - (layer.centre.x - layer.size.width / 2);
    const double faceY = characters::kLittleFaceBelowHair + layer.size.height / 2;  // y down
    constexpr double kFaceScale = 0.5, kFringe = -70;  // the fringe's lower edge, in face units
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), 0, faceY + kFringe * kFaceScale, layer.size.width, layer.size.height);
    cairo_clip(c.cr());
    cairo_translate(c.cr(), faceX, faceY);
    cairo_scale(c.cr(), kFaceScale, kFaceScale);
    characters::FaceArt::faceShape(c);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    cairo_fill(c.cr());
    cairo_restore(c.cr());
}

// The small figure's hair layer and the treatment pictures it is painted from.
constexpr PictureSize kLittleHair{static_cast<int>(characters::kLittleHair.size.width),
                                  static_cast<int>(characters::kLittleHair.size.height)};

void littleTreatment(Canvas& c) {
    const double w = kLittleHair.width, h = kLittleHair.height;
    c.ellipse(w / 2.0, h / 2.0, w * 0.46, h * 0.44);
    c.fill(kMint.withAlpha(0.8));
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.8), 18);
    c.outline(kMint, 0);
    clearLittleFace(c);
}

void littleRinse(Canvas& c) {
    const double w = kLittleHair.width, h = kLittleHair.height;
    c.ellipse(w / 2.0, h / 2.0, w * 0.46, h * 0.44);
    c.fill(kSky.withAlpha(0.3), false);
    c.outline(kSky, 0);
    clearLittleFace(c);
}

void heatedCap(Canvas& c) {  // a dome over the head
    c.smoothShape({{20, 190}, {30, 80}, {150, 12}, {270, 80}, {280, 190}}, 0.5);
    c.paint(kLilac, 4);
    c.roundedRect(10, 165, 280, 30, 14);
    c.paint(kPurple, 3);
    for (int k = 0; k < 4; ++k) {
        c.ellipse(80 + 46.0 * k, 100, 10, 10);
        c.paint(kLemon, 2);
    }
}

constexpr PictureSize kFace{kFaceW, kFaceH}, kHair{kHairW, kHairH}, kWash{kWashW, kWashH};

// What the strokes paint with is marked painted; blank layers (with their hidden colour) are
// full colour anyway.
// Blank layers carry the colour a stroke fades in from: a rinsed-off mask fades toward the
// skin beneath it, the rinse in as a sheen of its own colour.
const Pictures kPictures = {
    {"mask1_kongbai_mask.png", kFace, drawNothing, kSkin},
    painted({"mask1_mask.png", kFace, leafMask}),
    painted({"mask2_mask.png", kFace, pinkMask}),
    painted({"mask4_mask.png", kFace, lemonMask}),
    {"queban_mask.png", {50, 40}, freckles},
    {"fenci_mask.png", {30, 30}, pimple},
    {"fencibg_mask.png", {30, 30}, pimpleRedness},
    {"zamei_mask.png", {24, 30}, strayBrowHair},
    {"yandai_mask.png", {260, 40}, eyeBags},
    {"heitou_mask.png", {80, 30}, blackheads},
    {"shi_fair_mask.png", kHair, wetHair},
    {"hair_wash_fair.png", kHair, hairAtTheBasin},
    {"gan_fair_mask.png", kHair, driedHair},
    {"zhi_fair_mask.png", kHair, straightHair},
    {"zafa_mask.png", {40, 70}, looseStrand},
    {"hufasu_touming_mask.png", kWash, drawNothing, kSky},
    painted({"hufasu_mask.png", kWash, conditioner}),
    painted({"xifashui_mask.png", kWash, rinse}),
    {"paopao_mask.png", {70, 70}, foamBubble},
    {"shabow_touming_mask.png", kLittleHair, drawNothing, kSky},
    painted({"shabow_shuidi_mask.png", kLittleHair, littleTreatment}),
    painted({"fair_shuidi_mask.png", kLittleHair, littleRinse}),
    {"dianremao_mask.png", {300, 200}, heatedCap},
};

}  // namespace

ARTGEN_JOBS("stage_art", [](WorkQueue& jobs) { addPictures(jobs, kPictures); });

}  // namespace artgen
