/*
 * Draws a dress on a Body's measurements as two separate layers, one in front of the figure and
 * one behind it. Both get their outline from skirtShape and their hem ruffle from hemScallops, so
 * a change to either moves front and train together. The front is painted back to front: skirt,
 * bodice, then the sash over the seam between them. Coordinates follow the canvas, where y grows
 * downward, so a larger hem value means a longer dress. Nothing is kept between calls; the style
 * and the body decide the whole result.
 */
#include "characters/DressArt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "characters/BodyArt.h"
#include "draw/Ornaments.h"

namespace artgen::characters {
namespace {

using namespace palette;
using Skirt = DressStyle::Skirt;
using Neck = DressStyle::Neck;
using Deco = DressStyle::Deco;
constexpr double kSides[] = {-1.0, 1.0};

// The skirt's outline from the waist down; narrow near the hands so they stay in sight.
std::vector<Point> skirtShape(const Body& kBody, const DressStyle& d, double widen, double lengthen) {
    // Returns a closed loop: down the right side, through a centre point slightly below the hem,
    // then up the left side. A negative widen or lengthen gives a smaller skirt, as the tutu's
    // upper layer uses.
    const Skirt skirt = d.skirt;
    const double kX = kBody.centre();
    const double w = kBody.waistY - 6;
    // The outlines are laid out for a floor-length hem and squeezed to the style's length.
    const double hem = 930 + lengthen;
    // Vertical squeeze, 1 for a hem at 930. With w = 440 and d.hem = 685, k is 245 / 490 = 0.5.
    const double k = (d.hem - w) / (930 - w);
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
            half = {{50, w}, {130, 620}, {170, 800}, {160, hem}};
            break;
    }
    std::vector<Point> right, left;
    for (auto [hw, y] : half) {
        // Tested on the layout y, before the squeeze below, so which points get widened does not
        // depend on the dress length.
        const double extra = y > 520 ? widen : 0;
        y = w + (y - w) * k;
        // Width shrinks more gently than length and never grows past the layout. At k = 0.5 the
        // factor is 0.7, so a half width of 195 becomes 50 + 145 * 0.7 = 151.5.
        hw = 50 + (hw - 50) * std::min(1.0, 0.4 + 0.6 * k);
        right.push_back({kX + hw + extra, y});
        // Inserting at the front keeps the left side ordered from hem to waist, which lets the
        // outline continue without crossing itself.
        left.insert(left.begin(), {kX - hw - extra, y});
    }
    std::vector<Point> shape = right;
    shape.push_back({kX, w + (hem + 6 - w) * k});
    shape.insert(shape.end(), left.begin(), left.end());
    return shape;
}

void hemScallops(Canvas& c, const Body& kBody, const DressStyle& d, const Color& k, double lengthen = 0) {
    const Skirt skirt = d.skirt;
    const double kX = kBody.centre();
    const double hem = d.hem + lengthen;
    // Repeats skirtShape's width squeeze, so its 0.4 and 0.6 must change together with those
    // there. The row's width ignores lengthen, which just moves it down.
    const double f = std::min(1.0, 0.4 + 0.6 * (d.hem - kBody.waistY) / (930 - 445.0));
    const double half = 50 + ((skirt == Skirt::Tutu ? 140 : (skirt == Skirt::ALine ? 155 : 172)) - 50) * f;
    // A full-length A-line has half = 155, so centres run from kX - 143 in steps of 24, giving 12
    // scallops.
    for (double x = kX - half + 12; x <= kX + half - 12; x += 24) {
        c.ellipse(x, hem - 4, 13, 9);
        c.fill(k.lighter(0.5));
        c.outline(k, 2);
    }
}

void skirt(Canvas& c, const Body& kBody, const DressStyle& d) {
    const double kX = kBody.centre();
    c.smoothShape(skirtShape(kBody, d, 0, 0), 0.4);
    c.fill(d.colour);
    if (d.patternSpacing > 0) c.decorate(d.pattern, d.trim.withAlpha(0.45), d.patternSpacing);
    c.shade(0.12);
    c.outline(d.colour, 3.5);
    // Soft folds.
    for (double s : {-0.5, 0.0, 0.5}) {
        c.curve({{kX + s * 40, kBody.waistY + 40}, {kX + s * 90, d.hem - 30}},
                d.colour.darker(0.12).withAlpha(0.6), 3);
    }
    if (d.skirt == Skirt::Tiered) {
        for (double t : {0.36, 0.69}) {
            const double y = kBody.waistY + (d.hem - kBody.waistY) * t;
            // Row width grows with depth, rescaled to the dress length; d.hem must differ from the
            // waist. With a waist at 445 and a hem at 930, the rows lie near y = 620 and 780 with
            // half widths of about 110 and 163.
            const double half = 90 + (y - 560) * 0.33 * (930 - 445.0) / (d.hem - kBody.waistY);
            for (double x = kX - half + 14; x <= kX + half - 14; x += 22) {
                c.ellipse(x, y, 12, 8);
                c.fill(d.colour.lighter(0.4));
                c.outline(d.trim, 2);
            }
        }
    }
    if (d.skirt == Skirt::Tutu) {
        // A translucent second layer, 14 narrower on each side and shorter, painted over the
        // finished skirt so that the lower one shows around it.
        c.smoothShape(skirtShape(kBody, d, -14, -24), 0.4);
        c.fill(d.colour.lighter(0.3).withAlpha(0.7), false);
        c.outline(d.colour, 2);
    }
    hemScallops(c, kBody, d, d.trim);
}

void bodice(Canvas& c, const Body& kBody, const DressStyle& d) {
    const double kX = kBody.centre();
    const double top = kBody.chestY - 34;
    // Straps, sleeves and cups come before the torso, which then covers their lower parts.
    if (d.neck == Neck::Halter) {
        c.polygon({{kX - 30, top + 4},
                   {kX - 10, kBody.shoulderY - 10},
                   {kX + 10, kBody.shoulderY - 10},
                   {kX + 30, top + 4}});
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
    // Starting the torso lower leaves the upper curves of the cups, centred at top + 8, standing
    // above its edge.
    const double bodiceTop = d.neck == Neck::Sweetheart ? top + 10 : top;
    // Reaches 8 below the waist while the skirt starts 6 above it; the sash hides this overlap.
    BodyArt::torso(c, kBody, bodiceTop, kBody.waistY + 8, 4);
    c.fill(d.colour);
    if (d.patternSpacing > 0) c.decorate(d.pattern, d.trim.withAlpha(0.35), d.patternSpacing * 0.8);
    c.outline(d.colour, 3.5);
    if (d.neck == Neck::Straight) {
        c.roundedRect(kX - kBody.chestHalf - 6, top - 6, 2 * kBody.chestHalf + 12, 14, 7);
        c.paint(d.trim.lighter(0.3), 2.5);
    }
}

void sash(Canvas& c, const Body& kBody, const DressStyle& d) {
    const double kX = kBody.centre();
    c.roundedRect(kX - 54, kBody.waistY - 12, 108, 24, 10);
    c.paint(d.trim, 3);
    switch (d.deco) {
        case Deco::Bow:
            Ornaments::bow(c, kX, kBody.waistY, 34, d.trim);
            break;
        case Deco::Roses:
            for (double dx : {-30.0, 0.0, 30.0})
                Ornaments::rose(c, kX + dx, kBody.waistY - (dx == 0 ? 4 : 0), 16, d.trim.lighter(0.2));
            break;
        case Deco::Pearls:
            // Nine pearls 11 apart run from kX - 44 to kX + 44, centred on the waist.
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

}  // namespace

void DressArt::front(Canvas& c, const Body& body, const DressStyle& d) {
    const double x = body.centre();
    skirt(c, body, d);
    bodice(c, body, d);
    sash(c, body, d);
    if (d.deco == Deco::Sparkles) {
        for (int i = 0; i < 10; ++i) {
            // Fixed multipliers scatter the sparkles identically on each run. For a hem at 930, i
            // = 5 gives x - 85 and y = 825. The max keeps the divisor positive for hems of 600 or
            // less, where all ten share y = 560.
            Ornaments::sparkle(c, x - 140 + (i * 67) % 280,
                               560 + (i * 53) % std::max(1, static_cast<int>(d.hem - 600)), 9);
        }
    }
}

// Behind the body: a longer, wider train, and a big bow at the back for the bow dresses.
void DressArt::back(Canvas& c, const Body& body, const DressStyle& d) {
    const double x = body.centre();
    c.smoothShape(skirtShape(body, d, 16, 14), 0.4);
    c.fill(d.colour.darker(0.08));
    c.decorate(Pattern::Lace, d.trim.withAlpha(0.35), 28);
    c.outline(d.colour, 3.5);
    // Passes the train's own lengthen of 14, so the ruffle moves down with the longer hem.
    hemScallops(c, body, d, d.trim.darker(0.1), 14);
    if (d.deco == Deco::Bow) {
        for (double s : kSides) {
            c.smoothShape({{x, body.waistY},
                           {x + s * 100, body.waistY - 50},
                           {x + s * 140, body.waistY + 10},
                           {x + s * 90, body.waistY + 50}});
            c.paint(d.trim, 3);
        }
    }
}

}  // namespace artgen::characters
