#pragma once
// One draw into the window as the software backend keeps it for a frame: the command, the
// clip it was drawn under, every pixel it may change, and what it showed. Two frames whose
// draws are the same in order leave the same pixels, so comparing them finds the damage.

#include <cstdint>

#include "platform/image/Texture.h"
#include "platform/render/PixelBox.h"
#include "platform/render/Renderer.h"

typedef union pixman_image pixman_image_t;

namespace platform {

class PixmanPicture;

struct RecordedDraw {
    DrawCommand command;
    PixelBox limit;                    // the paintable part of the window when it was drawn
    PixelBox reach;                    // the pixels it may change (inside `limit`)
    PixmanPicture* picture = nullptr;  // for this frame only; null for a flat quad
    uint64_t content = 0;              // the picture's content stamp: same stamp, same pixels
    TextureFilter filter = TextureFilter::Linear;
    bool replaces = false;             // sets every pixel of `reach` whatever lay below (opaque, upright)
    bool prescaled = false;            // drawn from the picture's copy at its drawn size
    pixman_image_t* scaled = nullptr;  // that copy, referenced for this frame only

    // Whether both leave the same pixels (the texture is known by its content stamp alone).
    bool sameAs(const RecordedDraw& other) const {
        const DrawCommand &a = command, &b = other.command;
        return content == other.content && limit == other.limit && a.color == b.color && a.blend == b.blend &&
               filter == other.filter && a.textureRect == b.textureRect && a.corners[0] == b.corners[0] &&
               a.corners[1] == b.corners[1] && a.corners[2] == b.corners[2] && a.corners[3] == b.corners[3] &&
               prescaled == other.prescaled && (a.texture == nullptr) == (b.texture == nullptr);
    }
};

}  // namespace platform
