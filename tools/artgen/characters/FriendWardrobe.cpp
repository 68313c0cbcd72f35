// The bridesmaid's wardrobe: tops, trousers and dresses for church, the
// seaside and shopping, with shoes, bags and something to hold in her hand.
// Church things are dressy, seaside things bright and light, shopping things
// casual, so the player can tell which fits her wish.
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "Registry.h"
#include "characters/BodyArt.h"
#include "characters/DressArt.h"
#include "characters/Props.h"
#include "characters/Wardrobe.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
// Factor for x offsets from kX: -1 puts a part left of the centre in the picture, 1 right of it,
// so paired parts share one set of numbers.
constexpr double kSides[] = {-1.0, 1.0};
constexpr double kHeight = friend_::kFigure.height;
// Defined before kX because kX reads it; within one file, namespace-scope variables are
// initialised in the order they are written.
const Body& kBody = BodyArt::bridesmaid();
const double kX = kBody.centre();

// --- tops ---

struct TopStyle {
    Color colour;
    Color trim;
    Pattern pattern;
    // Handed to decorate as the pattern's spacing. At 0 top() skips decorate, so the Pattern named
    // in such a row has no effect.
    double spacing;
    double sleeve;  // 0 none, up to 1 full length
    enum Detail { Hood, Denim, Buttons, Collar, Sailor, Star } detail;
};

// Row n - 1 is top n. friendWardrobe asks for 1 to 8 and top() does no range check, so the table
// needs eight rows; colour also goes to the wardrobe item.
const TopStyle kTops[] = {
    {kPink, kWhite, Pattern::Dots, 0, 0.95, TopStyle::Hood},
    {Color::hex(0x8fb4e0), Color::hex(0xf0c060), Pattern::Stripes, 0, 0.95, TopStyle::Denim},
    {kLilac, kWhite, Pattern::Dots, 20, 0.9, TopStyle::Buttons},
    {kCoral, kWhite, Pattern::Stripes, 26, 0.95, TopStyle::Buttons},
    {kMint, kPink, Pattern::Flowers, 34, 0.3, TopStyle::Collar},
    {kWhite, kBlue, Pattern::Dots, 0, 0.3, TopStyle::Sailor},
    {kLemon, kCoral, Pattern::Stripes, 22, 0, TopStyle::Star},
    {kSky, kLemon, Pattern::Dots, 0, 0.3, TopStyle::Star},
};

// Builds the garment back to front: hood, sleeves, body, then the details that lie on the cloth. n
// counts from 1.
void top(Canvas& c, int n) {
    const TopStyle& t = kTops[n - 1];
    if (t.detail == TopStyle::Hood) {
        // Centred 8 above the shoulder line with a vertical radius of 26, the hood reaches 34
        // above it. The torso starts 4 above the line and is painted later, so the hood's upper 30
        // units stay visible.
        c.ellipse(kX, kBody.shoulderY - 8, 62, 26);
        c.paint(t.colour.darker(0.08), 3);
    }
    for (double s : kSides) {
        // Sleeves come before the torso, so the body of the top lies over them where they meet.
        // Top 7 has length 0 and leaves the arms bare.
        if (t.sleeve > 0) BodyArt::sleeve(c, kBody, s, t.sleeve, t.colour, 32);
    }
    // Lays down one path that fill, decorate, shade and outline then share, so no other shape may
    // come between them. The outline comes last, over the pattern's cut edges.
    BodyArt::torso(c, kBody, kBody.shoulderY - 4, kBody.hipY + 14, 6);
    c.fill(t.colour);
    if (t.spacing > 0) c.decorate(t.pattern, t.trim.withAlpha(0.6), t.spacing);
    c.shade(0.1);
    c.outline(t.colour, 3.5);
    switch (t.detail) {
        case TopStyle::Hood:
            c.roundedRect(kX - 40, kBody.waistY + 10, 80, 40, 12);
            c.paint(t.colour.darker(0.06), 2.5);
            for (double s : kSides)
                c.line({{kX + s * 12, kBody.shoulderY + 6}, {kX + s * 14, kBody.shoulderY + 60}}, kWhite, 4);
            break;
        case TopStyle::Denim:
            c.line({{kX, kBody.shoulderY + 4}, {kX, kBody.hipY + 14}}, t.colour.darker(0.3), 3);
            for (double s : kSides) {
                c.roundedRect(kX + s * 34 - 16, kBody.chestY - 10, 32, 26, 5);
                c.paint(t.colour.darker(0.05), 2);
                c.polygon({{kX, kBody.shoulderY + 2},
                           {kX + s * 30, kBody.shoulderY - 4},
                           {kX + s * 16, kBody.shoulderY + 34}});
                c.paint(t.colour.lighter(0.2), 2.5);
            }
            for (int i = 0; i < 4; ++i) Ornaments::pearl(c, kX + 8, kBody.chestY + i * 36, 4, t.trim);
            break;
        case TopStyle::Buttons:
            for (int i = 0; i < 4; ++i) Ornaments::pearl(c, kX, kBody.shoulderY + 20 + i * 40, 5, t.trim);
            break;
        case TopStyle::Collar:
            for (double s : kSides) {
                c.polygon({{kX, kBody.shoulderY + 10},
                           {kX + s * 36, kBody.shoulderY - 6},
                           {kX + s * 26, kBody.shoulderY + 30}});
                c.paint(kWhite, 2.5);
            }
            break;
        case TopStyle::Sailor:
            // A triangle 112 wide at the shoulders, running to a point 20 below the chest line;
            // the bow drawn last at chestY + 12 sits over its tip.
            c.polygon(
                {{kX - 56, kBody.shoulderY - 2}, {kX + 56, kBody.shoulderY - 2}, {kX, kBody.chestY + 20}});
            c.paint(t.trim, 3);
            c.line({{kX - 48, kBody.shoulderY + 8}, {kX + 48, kBody.shoulderY + 8}}, kWhite, 3);
            Ornaments::bow(c, kX, kBody.chestY + 12, 22, Color::hex(0xe84860));
            break;
        case TopStyle::Star:
            Ornaments::star(c, kX, kBody.chestY + 30, 34, t.trim);
            break;
    }
}

