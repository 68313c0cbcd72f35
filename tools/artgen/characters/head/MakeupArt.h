#pragma once
// What the makeup stage paints on the bride's face, in head space (see
// Frame): her natural brows, and the brows, lips, eye shadow and blush in
// their twelve shades.

#include "draw/Canvas.h"

namespace artgen::characters {

class MakeupArt {
public:
    static void naturalBrows(Canvas& c);
    // Pencil shape n (1-12) and brush colour n (1-12).
    static void browShape(Canvas& c, int n);
    static void browColour(Canvas& c, int n);
    static void lips(Canvas& c, int n);
    static void eyeShadow(Canvas& c, int n);
    static void blush(Canvas& c, int n);
};

}  // namespace artgen::characters
