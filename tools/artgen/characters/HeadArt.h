#pragma once
// The bride's head, part by part, drawn in head space (see Frame): the face,
// ten pairs of eyes, brows, lips, eye shadow and blush in their shades, twenty
// hairstyles, and ten each of earrings, necklaces and headwear.

#include "draw/Canvas.h"

namespace artgen::characters {

class HeadArt {
public:
    static constexpr int kEyeStyles = 10;
    static constexpr int kHairStyles = 10;  // 11-20 are 1-10 dyed
    static constexpr int kJewels = 10;

    // Skin, ears, nose and her own soft smile (no eyes, no brows).
    static void face(Canvas& c, const Color& skin);
    // The face outline as the current path (the hair leaves it clear).
    static void faceShape(Canvas& c);
    // Neck and shoulders in a lace-trimmed top, below the face.
    static void bust(Canvas& c, const Color& skin);
    static void eyes(Canvas& c, int style);
    // Closed eyelids over the eyes, and the eyeliner of the open eyes.
    static void eyelids(Canvas& c, const Color& skin);
    static void eyeliner(Canvas& c);
    static void naturalBrows(Canvas& c);
    // Pencil shape n (1-12) and brush colour n (1-12).
    static void browShape(Canvas& c, int n);
    static void browColour(Canvas& c, int n);
    static void lips(Canvas& c, int n);
    static void eyeShadow(Canvas& c, int n);
    static void blush(Canvas& c, int n);
    // Hairstyle 1-20; the face stays clear, the fringe falls over the forehead.
    static void hair(Canvas& c, int style);
    static Color hairColour(int style);
    // The cut of style 1-10 in any colour (the bridesmaid's and the groom's own hair).
    static void hairIn(Canvas& c, int style, const Color& colour);
    // The groom's short cut with a side parting.
    static void shortHair(Canvas& c, const Color& colour);
    static void earrings(Canvas& c, int n);
    static void necklace(Canvas& c, int n);
    static void headwear(Canvas& c, int n);
};

}  // namespace artgen::characters
