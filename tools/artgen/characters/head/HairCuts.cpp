/*
 * Builds each haircut from outlines in head space and paints them in two passes, back first and
 * fringe second, with the face cut out by the caller in between. A shape call leaves a path on the
 * canvas and fill colours it, so the two belong together. Within a pass, later shapes cover
 * earlier ones, which is how buns and tails end up tucked behind the skull cap. Both passes switch
 * on the same cut, so a new one needs a case in each.
 */
#include "characters/head/HairCuts.h"

#include <cmath>

#include "characters/head/HeadPoints.h"
#include "draw/Ornaments.h"

namespace artgen::characters {

using namespace palette;
using namespace headpoints;

// The top of the outline is fixed, with its peak at y = -292, and the arguments move just the
// lower sides. crown(60) has corners at (-190, 60) and (190, 60), and the last point at (0, 20)
// arches the bottom edge upwards. Keep bottom greater than -60, the height of the side points, or
// the sides fold back on themselves.
std::vector<Point> HairCuts::crown(double bottom, double width) {
    return {{-width, bottom}, {-width - 5, -60}, {-175, -190},     {-100, -272},    {0, -292},
            {100, -272},      {175, -190},       {width + 5, -60}, {width, bottom}, {0, bottom - 40}};
}

// The three calls share the path the caller has just set. The outline comes last so that the
// shading doesn't dull it.
void HairCuts::fill(Canvas& c, const Color& colour) {
    c.fill(colour);
    c.shade(0.15);
    c.outline(colour, 4);
}

// Each inner list is one curve, in a darker and partly transparent tone of the hair, so the
// strands suit any colour passed in. They go on after fill, which would otherwise cover them.
void HairCuts::strands(Canvas& c, const Color& colour, const std::vector<std::vector<Point>>& lines) {
    for (const auto& l : lines) c.curve(l, colour.darker(0.22).withAlpha(0.6), 3);
}

void HairCuts::back(Canvas& c, Cut cut, const Color& k) {
    switch (cut) {
        case Cut::LongStraight:
            // The outline spans the full width down to y = 450, and HairArt then clears the middle
            // below the face. The strands stay between 165 and 175 from the centre, outside that
            // cleared strip, which is about 150 wide on either side at the bottom.
            c.smoothShape({{-200, 430},
                           {-205, 100},
                           {-195, -150},
                           {-110, -275},
                           {0, -292},
                           {110, -275},
                           {195, -150},
                           {205, 100},
                           {200, 430},
                           {100, 450},
                           {0, 440},
                           {-100, 450}},
                          0.45);
            fill(c, k);
            strands(c, k, {{{-170, 0}, {-175, 200}, {-165, 400}}, {{170, 0}, {175, 200}, {165, 400}}});
            break;
        case Cut::TwinTails:
            // Multiplying x by -1 and then 1 mirrors one set of points, so a change to a tail
            // applies to both sides.
            for (double s : kSides) {
                c.smoothShape({{s * 185, -150},
                               {s * 260, -60},
                               {s * 280, 120},
                               {s * 250, 330},
                               {s * 215, 360},
                               {s * 205, 200},
                               {s * 200, 0}});
                fill(c, k);
                strands(c, k, {{{s * 230, -40}, {s * 250, 120}, {s * 230, 300}}});
            }
            // Painted after the tails so that the cap hides their upper inner edges and they seem
            // to grow from behind the head.
            c.smoothShape(crown(60));
            fill(c, k);
            break;
        case Cut::Bob:
            c.smoothShape({{-205, 200},
                           {-212, 0},
                           {-190, -170},
                           {-105, -278},
                           {0, -294},
                           {105, -278},
                           {190, -170},
                           {212, 0},
                           {205, 200},
                           {150, 220},
                           {0, 170},
                           {-150, 220}},
                          0.45);
            fill(c, k);
            break;
        case Cut::HighBun:
            // The bun's centre at y = -272 is below the cap's peak at -292, so the cap painted
            // next hides its lower half.
            c.ellipse(0, -272, 78, 56);
            fill(c, k);
            c.smoothShape(crown(20, 180));
            fill(c, k);
            break;
        case Cut::Wavy:
            c.blob(0, 60, 290, 14, 14, 0.2);
            fill(c, k);
            strands(c, k, {{{-200, 0}, {-230, 150}, {-200, 300}}, {{200, 0}, {230, 150}, {200, 300}}});
            break;
        case Cut::SideBraid:
            // The cap is enough here, because the braid itself is drawn with the fringe, in front
            // of the face cut-out.
            c.smoothShape(crown(80));
            fill(c, k);
            break;
        case Cut::Pixie:
            c.blob(0, -90, 205, 12, 12, 0.1);
            fill(c, k);
            break;
        case Cut::HalfUpBow:
            c.smoothShape({{-195, 380},
                           {-210, 100},
                           {-195, -150},
                           {-110, -278},
                           {0, -292},
                           {110, -278},
                           {195, -150},
                           {210, 100},
                           {195, 380},
                           {120, 410},
                           {0, 330},
                           {-120, 410}},
                          0.45);
            fill(c, k);
            strands(c, k, {{{-180, 50}, {-185, 220}, {-160, 380}}, {{180, 50}, {185, 220}, {160, 380}}});
            break;
        case Cut::TwinBuns:
            // The buns go down before the cap, which covers their inner lower parts.
            for (double s : kSides) {
                c.ellipse(s * 150, -250, 68, 64);
                fill(c, k);
            }
            c.smoothShape(crown(140));
            fill(c, k);
            break;
        case Cut::BigCurls:
            c.smoothShape(crown(250, 200));
            fill(c, k);
            for (double s : kSides) {
                for (int i = 0; i < 3; ++i) {
                    // Three curls hang on each side at y = 250, 312 and 374. The middle one sits
                    // 18 further out, at 208 instead of 190, so the column looks uneven.
                    c.ellipse(s * (190 + 18 * (i % 2)), 250 + i * 62, 52, 44);
                    fill(c, k);
                    const double y = 250.0 + i * 62;
                    c.curve({{s * 175, y - 10}, {s * 200, y - 25}, {s * 215, y + 5}}, k.darker(0.25), 3);
                }
            }
            break;
    }
}

// Cuts with the same forehead share a case. Trimmings that belong to one cut of such a pair are
// tested after the switch, which also puts them on top of the filled fringe.
void HairCuts::fringe(Canvas& c, Cut cut, const Color& k) {
    switch (cut) {
        case Cut::LongStraight:
        case Cut::TwinTails:
            // Straight bangs with a soft scalloped edge.
            c.smoothShape({{-170, -120},
                           {-160, -220},
                           {-80, -268},
                           {0, -275},
                           {80, -268},
                           {160, -220},
                           {170, -120},
                           {130, -100},
                           {85, -118},
                           {40, -98},
                           {0, -115},
                           {-40, -98},
                           {-85, -118},
                           {-130, -100}},
                          0.4);
            fill(c, k);
            break;
        case Cut::Bob:
        case Cut::TwinBuns:
            c.smoothShape({{-175, -60},
                           {-170, -200},
                           {-90, -265},
                           {0, -278},
                           {90, -265},
                           {170, -200},
                           {175, -60},
                           {130, -120},
                           {0, -135},
                           {-130, -120}},
                          0.45);
            fill(c, k);
            break;
        case Cut::HighBun:
        case Cut::HalfUpBow:
            // Swept to one side.
            c.smoothShape({{-175, -40},
                           {-170, -210},
                           {-80, -268},
                           {40, -275},
                           {150, -230},
                           {178, -120},
                           {170, -60},
                           {120, -150},
                           {20, -170},
                           {-90, -120}},
                          0.45);
            fill(c, k);
            break;
        case Cut::Wavy:
        case Cut::BigCurls:
            // A middle parting with curtains down both sides of the face.
            for (double s : kSides) {
                // Both halves start at (0, -280) and end 10 units from the centre at y = -200, so
                // they meet at the top and open into a parting below.
                c.smoothShape({{0, -280},
                               {s * 110, -262},
                               {s * 185, -150},
                               {s * 190, 60},
                               {s * 165, 120},
                               {s * 150, -40},
                               {s * 100, -160},
                               {s * 10, -200}},
                              0.45);
                fill(c, k);
            }
            break;
        case Cut::SideBraid:
            c.smoothShape({{-178, -60},
                           {-165, -215},
                           {-60, -272},
                           {60, -272},
                           {165, -215},
                           {178, -60},
                           {120, -160},
                           {-60, -140}},
                          0.45);
            fill(c, k);
            // The braid falls over her right shoulder.
            for (int i = 0; i < 7; ++i) {
                // Seven segments run from y = -40 to 308, swaying between x = 150 and 158 while
                // their width argument shrinks from 44 to 32. The bow at y = 370 finishes the end,
                // so it has to move if the count or the spacing changes.
                c.ellipse(150 + 8 * (i % 2), -40 + i * 58, 44 - i * 2, 36);
                fill(c, k);
            }
            Ornaments::bow(c, 158, 370, 34, kPink);
            break;
        case Cut::Pixie:
            for (int i = 0; i < 6; ++i) {
                // The six tufts span x = -130 to 130 and follow the curve of the head: the height
                // term adds 22.5 for the outer ones, giving y = -177.5, and 4.5 for the middle
                // pair, giving -195.5. Passing i as the last argument gives each blob a different
                // value there.
                c.blob(-130 + i * 52, -200 + 30 * std::fabs(i - 2.5) * 0.3, 48, 6, 6, i);
                fill(c, k);
            }
            break;
    }
    // HalfUpBow shares its fringe with HighBun, so the bow can't go in the common case.
    if (cut == Cut::HalfUpBow) Ornaments::bow(c, 120, -250, 60, kRose);
    if (cut == Cut::TwinTails) {
        for (double s : kSides) Ornaments::gem(c, s * 210, -120, 16, kSky);
    }
    if (cut == Cut::HighBun) {
        // The middle pearl is at y = -318 and its neighbours are 12 lower, at -306, to follow the
        // round top of the bun.
        for (int i = 0; i < 3; ++i) Ornaments::pearl(c, -50 + i * 50, -318 + std::fabs(i - 1) * 12, 10);
    }
    // Shine across the crown.
    c.curve({{-110, -230}, {-40, -258}, {40, -258}, {110, -230}}, kWhite.withAlpha(0.35), 10);
}

}  // namespace artgen::characters