// --- trousers ---

struct PantsStyle {
    Color colour;
    Color trim;
    Pattern pattern;
    double spacing;
    double hem;       // y of the trouser ends
    // Applies to the outer side of a leg; the inner side uses 0.8 of it. Pants 1 with 30 get 30 +
    // 24 = 54 units of hem per leg.
    double legWidth;  // half width at the hem
};

const PantsStyle kPants[] = {
    {Color::hex(0x6f9ad8), kLemon, Pattern::Dots, 0, 905, 30},
    {kPink, kWhite, Pattern::Dots, 0, 905, 20},
    {kLilac, kPurple, Pattern::Checks, 24, 905, 34},
    {kCream, kGold, Pattern::Dots, 0, 905, 36},
    {kBlue, kWhite, Pattern::Dots, 0, 610, 44},
    {kPink, kWhite, Pattern::Flowers, 30, 620, 46},
    {kLemon, kCoral, Pattern::Dots, 0, 770, 32},
    {kSky, kWhite, Pattern::Stripes, 22, 620, 46},
};

// Traces both legs as one closed outline, clockwise on screen: waist, right hip, right leg,
// crotch, left leg, left hip. A single shape lets pattern and shading run across both legs without
// a seam.
void pants(Canvas& c, int n) {
    const PantsStyle& p = kPants[n - 1];
    const double waist = kBody.waistY - 6;
    std::vector<Point> shape = {{kX - 54, waist}, {kX + 54, waist}, {kX + 72, kBody.hipY}};
    // Right leg first, unlike kSides, because the outline has just come down the right hip. Each
    // leg lists its points in walking order, outer to inner and then inner to outer; swapping them
    // would make the polygon cross itself.
    for (double s : {1.0, -1.0}) {
        const double legX = kX + s * kBody.footSpacing;
        if (s > 0) {
            shape.push_back({legX + p.legWidth, p.hem});
            shape.push_back({legX - p.legWidth * 0.8, p.hem});
            shape.push_back({kX + 3, kBody.hipY + 50});
        } else {
            shape.push_back({kX - 3, kBody.hipY + 50});
            shape.push_back({legX + p.legWidth * 0.8, p.hem});
            shape.push_back({legX - p.legWidth, p.hem});
        }
    }
    shape.push_back({kX - 72, kBody.hipY});
    c.polygon(shape);
    c.fill(p.colour);
    if (p.spacing > 0) c.decorate(p.pattern, p.trim.withAlpha(0.55), p.spacing);
    c.shade(0.12);
    c.outline(p.colour, 3.5);
    c.roundedRect(kX - 56, waist - 4, 112, 18, 6);
    c.paint(p.colour.darker(0.12), 2.5);
    if (n == 1) {  // jeans stitching and pockets
        for (double s : kSides)
            c.curve({{kX + s * 30, waist + 16}, {kX + s * 44, waist + 44}, {kX + s * 62, waist + 44}}, p.trim,
                    2.5);
    }
}

// --- dresses ---

