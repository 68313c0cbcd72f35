/*
 * Draws the dress-up figures and supplies the body lines that garments follow. A Body record holds
 * each adult figure's measurements; figure() turns it into bare limbs, neck and torso, and the
 * public drawing methods then add underclothes and, for the bridesmaid and groom, a head. Arms,
 * sleeves and armPoint share one arm calculation, so clothes bend where the body does. Later
 * strokes cover earlier ones, so the drawing order matters throughout. The little girl has no Body
 * and is laid out from her own frame constants.
 */
#include "characters/BodyArt.h"

#include <algorithm>
#include <vector>

#include "characters/CharacterGeometry.h"
#include "characters/head/EyeArt.h"
#include "characters/head/FaceArt.h"
#include "characters/head/HairArt.h"
#include "characters/head/MakeupArt.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
constexpr double kSides[] = {-1.0, 1.0};

// Values are matched to Body's fields by position, so a field inserted in the middle shifts
// everything after it. The neck and leg widths are left at their defaults here; the groom sets his
// own.
const Body kBride{400, {200, 170}, 0.5, 258, 332, 68,         390,       58, 445,
                  48,  505,        66,  700, 915, {112, 430}, {84, 522}, 30, kSkin};
// Apart from the skin, these are the bride's measurements.
const Body kBridesmaid{400, {200, 170}, 0.5, 258, 332, 68,         390,       58, 445,
                       48,  505,        66,  700, 915, {112, 430}, {84, 522}, 30, Color::hex(0xf3c9a6)};
// The groom's head sits low on a short, sturdy neck, and his legs are a man's, not a girl's.
const Body kGroom{400, {200, 194}, 0.48, 270, 335, 84,         400,       70, 510,
                  60,  545,        68,   760, 960, {104, 445}, {86, 560}, 32, Color::hex(0xfad7be),
                  36,  50};

// Each half of t is stretched to a full straight segment, and s picks the side by mirroring about
// the centre line. For the bride the shoulder is (138, 342) and the elbow (112, 430) at s = -1, so
// t = 0.25 gives (125, 386); at s = 1 it gives (275, 386). Values outside 0..1 are not clamped and
// run past the shoulder or hand.
Point along(const Body& b, double s, double t) {
    // The arm bends at the elbow: t 0..0.5 to the elbow, 0.5..1 to the hand.
    const Point shoulder{b.side(b.centre() - b.shoulderHalf + 6, s), b.shoulderY + 10};
    const Point elbow{b.side(b.elbow.x, s), b.elbow.y};
    const Point hand{b.side(b.hand.x, s), b.hand.y};
    if (t <= 0.5)
        return {shoulder.x + (elbow.x - shoulder.x) * t * 2, shoulder.y + (elbow.y - shoulder.y) * t * 2};
    return {elbow.x + (hand.x - elbow.x) * (t - 0.5) * 2, elbow.y + (hand.y - elbow.y) * (t - 0.5) * 2};
}

// A wider stroke in the outline colour goes underneath, leaving 7 / 2 = 3.5 showing on each side,
// the same as the outline given to hands and feet.
void limb(Canvas& c, const std::vector<Point>& points, const Color& k, double thickness) {
    c.curve(points, k.outline(), thickness + 7);
    c.curve(points, k, thickness);
}

void legs(Canvas& c, const Body& b) {
    for (double s : kSides) {
        const double x = b.centre() + s * (b.hipHalf * 0.45);
        limb(c,
             {{x, b.hipY - 20},
              {b.centre() + s * b.hipHalf * 0.42, b.kneeY},
              {b.centre() + s * b.footSpacing, b.ankleY}},
             b.skin, b.legThickness);
        // The bride's shoes are centred on this same point, so moving the feet means moving the
        // shoes too.
        c.ellipse(b.centre() + s * b.footSpacing, b.ankleY + 20, 22, 13);
        c.paint(b.skin, 3.5);
    }
}

void arms(Canvas& c, const Body& b) {
    for (double s : kSides) {
        // The stroke stops at 0.97 so that the hand, painted afterwards at 1, covers its end. The
        // bride's gloves are stroked only slightly wider than this, 26 against 25, so a thicker
        // arm would show around them.
        limb(c, {along(b, s, 0), along(b, s, 0.5), along(b, s, 0.97)}, b.skin, 25);
        const Point hand = along(b, s, 1);
        c.ellipse(hand.x, hand.y, 17, 19);
        c.paint(b.skin, 3.5);
    }
}

}  // namespace

