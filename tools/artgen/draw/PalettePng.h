#pragma once
// Palette PNGs of finished drawings: up to 256 colours with their alpha, chosen
// and dithered by libimagequant, about a third of a full-colour PNG's bytes. A
// drawing is only written so when the result stays visually lossless, judged by
// its PSNR against the full-colour drawing (premultiplied RGBA, the way the game
// shows it). The same drawing gives the same bytes on any thread of any machine.

#include <cairo.h>

#include <optional>
#include <string>

namespace artgen {

class PalettePng {
public:
    // Below this a palette could show (banding in gradients, speckled edges).
    static constexpr double kMinimumPsnr = 40.0;

    // The palette PNG of `surface` (cairo's premultiplied ARGB32), or nothing when it would not
    // reach kMinimumPsnr or the quantizer fails.
    static std::optional<std::string> encode(cairo_surface_t* surface);
    // Peak signal-to-noise ratio in dB of `b` against `a`: two premultiplied RGBA pictures of
    // `pixels` pixels each (infinity when they are equal).
    static double psnr(const unsigned char* a, const unsigned char* b, std::size_t pixels);

    // Off: every picture full colour (artgen --full-colour, the reference the tests compare to).
    static void setEnabled(bool enabled);
    static bool isEnabled();
};

}  // namespace artgen