using Skirt = DressStyle::Skirt;
using Neck = DressStyle::Neck;
using Deco = DressStyle::Deco;
const DressStyle kDresses[] = {
    {Color::hex(0xffc8d8), kRose, Skirt::ALine, Neck::Sweetheart, Pattern::Dots, 0, Deco::Bow, 860},
    {kLilac, kPurple, Skirt::Ball, Neck::Puff, Pattern::Lace, 28, Deco::Pearls, 860},
    {kSky, kBlue, Skirt::Tiered, Neck::Straight, Pattern::Dots, 24, Deco::Bow, 800},
    {kPeach, kCoral, Skirt::ALine, Neck::Halter, Pattern::Flowers, 34, Deco::Roses, 840},
    {kWhite, kPink, Skirt::Ball, Neck::Puff, Pattern::Dots, 22, Deco::Roses, 780},
    {kMint, kLeaf, Skirt::Mermaid, Neck::Sweetheart, Pattern::Lace, 26, Deco::Pearls, 860},
    {kLemon, kCoral, Skirt::Tutu, Neck::Halter, Pattern::Flowers, 30, Deco::None, 690},
    {Color::hex(0x9ccaf0), kWhite, Skirt::Tutu, Neck::Straight, Pattern::Stripes, 24, Deco::Bow, 700},
};

// --- shoes ---

void shoes(Canvas& c, int n) {
    // One colour per n, 1 to 8, while the switch groups the numbers into kinds. For sandals, 7,
    // the colour goes to the strap, and the sole stays kBrown.
    const Color colours[] = {kPink, kWhite, kBlue, kRose, kBrown, kChocolate, kLemon, kCoral};
    const Color k = colours[n - 1];
    for (double s : kSides) {
        const double x = kX + s * kBody.footSpacing, y = kBody.ankleY + 20;
        switch (n) {
            case 1:
            case 2:  // Mary Janes with a strap
                c.smoothShape(
                    {{x - 26, y + 4}, {x - 18, y - 12}, {x + 18, y - 12}, {x + 26, y + 4}, {x, y + 16}},
                    0.45);
                c.paint(k, 3);
                c.line({{x - 20, y - 8}, {x + 20, y - 8}}, k.darker(0.3), 4);
                if (n == 2) Ornaments::bow(c, x, y - 4, 12, kPink);
                break;
            case 3:
            case 4:  // sneakers
                c.smoothShape(
                    {{x - 28, y + 8}, {x - 24, y - 14}, {x + 10, y - 18}, {x + 28, y - 2}, {x + 28, y + 10}},
                    0.4);
                c.paint(k, 3);
                c.roundedRect(x - 30, y + 4, 60, 10, 5);
                c.paint(kWhite, 2.5);
                c.line({{x - 10, y - 12}, {x + 8, y - 12}}, kWhite, 3);
                c.line({{x - 10, y - 4}, {x + 8, y - 4}}, kWhite, 3);
                break;
            case 5:
            case 6:  // boots
                // The shaft runs from y - 70 to y + 6 and the foot from y - 6, so painting the
                // foot second hides the shaft's lower edge; the cuff then covers the top.
                c.roundedRect(x - 22, y - 70, 44, 76, 12);
                c.paint(k, 3);
                c.smoothShape({{x - 26, y + 10}, {x - 22, y - 6}, {x + 24, y - 6}, {x + 30, y + 10}}, 0.4);
                c.paint(k, 3);
                c.roundedRect(x - 24, y - 74, 48, 14, 6);
                c.paint(n == 5 ? kCream : kPink, 2.5);
                break;
            case 7:  // sandals
                c.ellipse(x, y + 8, 26, 10);
                c.paint(kBrown, 2.5);
                c.line({{x - 18, y - 4}, {x + 18, y - 4}}, k, 6);
                Ornaments::flower(c, x, y - 4, 10, kRose);
                break;
            default:  // flip-flops
                c.ellipse(x, y + 8, 26, 10);
                c.paint(k, 2.5);
                c.line({{x - 18, y + 4}, {x, y - 10}, {x + 18, y + 4}}, kSky.darker(0.2), 5);
                break;
        }
    }
}

// --- bags over her left shoulder ---

