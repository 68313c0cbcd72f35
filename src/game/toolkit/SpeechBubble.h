#pragma once
// Keeps a speech bubble where it can be read: inside the window and below the
// button bar's corner buttons, which are drawn over the stage and would hide its
// words. A character's bubble hangs beside her head in her scene file; on a tall
// phone the scene is scaled up and cropped at the sides (or the figure has been
// dragged), so the bubble keeps its design size against the window's width and is
// moved back in (sideways, or down below a button; never up). Sizes are window pixels.

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace game {

class SpeechBubble {
public:
    // Scales and moves `bubble` (the holder node) so that `frame`, its picture, lies in the window
    // with a small margin and clear of every rectangle of `avoid` (world space), by going below it.
    // Calling it again changes nothing.
    static void keepClear(platform::Node* bubble, const platform::Node* frame,
                          const std::vector<platform::Rect>& avoid);
    // The node's content rectangle in world space.
    static platform::Rect worldBox(const platform::Node& node);
};

}  // namespace game
