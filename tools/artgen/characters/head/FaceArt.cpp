/*
 * Paints the bust, the face and the closed lids in layers that are meant to be stacked. The bust
 * has to go down before the face, because its neck starts at y = 120, well above the chin at 198.
 * The face and the lids build the same outline through one helper and colour it the same way,
 * which lets a lid picture blend into the face beneath it.
 */
#include "characters/head/FaceArt.h"

#include <cmath>

#include "characters/head/HeadPoints.h"
#include "draw/Ornaments.h"

namespace artgen::characters {

using namespace palette;
using namespace headpoints;

// Only builds the path; the caller paints it. Points come in mirrored pairs around x = 0, so move
// both of a pair to keep the face symmetrical.
void FaceArt::faceShape(Canvas& c) {
    c.smoothShape({{0, -205},
                   {110, -192},
                   {152, -110},
                   {156, 10},
                   {142, 100},
                   {98, 166},
                   {0, 198},
                   {-98, 166},
                   {-142, 100},
                   {-156, 10},
                   {-152, -110},
                   {-110, -192}},
                  0.5);
}

void FaceArt::face(Canvas& c, const Color& skin) {
    const Point ear{head::kEarSpacing, Frame::down(head::kEyes).y + 5};
    // Ears come before the face shape, which then covers their inner edges.
    for (double s : kSides) {
        c.ellipse(s * ear.x, ear.y, 22, 36);
        c.paint(skin, 3.5);
        c.curve({{s * (ear.x - 4), ear.y - 18}, {s * (ear.x + 8), ear.y}, {s * (ear.x - 2), ear.y + 18}},
                skin.darker(0.18), 3);
    }
    faceShape(c);
    c.fill(skin);
    c.shade(0.08);
    c.outline(skin, 3.5);
    // Soft natural cheeks, a button nose and a small smile.
    for (double s : kSides) c.glow(s * head::kCheekSpacing, kCheeks.y, 40, kCheek.withAlpha(0.35));
    const Point nose = Frame::down(head::kNose);
    c.curve({{nose.x - 9, nose.y - 2}, {nose.x, nose.y + 5}, {nose.x + 9, nose.y - 2}}, skin.darker(0.3), 4);
    c.curve({{kMouth.x - 30, kMouth.y - 6}, {kMouth.x, kMouth.y + 10}, {kMouth.x + 30, kMouth.y - 6}},
            Color::hex(0xc0506a), 5);
    c.smoothShape({{kMouth.x - 18, kMouth.y + 3}, {kMouth.x, kMouth.y + 14}, {kMouth.x + 18, kMouth.y + 3}});
    c.fill(Color::hex(0xf08aa0, 0.8), false);
    cairo_new_path(c.cr());
}

void FaceArt::bust(Canvas& c, const Color& skin) {
    // Neck.
    c.roundedRect(-52, 120, 104, 220, 40);
    c.fill(skin);
    c.outline(skin, 3.5);
    c.smoothShape({{-40, 160}, {0, 190}, {40, 160}, {40, 200}, {-40, 200}});
    c.fill(skin.darker(0.08).withAlpha(0.6), false);
    cairo_new_path(c.cr());
    // Shoulders and arms.
    c.smoothShape(
        {{-60, 290}, {-220, 318}, {-300, 390}, {-318, 460}, {318, 460}, {300, 390}, {220, 318}, {60, 290}},
        0.4);
    c.fill(skin);
    c.shade(0.08);
    c.outline(skin, 3.5);
    c.curve({{-120, 335}, {-60, 328}}, skin.darker(0.15), 3);
    c.curve({{120, 335}, {60, 328}}, skin.darker(0.15), 3);
    // A soft off-shoulder top with a lace edge and a bow.
    c.smoothShape({{-310, 400}, {-150, 385}, {0, 392}, {150, 385}, {310, 400}, {320, 470}, {-320, 470}}, 0.3);
    c.fill(kCream);
    c.decorate(Pattern::Dots, kPink.withAlpha(0.45), 26);
    c.outline(kCream, 3.5);
    // Fourteen lace scallops run from x = -300 to 298. The small term in |x| lowers the outer ones
    // by up to 6, following the sagging edge of the top.
    for (int i = 0; i < 14; ++i) {
        const double x = -300 + i * 46;
        c.ellipse(x, 392 + std::fabs(x) * 0.02, 18, 12);
        c.fill(kWhite);
        c.outline(kCream, 2);
    }
    Ornaments::bow(c, 0, 410, 32, kPink);
}

void FaceArt::eyelids(Canvas& c, const Color& skin) {
    // The lids are the face's own skin, so they vanish into it: clip to them and paint the face again.
    cairo_save(c.cr());
    cairo_new_path(c.cr());
    // Both ellipses are gathered into one path and clipped together. The new sub-path stops cairo
    // from joining them with a line. At 68 by 58 they cover even the eyeliner's wing, which ends
    // 58 out from the eye's centre.
    for (double s : kSides) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), eyeX(s), kEyes.y - 6);
        cairo_scale(c.cr(), 68, 58);
        cairo_new_sub_path(c.cr());
        cairo_arc(c.cr(), 0, 0, 1, 0, 2 * kPi);
        cairo_restore(c.cr());
    }
    cairo_clip(c.cr());
    faceShape(c);
    // This fill and shade must stay equal to those in face(), or the lids would show as patches.
    c.fill(skin);
    c.shade(0.08);
    cairo_new_path(c.cr());
    cairo_restore(c.cr());
    // The clip is gone by now, so the lid line and its lashes are drawn freely over the skin.
    for (double s : kSides) {
        const double x = eyeX(s), y = kEyes.y - 4;
        c.curve({{x - 36, y + 8}, {x, y + 26}, {x + 36, y + 8}}, kInk, 5);
        for (int i = 0; i < 3; ++i) {
            const double lx = x - 22 + i * 22;
            c.line({{lx, y + 20 - (i == 1 ? 4 : 0)}, {lx + s * 3, y + 34}}, kInk, 3);
        }
    }
}

}  // namespace artgen::characters
