// The groom's wardrobe: shirts, ties and bow ties, suit jackets with their
// backs, trousers, shoes and things to hold.
#include <string>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/Frame.h"
#include "characters/Props.h"
#include "characters/Wardrobe.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"

namespace artgen::characters {
namespace {

using namespace palette;
constexpr double kSides[] = {-1.0, 1.0};
constexpr double kHeight = groom::kFigure.height;
// kX below reads kBody, so this line has to stay above it: one file's variables are initialised in
// order.
const Body& kBody = BodyArt::groom();
const double kX = kBody.centre();

// Shared by shirts, jackets and trousers. trim colours the pattern, and for shirts and jackets
// groomWardrobe also hands it to the item.
struct Cloth {
    Color colour;
    Color trim;
    Pattern pattern;
    double spacing;  // 0: plain
};

// Finishes the current path, so the caller lays the shape down first. The half-transparent pattern
// goes over the flat colour, shading over both, and the outline last so it hides where the pattern
// is cut off.
void fillCloth(Canvas& c, const Cloth& k) {
    c.fill(k.colour);
    if (k.spacing > 0) c.decorate(k.pattern, k.trim.withAlpha(0.5), k.spacing);
    c.shade(0.12);
    c.outline(k.colour, 3.5);
}

// --- shirts ---

const Cloth kShirts[] = {
    {kWhite, kGrey, Pattern::Dots, 0},
    {Color::hex(0xcfe6fb), kBlue, Pattern::Dots, 0},
    {Color::hex(0xffd9e4), kRose, Pattern::Dots, 0},
    {kWhite, kBlue, Pattern::Stripes, 16},
    {kLilac, kPurple, Pattern::Checks, 20},
    {kMint, kLeaf, Pattern::Dots, 0},
    {kLemon, kGold, Pattern::Dots, 18},
    {kPeach, kCoral, Pattern::Stripes, 14},
};

void shirt(Canvas& c, int n) {
    const Cloth& k = kShirts[n - 1];
    for (double s : kSides) {
        BodyArt::sleeve(c, kBody, s, 0.92, k.colour, 32);
        // The cuff is centred at 0.9 of the arm and the sleeve ends at 0.92, so the ellipse lies
        // across the sleeve's end.
        const Point cuff = BodyArt::armPoint(kBody, s, 0.9);
        c.ellipse(cuff.x, cuff.y, 18, 10);
        c.paint(k.colour.lighter(0.3), 2.5);
    }
    BodyArt::torso(c, kBody, kBody.shoulderY - 4, 588, 6);
    fillCloth(c, k);
    for (double s : kSides) {
        c.polygon(
            {{kX, kBody.neckY + 78}, {kX + s * 34, kBody.neckY + 70}, {kX + s * 28, kBody.neckY + 104}});
        c.paint(k.colour.lighter(0.4), 2.5);
    }
    // Buttons at y 370, 412, 454, 496 and 538. These are fixed figure-space values, not offsets
    // from kBody, so a change to the body's proportions does not move them.
    for (int i = 0; i < 5; ++i) Ornaments::pearl(c, kX, 370 + i * 42, 4, kWhite);
}

// --- ties ---

void tie(Canvas& c, int n) {
    // Numbers 1 to 4 are long ties and 5 to 8 bow ties, so the order of the colours decides which
    // shape a colour gets.
    const Color colours[] = {Color::hex(0xe84860), kBlue, kPink, kGold,
                             Color::hex(0x3a3448), kRose, kSky,  kPurple};
    const Color k = colours[n - 1];
    const double knotY = 338;
    if (n <= 4) {
        c.polygon({{kX - 13, knotY + 10},
                   {kX + 13, knotY + 10},
                   {kX + 22, knotY + 96},
                   {kX, knotY + 114},
                   {kX - 22, knotY + 96}});
        c.fill(k);
        if (n == 2) c.decorate(Pattern::Stripes, kWhite.withAlpha(0.6), 12);
        if (n == 3) c.decorate(Pattern::Dots, kWhite.withAlpha(0.8), 12);
        if (n == 4) c.decorate(Pattern::Stars, kWhite.withAlpha(0.7), 16);
        c.outline(k, 3);
        // The knot is drawn after the blade and overlaps it: it reaches down to knotY + 12 while
        // the blade starts at knotY + 10, which hides the join.
        c.polygon({{kX - 14, knotY - 8}, {kX + 14, knotY - 8}, {kX + 10, knotY + 12}, {kX - 10, knotY + 12}});
        c.paint(k.darker(0.1), 3);
    } else {
        Ornaments::bow(c, kX, knotY, 30, k);
        if (n == 7) {
            for (double s : kSides) {
                Ornaments::pearl(c, kX + s * 16, knotY - 6, 3, kWhite);
                Ornaments::pearl(c, kX + s * 22, knotY + 6, 3, kWhite);
            }
        }
    }
}

// --- jackets ---

const Cloth kJackets[] = {
    {Color::hex(0x3f3a52), kGrey, Pattern::Dots, 0},
    {kWhite, kGrey, Pattern::Dots, 0},
    {Color::hex(0x4a5f9a), kSky, Pattern::Dots, 0},
    {kGrey, kWhite, Pattern::Checks, 22},
    {Color::hex(0xa8445a), kPink, Pattern::Dots, 0},
    {Color::hex(0xe8d4b0), kBrown, Pattern::Dots, 0},
    {kSky, kWhite, Pattern::Dots, 20},
    {kLilac, kWhite, Pattern::Stripes, 18},
};

bool hasTails(int n) { return n == 1 || n == 2 || n == 5; }

// Draws what lies over shirt and tie: sleeves, two mirrored front panels with lapels, buttons and
// a breast ornament. The sleeves use 0.9 and 38 against the shirt's 0.92 and 32, so they cover its
// sleeves but leave the ends of the cuffs showing.
void jacketFront(Canvas& c, int n) {
    const Cloth& k = kJackets[n - 1];
    for (double s : kSides) BodyArt::sleeve(c, kBody, s, 0.9, k.colour, 38);
    const double bottom = 628;
    for (double s : kSides) {
        // The panels do not meet: at y 505 their inner edges are 4 either side of kX, a gap of 8
        // that widens to 16 at the bottom. Above 505 they slant away to 36, which opens the V for
        // shirt and tie.
        c.polygon({{kX + s * 16, kBody.neckY + 74},
                   {kX + s * (kBody.shoulderHalf + 8), kBody.shoulderY + 2},
                   {kX + s * (kBody.chestHalf + 12), kBody.chestY},
                   {kX + s * (kBody.waistHalf + 10), kBody.waistY},
                   {kX + s * (kBody.hipHalf + 12), bottom},
                   {kX + s * 8, bottom - 8},
                   {kX + s * 4, 505},
                   {kX + s * 36, kBody.neckY + 100}});
        fillCloth(c, k);
        // Lapel.
        c.polygon({{kX + s * 16, kBody.neckY + 76},
                   {kX + s * 50, kBody.neckY + 90},
                   {kX + s * 36, 420},
                   {kX + s * 8, 500}});
        c.paint(k.colour.darker(0.12), 2.5);
    }
    // Drawn after the loop because at kX - 6 with radius 6 the buttons reach across the left
    // panel's inner edge into the gap.
    Ornaments::pearl(c, kX - 6, 520, 6, n == 3 ? kGold : k.colour.darker(0.3));
    Ornaments::pearl(c, kX - 6, 560, 6, n == 3 ? kGold : k.colour.darker(0.3));
    // Pocket square or boutonniere.
    const double px = kX + 52, py = kBody.chestY + 6;
    // Remainder 0 is jackets 3 and 6 with a folded square, 1 is jackets 1, 4 and 7 with a rose,
    // and 2 is jackets 2, 5 and 8 with a flower.
    switch (n % 3) {
        case 0:
            c.polygon(
                {{px - 14, py + 4}, {px - 6, py - 12}, {px + 2, py}, {px + 10, py - 12}, {px + 16, py + 4}});
            c.paint(kPink, 2);
            break;
        case 1:
            Ornaments::rose(c, px, py - 4, 13, n == 1 ? kWhite : kRose);
            Ornaments::leaf(c, px - 4, py + 6, 16, 2.2, kLeaf);
            break;
        default:
            Ornaments::flower(c, px, py - 4, 12, kSky);
            break;
    }
}

// The part seen behind the body, drawn before it in startGroom and darker than the front so that
// it looks set back. It ends at 622, above the front's 628, so apart from the tails it does not
// show below the front.
void jacketBack(Canvas& c, int n) {
    const Cloth& k = kJackets[n - 1];
    BodyArt::torso(c, kBody, kBody.shoulderY - 2, 622, 14);
    c.fill(k.colour.darker(0.15));
    c.outline(k.colour, 3.5);
    if (hasTails(n)) {
        for (double s : kSides) {
            c.smoothShape({{kX + s * 4, 560}, {kX + s * 70, 580}, {kX + s * 64, 646}, {kX + s * 20, 640}},
                          0.3);
            c.paint(k.colour.darker(0.1), 3.5);
        }
    }
}

// --- trousers ---

const Cloth kTrousers[] = {
    {Color::hex(0x3f3a52), kGrey, Pattern::Dots, 0},
    {Color::hex(0x4a5f9a), kSky, Pattern::Dots, 0},
    {kGrey, kWhite, Pattern::Dots, 0},
    {Color::hex(0xf4f4f8), kGrey, Pattern::Dots, 0},
    {Color::hex(0xe8d4b0), kBrown, Pattern::Dots, 0},
    {kBrown, kChocolate, Pattern::Dots, 0},
    {kSky, kWhite, Pattern::Dots, 0},
    {kGrey, kWhite, Pattern::Stripes, 18},
};

// One outline takes in both legs, clockwise from the left waist. The legs part 60 below the hip
// line with a slit 4 wide that grows to 12 at the hem.
void trousers(Canvas& c, int n) {
    const Cloth& k = kTrousers[n - 1];
    const double waist = kBody.waistY - 4, hem = kBody.ankleY - 2;
    c.polygon({{kX - kBody.waistHalf - 4, waist},
               {kX + kBody.waistHalf + 4, waist},
               {kX + kBody.hipHalf + 4, kBody.hipY},
               {kX + kBody.footSpacing + 30, hem},
               {kX + 6, hem},
               {kX + 2, kBody.hipY + 60},
               {kX - 2, kBody.hipY + 60},
               {kX - 6, hem},
               {kX - kBody.footSpacing - 30, hem},
               {kX - kBody.hipHalf - 4, kBody.hipY}});
    fillCloth(c, k);
    c.roundedRect(kX - kBody.waistHalf - 6, waist - 4, 2 * kBody.waistHalf + 12, 18, 6);
    c.paint(k.colour.darker(0.2), 2.5);
    for (double s : kSides) {
        c.line({{kX + s * 36, kBody.hipY + 20}, {kX + s * (kBody.footSpacing + 10), hem - 10}},
               k.colour.darker(0.15), 2);
    }
}

// --- shoes ---

void shoes(Canvas& c, int n) {
    const Color colours[] = {Color::hex(0x3a3448), kBrown, kWhite, kGrey, Color::hex(0x4a5f9a), kWhite,
                             Color::hex(0xc8905a), kBlue};
    const Color k = colours[n - 1];
    for (double s : kSides) {
        const double x = kX + s * kBody.footSpacing, y = kBody.ankleY + 18;
        c.smoothShape(
            {{x - 30, y + 6}, {x - 26, y - 12}, {x, y - 16}, {x + 26, y - 12}, {x + 32, y + 6}, {x, y + 16}},
            0.45);
        c.paint(k, 3);
        c.roundedRect(x - 32, y + 8, 64, 9, 4);
        c.paint(n == 8 ? kWhite : k.darker(0.3), 2);
        if (n == 6) {
            c.smoothShape({{x - 18, y - 8}, {x, y - 14}, {x + 18, y - 8}, {x, y + 2}}, 0.4);
            c.paint(kBrown, 2);
        }
        if (n == 7) Ornaments::pearl(c, x, y - 8, 5, kGold);
        if (n == 8) {
            c.line({{x - 10, y - 8}, {x + 10, y - 8}}, kWhite, 3);
            c.line({{x - 10, y - 1}, {x + 10, y - 1}}, kWhite, 3);
        }
        c.highlight(x - 12, y - 6, 8, 3, 0.55);
    }
}

// The groom of the title screen in the blue suit (brighter than the first, dark one),
// drawn like the bride's start picture.
void startGroom(Canvas& c) {
    // One number picks the matching entry for each garment; the tables and tie colours hold eight,
    // so 1 to 8 are valid.
    constexpr int kLook = 3;
    // The fitting transform stays in force for the calls that follow, so all layers line up.
    Frame::figure(c, groom::kFigure);
    // Layers go from back to front: the shirt hangs over the trousers' waistband, the tie over the
    // shirt's collar, and the jacket front frames both.
    jacketBack(c, kLook);
    BodyArt::groom(c);
    trousers(c, kLook);
    shoes(c, kLook);
    shirt(c, kLook);
    tie(c, kLook);
    jacketFront(c, kLook);
}

// Returns 47 items: five kinds for n 1 to 8, then seven things for the hand.
WardrobeItems groomWardrobe() {
    WardrobeItems items;
    for (int n = 1; n <= 8; ++n) {
        const std::string k = std::to_string(n);
        items.emplace_back(
            slotOf(kGroomSlots, "coat"), "coat" + k + "_man.png", [n](Canvas& c) { shirt(c, n); },
            "_coat" + k + "_man.png", kShirts[n - 1].trim);
        items.emplace_back(
            slotOf(kGroomSlots, "tie"), "tie" + k + "_man.png", [n](Canvas& c) { tie(c, n); },
            "_tie" + k + "_man.png", variant(n));
        // A jacket is two pictures, since the body has to come between them. They differ in name
        // by one underscore: waitao3_man.png is the front, waitao_3_man.png the back.
        items.push_back(WardrobeItem(
                            slotOf(kGroomSlots, "waitao"), "waitao" + k + "_man.png",
                            [n](Canvas& c) { jacketFront(c, n); }, "_waitao" + k + "_man.png",
                            kJackets[n - 1].trim)
                            .withBack("waitao_" + k + "_man.png", [n](Canvas& c) { jacketBack(c, n); }));
        items.emplace_back(
            slotOf(kGroomSlots, "pants"), "pants" + k + "_man.png", [n](Canvas& c) { trousers(c, n); },
            "_pants" + k + "_man.png", variant(n + 4));
        items.emplace_back(
            slotOf(kGroomSlots, "shoes"), "shoes" + k + "_man.png", [n](Canvas& c) { shoes(c, n); },
            "_shoes" + k + "_man.png", variant(n + 7));
    }
    const Point hand = BodyArt::armPoint(kBody, -1, 1);
    for (int n = 1; n <= 7; ++n) {
        const std::string k = std::to_string(n);
        items.push_back(WardrobeItem(
                            slotOf(kGroomSlots, "shouchi"), "shouchi" + k + "_man.png",
                            [n, hand](Canvas& c) { Props::groom(c, n, hand, kBody.skin); },
                            "_shouchi" + k + "_man.png", variant(n + 9))
                            .withIconDrawing([n, hand](Canvas& c) { Props::groomThing(c, n, hand); }));
    }
    return items;
}

// The start picture holds the whole figure rather than one slot, so it is queued as a plain
// picture of 270 by 620, apart from the wardrobe items.
void planGroomWardrobe(WorkQueue& jobs) {
    addPictures(jobs, {{"man_start.png", {270, 620}, startGroom}});
    Wardrobe::add(jobs, kHeight, groomWardrobe());
}

}  // namespace

ARTGEN_JOBS("wardrobe_groom", planGroomWardrobe);

}  // namespace artgen::characters
