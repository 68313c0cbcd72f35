#pragma once
// The bride's face and bust in head space (see Frame): skin, ears, nose and
// smile, the outline the hair keeps clear, the bust below, and closed eyelids.

#include "draw/Canvas.h"

namespace artgen::characters {

class FaceArt {
public:
    // Skin, ears, nose and her own soft smile (no eyes, no brows).
    static void face(Canvas& c, const Color& skin);
    // The face outline as the current path (the hair leaves it clear).
    static void faceShape(Canvas& c);
    // Neck and shoulders in a lace-trimmed top, below the face.
    static void bust(Canvas& c, const Color& skin);
    // Closed eyelids over the eyes.
    static void eyelids(Canvas& c, const Color& skin);
};

}  // namespace artgen::characters