void BodyArt::onFace(Canvas& c, const Body& b, const std::function<void(Canvas&)>& draw) {
    cairo_save(c.cr());
    // Translating before scaling keeps the face position in figure units. The bridesmaid's flower
    // at head point (130, -230) lands at (200 + 65, 170 - 115) = (265, 55). The save and restore
    // keep this change from reaching later drawing.
    cairo_translate(c.cr(), b.face.x, b.face.y);
    cairo_scale(c.cr(), b.headScale, b.headScale);
    draw(c);
    cairo_restore(c.cr());
}

void BodyArt::drawHead(Canvas& c, const Body& b, int eyes, int hairStyle, const Color& hair) {
    onFace(c, b, [&](Canvas& head) {
        FaceArt::face(head, b.skin);
        EyeArt::eyes(head, eyes);
        MakeupArt::naturalBrows(head);
        // A negative style matches neither test and leaves the head without hair.
        if (hairStyle > 0) HairArt::hairIn(head, hairStyle, hair);
        if (hairStyle == 0) HairArt::shortHair(head, hair);
    });
}

Point BodyArt::armPoint(const Body& b, double s, double t) { return along(b, s, t); }

const Body& BodyArt::bride() { return kBride; }
const Body& BodyArt::bridesmaid() { return kBridesmaid; }
const Body& BodyArt::groom() { return kGroom; }

// Only builds the outline; the caller must paint it before starting another path. topY must not
// lie below bottomY.
void BodyArt::torso(Canvas& c, const Body& b, double topY, double bottomY, double loose) {
    const double x = b.centre();
    // Half the body's width at y, interpolated between the neighbouring body lines. For the bride,
    // y = 361 is halfway from shoulder to chest, giving 68 - 10 / 2 = 63. Below the hips the width
    // stays constant, so longer garments hang straight.
    auto halfAt = [&](double y) {
        if (y <= b.shoulderY) return b.shoulderHalf;
        if (y <= b.chestY)
            return b.shoulderHalf +
                   (b.chestHalf - b.shoulderHalf) * (y - b.shoulderY) / (b.chestY - b.shoulderY);
        if (y <= b.waistY)
            return b.chestHalf + (b.waistHalf - b.chestHalf) * (y - b.chestY) / (b.waistY - b.chestY);
        if (y <= b.hipY)
            return b.waistHalf + (b.hipHalf - b.waistHalf) * (y - b.waistY) / (b.hipY - b.waistY);
        return b.hipHalf;
    };
    std::vector<Point> right, left;
    for (double y : {topY, b.chestY, b.waistY, b.hipY, bottomY}) {
        // Body lines outside the garment are dropped, which also keeps the points in order from
        // top to bottom. The groom's shorts start at 500, so the chest at 400 is skipped and the
        // points are 500, 510, 545 and 605.
        if (y < topY || y > bottomY) continue;
        right.push_back({x + halfAt(y) + loose, y});
        left.push_back({x - halfAt(y) - loose, y});
    }
    std::vector<Point> shape = right;
    shape.push_back({x + halfAt(bottomY) * 0.4 + loose, bottomY + 4});
    shape.push_back({x - halfAt(bottomY) * 0.4 - loose, bottomY + 4});
    // The left side is added from the bottom up so the outline continues round instead of crossing
    // itself.
    for (auto it = left.rbegin(); it != left.rend(); ++it) shape.push_back(*it);
    shape.push_back({x - halfAt(topY) * 0.3, topY - 6});
    shape.push_back({x + halfAt(topY) * 0.3, topY - 6});
    c.smoothShape(shape, 0.3);
}

void BodyArt::sleeve(Canvas& c, const Body& b, double s, double length, const Color& color,
                     double thickness) {
    std::vector<Point> points = {along(b, s, 0)};
    // At exactly 0.5 the end point is already the elbow, so it is added only for longer sleeves.
    // Shorter ones are a single straight piece.
    if (length > 0.5) points.push_back(along(b, s, 0.5));
    points.push_back(along(b, s, length));
    limb(c, points, color, thickness);
}

