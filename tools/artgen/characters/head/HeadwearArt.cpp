/*
 * Picks one of ten pieces by number and draws it on top of the head. Pieces that go round the head
 * take their positions from one arc, crownAt, so a band and its ornaments line up when they use
 * the same range and lift. The others sit at fixed points. Bands and bases are painted before the
 * ornaments that rest on them.
 */
#include "characters/head/HeadwearArt.h"

#include <cmath>
#include <vector>

#include "characters/head/HeadPoints.h"
#include "characters/head/JewelleryArt.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
using namespace headpoints;

// Walks half an ellipse from left to right: t = 0 is (-185, -215), 0.5 is (0, -285) and 1 is (185,
// -215). The lift is scaled by the sine, so it raises the middle in full and leaves the ends where
// they are.
Point crownAt(double t, double lift = 0) {
    const double a = kPi * (1 - t);
    return {185 * std::cos(a), -215 - (70 + lift) * std::sin(a)};
}

// Thirteen points from t = 0.08 to 0.92 stop the band just short of the arc's ends. The darker
// curve underneath is 3 wider, which leaves a rim of 1.5 on each side.
void band(Canvas& c, const Color& k, double width, double lift = 0) {
    std::vector<Point> points;
    for (int i = 0; i <= 12; ++i) points.push_back(crownAt(0.08 + 0.84 * i / 12.0, lift));
    c.curve(points, k.darker(0.35), width + 3);
    c.curve(points, k, width);
}

}  // namespace

void HeadwearArt::headwear(Canvas& c, int n) {
    const Color k = JewelleryArt::colour(n);
    // Wraps any number into 0-9, so 1 and 11 pick the same piece and 0 picks the last.
    switch (((n - 1) % 10 + 10) % 10) {
        case 0: {  // silver tiara with gems
            std::vector<Point> top;
            for (int i = 0; i <= 8; ++i) {
                const Point p = crownAt(0.2 + 0.6 * i / 8.0);
                // Odd points rise 18 above the arc and even ones 46, which makes the zigzag. The
                // middle one gets 24 more and peaks at y = -355.
                top.push_back({p.x, p.y - (i % 2 ? 18 : 46) - (i == 4 ? 24 : 0)});
            }
            std::vector<Point> shape = top;
            // The base is added from right to left so that the polygon closes round the tiara; in
            // the other direction its edges would cross.
            for (int i = 8; i >= 0; --i) shape.push_back(crownAt(0.2 + 0.6 * i / 8.0));
            c.polygon(shape);
            c.paint(Color::hex(0xe4e8f4), 3);
            // Steps of two put the gems under the five peaks and skip the dips.
            for (int i = 0; i <= 8; i += 2) {
                const Point p = crownAt(0.2 + 0.6 * i / 8.0);
                Ornaments::gem(c, p.x, p.y - 20, i == 4 ? 16 : 10, i == 4 ? kSky : kPink);
            }
            break;
        }
        case 1:  // flower crown
            band(c, kLeaf, 8, 10);
            for (int i = 0; i <= 8; ++i) {
                // Uses the band's range and its lift of 10, which keeps the flowers centred on it.
                const Point p = crownAt(0.08 + 0.84 * i / 8.0, 10);
                Ornaments::flower(c, p.x, p.y, 24, i % 3 == 0 ? kPink : (i % 3 == 1 ? kLemon : kLilac));
            }
            break;
        case 2: {  // little gold crown
            const double y = -290;
            c.polygon({{-80, y + 40},
                       {-90, y - 50},
                       {-45, y - 10},
                       {0, y - 70},
                       {45, y - 10},
                       {90, y - 50},
                       {80, y + 40}});
            c.paint(kGold, 4);
            // These offsets repeat the three peaks of the polygon above, so change them together.
            for (double x : {-90.0, 0.0, 90.0}) Ornaments::pearl(c, x, x == 0 ? y - 70 : y - 50, 9);
            Ornaments::gem(c, 0, y + 12, 14, kRose);
            break;
        }
        case 3:
            Ornaments::bow(c, 120, -250, 78, kRose);
            break;
        case 4:  // pink and white pearls on a lilac band: white alone vanished on fair hair
            band(c, kLilac, 12);
            // The same thirteen positions that band uses, so the pearls sit right on the lilac
            // strip.
            for (int i = 0; i <= 12; ++i) {
                const Point p = crownAt(0.08 + 0.84 * i / 12.0);
                Ornaments::pearl(c, p.x, p.y, 17, i % 2 ? kPink : kWhite);
            }
            break;
        case 5:
            Ornaments::flower(c, 130, -230, 52, kBlue, 6);
            Ornaments::leaf(c, 150, -200, 50, 0.6, kLeaf);
            Ornaments::leaf(c, 100, -200, 44, 2.4, kLeaf);
            break;
        case 6:  // a tiny hat with a feather
            c.ellipse(110, -262, 86, 22);
            c.paint(kMint, 3);
            c.roundedRect(62, -330, 96, 70, 22);
            c.paint(kMint, 3);
            c.curve({{150, -320}, {195, -370}, {215, -330}}, kPurple, 10);
            Ornaments::bow(c, 110, -282, 26, kPurple);
            break;
        case 7:
            band(c, kGold, 6);
            for (int i = 0; i <= 6; ++i) {
                // A narrower range than the band's keeps the stars off its tips, and i = 3 falls
                // at the top centre, where the large one goes.
                const Point p = crownAt(0.15 + 0.7 * i / 6.0);
                Ornaments::star(c, p.x, p.y - 14, i == 3 ? 30 : 20, kGold.lighter(0.2));
            }
            break;
        case 8:
            Ornaments::butterfly(c, -120, -250, 52, kLilac);
            Ornaments::butterfly(c, 125, -240, 40, kSky);
            Ornaments::butterfly(c, 40, -300, 30, kPink);
            break;
        case 9:
            band(c, kRose, 7);
            for (int i = 0; i <= 4; ++i) {
                const Point p = crownAt(0.2 + 0.6 * i / 4.0);
                Ornaments::heart(c, p.x, p.y - 18, i == 2 ? 52 : 36, i % 2 ? kPink : kRose);
            }
            break;
    }
    (void)k;
}

}  // namespace artgen::characters