void bag(Canvas& c, int n) {
    const Point shoulder{kBody.side(kX - kBody.shoulderHalf + 8, 1), kBody.shoulderY + 30};
    const Point at{kBody.centre() + kBody.hipHalf + 36, kBody.hipY + 40};
    const Color colours[] = {kPink, kWhite, kLilac, kRose, kBlue, kLemon, kBrown, Color::hex(0xe8c890),
                             kSky,  kPeach};
    const Color k = colours[n - 1];
    // The strap goes first so the bag lies over it: it ends at at.y - 30, inside the totes, whose
    // top is at at.y - 36.
    c.curve({shoulder, {at.x + 14, (shoulder.y + at.y) / 2}, {at.x + 4, at.y - 30}}, k.darker(0.3), 5);
    switch (n) {
        case 1:
        case 2:
        case 3:  // small evening purses
            c.roundedRect(at.x - 34, at.y - 26, 68, 50, 16);
            c.fill(k);
            if (n == 1) c.decorate(Pattern::Checks, k.darker(0.1), 12);
            c.outline(k, 3);
            if (n == 2) {
                for (int i = 0; i < 5; ++i) Ornaments::pearl(c, at.x - 24 + i * 12, at.y - 26, 5);
            } else {
                Ornaments::bow(c, at.x, at.y - 10, 16, n == 1 ? kRose : kPurple);
            }
            break;
        case 4:
        case 5:
        case 6:
        case 7:  // totes and satchels for shopping
            c.roundedRect(at.x - 40, at.y - 36, 80, 76, 10);
            c.fill(k);
            if (n == 5) c.decorate(Pattern::Stripes, kWhite.withAlpha(0.6), 16);
            c.outline(k, 3);
            if (n == 4) Ornaments::heart(c, at.x, at.y + 2, 34, kWhite);
            if (n == 6) Ornaments::star(c, at.x, at.y + 2, 18, kCoral);
            if (n == 7) {
                // The flap repeats the bag's corner and width but is 30 high instead of 76, so its
                // lower edge falls at at.y - 6, with the clasp centred 2 above it.
                c.roundedRect(at.x - 40, at.y - 36, 80, 30, 10);
                c.paint(k.darker(0.15), 3);
                Ornaments::pearl(c, at.x, at.y - 8, 6, kGold);
            }
            break;
        default:  // beach baskets
            c.smoothShape({{at.x - 44, at.y - 30},
                           {at.x + 44, at.y - 30},
                           {at.x + 36, at.y + 40},
                           {at.x - 36, at.y + 40}},
                          0.3);
            c.fill(k);
            // Basket 8 gets checks, 9 and 10 stripes, in a darker shade of their own colour; the
            // flower is kRose on 9 and kLeaf on the other two.
            c.decorate(n == 8 ? Pattern::Checks : Pattern::Stripes, k.darker(0.15), 12);
            c.outline(k, 3);
            Ornaments::flower(c, at.x + 20, at.y - 24, 16, n == 9 ? kRose : kLeaf);
            break;
    }
}

// Gathers 52 items: four kinds for n 1 to 8 and two kinds for 1 to 10. File names are built from
// n, so the loop bounds decide which pictures are asked for.
WardrobeItems friendWardrobe() {
    WardrobeItems items;
    for (int n = 1; n <= 8; ++n) {
        const std::string k = std::to_string(n);
        // The drawing functions travel with the returned items and outlive this loop, so n is
        // captured by value; a reference would dangle.
        items.emplace_back(
            slotOf(kFriendSlots, "coat"), "coat" + k + "_friend.png", [n](Canvas& c) { top(c, n); },
            "_coat" + k + "_friend.png", kTops[n - 1].colour);
        items.emplace_back(
            slotOf(kFriendSlots, "pants"), "pants" + k + "_friend.png", [n](Canvas& c) { pants(c, n); },
            "_pants" + k + "_friend.png", kPants[n - 1].colour);
        items.emplace_back(
            slotOf(kFriendSlots, "dress"), "dress" + k + "_friend.png",
            [n](Canvas& c) { DressArt::front(c, kBody, kDresses[n - 1]); }, "_dress" + k + "_friend.png",
            kDresses[n - 1].trim);
        // Each kind adds its own offset before calling variant, so shoes 1, bag 1 and held thing 1
        // ask for variants 3, 7 and 2.
        items.emplace_back(
            slotOf(kFriendSlots, "shoes"), "shoes" + k + "_friend.png", [n](Canvas& c) { shoes(c, n); },
            "_shoes" + k + "_friend.png", variant(n + 2));
    }
    // Worked out once and captured by value by both drawings of a held thing, so the two place it
    // from the same point.
    const Point hand = BodyArt::armPoint(kBody, -1, 1);
    for (int n = 1; n <= 10; ++n) {
        const std::string k = std::to_string(n);
        items.emplace_back(
            slotOf(kFriendSlots, "bag"), "bag" + k + "_friend.png", [n](Canvas& c) { bag(c, n); },
            "_bag" + k + "_friend.png", variant(n + 6));
        // The main picture's drawing receives the skin colour; the icon has its own drawing, which
        // takes no skin. withIconDrawing is chained on the temporary, so the item enters the list
        // complete.
        items.push_back(WardrobeItem(
                            slotOf(kFriendSlots, "shouchi"), "shouchi" + k + "_friend.png",
                            [n, hand](Canvas& c) { Props::bridesmaid(c, n, hand, kBody.skin); },
                            "_shouchi" + k + "_friend.png", variant(n + 1))
                            .withIconDrawing([n, hand](Canvas& c) { Props::bridesmaidThing(c, n, hand); }));
    }
    return items;
}

}  // namespace

ARTGEN_JOBS("wardrobe_friend", [](WorkQueue& jobs) { Wardrobe::add(jobs, kHeight, friendWardrobe()); });

}  // namespace artgen::characters