void BodyArt::figure(Canvas& c, const Body& b) {
    const double x = b.centre();
    // Legs and arms come before the torso, which covers their upper ends.
    legs(c, b);
    arms(c, b);
    // The neck first, so the shoulders hide its lower end.
    c.roundedRect(x - b.neckHalf, b.neckY, 2 * b.neckHalf, b.shoulderY - b.neckY + 24, 18);
    c.fill(b.skin);
    c.outline(b.skin, 3.5);
    // A soft torso with round shoulders.
    std::vector<Point> right = {{x + 28, b.shoulderY - 6},
                                {x + b.shoulderHalf - 12, b.shoulderY - 3},
                                {x + b.shoulderHalf + 2, b.shoulderY + 18},
                                {x + b.chestHalf + 2, b.chestY},
                                {x + b.waistHalf, b.waistY},
                                {x + b.hipHalf, b.hipY},
                                {x + b.hipHalf - 6, b.hipY + 16}};
    std::vector<Point> shape = right;
    // Mirrors each x about the centre line, in reverse order to close the loop: 256 becomes 400 -
    // 256 = 144.
    for (auto it = right.rbegin(); it != right.rend(); ++it) shape.push_back({2 * x - it->x, it->y});
    c.smoothShape(shape, 0.45);
    c.paint(b.skin, 3.5);
}

// No head is drawn here; startBride adds one afterwards through onFace.
void BodyArt::bride(Canvas& c) {
    const Body& b = kBride;
    figure(c, b);
    // A plain cream slip under the dresses.
    torso(c, b, b.chestY - 30, 650, 4);
    c.paint(kCream, 3);
    for (double s : kSides)
        c.line({{b.centre() + s * 36, b.chestY - 30}, {b.centre() + s * 44, b.shoulderY}}, kCream.outline(),
               3);
}

void BodyArt::bridesmaid(Canvas& c) {
    const Body& b = kBridesmaid;
    figure(c, b);
    // A white vest and pale shorts: she is dressed even without clothes on.
    torso(c, b, b.chestY - 28, b.hipY + 60, 3);
    c.paint(kWhite, 3);
    drawHead(c, b, 3, 3, Color::hex(0xb5533a));
    // This must follow drawHead, or the hair would cover the band.
    onFace(c, b, [](Canvas& head) {  // a headband
        head.curve({{-175, -150}, {-100, -255}, {0, -278}, {100, -255}, {175, -150}}, kMint.outline(), 26);
        head.curve({{-175, -150}, {-100, -255}, {0, -278}, {100, -255}, {175, -150}}, kMint, 20);
        Ornaments::flower(head, 130, -230, 34, kLemon);
    });
}

void BodyArt::littleGirl(Canvas& c) {
    const double w = kLittleGirl.width, h = kLittleGirl.height;
    // Subtracting from h turns a hair centre measured up from the bottom into a y measured down
    // from the top.
    const Point face{w / 2, h - kLittleHair.centre.y + kLittleFaceBelowHair};
    // A pink party dress and little arms below the big head.
    c.smoothShape({{w / 2 - 50, 250}, {w / 2 + 50, 250}, {w / 2 + 120, h - 8}, {w / 2 - 120, h - 8}}, 0.3);
    c.fill(kPink);
    // The dots go between fill and outline so that they cannot cover the edge.
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.7), 22);
    c.outline(kPink, 3.5);
    for (double s : kSides) {
        c.ellipse(w / 2 + s * 104, 330, 18, 20);
        c.paint(kSkin, 3);
    }
    Ornaments::bow(c, w / 2, 268, 26, kRose);
    cairo_save(c.cr());
    cairo_translate(c.cr(), face.x, face.y);
    cairo_scale(c.cr(), 0.5, 0.5);
    FaceArt::face(c, kSkin);
    EyeArt::eyes(c, 2);
    MakeupArt::naturalBrows(c);
    HairArt::hairIn(c, 3, Color::hex(0xf0c060));
    cairo_restore(c.cr());
}

void BodyArt::groom(Canvas& c) {
    const Body& b = kGroom;
    figure(c, b);
    // Sky-blue shorts and a white T-shirt: a boy's own clothes before the suit goes on.
    torso(c, b, b.waistY - 10, b.hipY + 60, 2);
    c.paint(kSky, 3);
    c.line({{b.centre(), b.hipY + 10}, {b.centre(), b.hipY + 60}}, kSky.outline(), 3);
    // Sleeves first, so the shirt's body covers their shoulder ends.
    for (double s : kSides) sleeve(c, b, s, 0.32, kWhite, 40);
    // The shirt reaches 530 and the shorts begin at 500, so it hides their waistband.
    torso(c, b, b.shoulderY, b.waistY + 20, 3);
    c.paint(kWhite, 3);
    drawHead(c, b, 1, 0, Color::hex(0x4a3428));
}

}  // namespace artgen::characters
