#pragma once
// Keeps figures that stand beside each other in the window: the stages put the
// bride, the bridesmaid and the groom side by side at written places (in
// small-scale units), while their scenes are drawn at the big scale, so on most
// windows the pictures of the one beside reach past the window's side. The
// group keeps its written spacing (so no figure is pushed behind another) and
// is moved sideways by the least distance that brings all its pictures in, the
// speech bubbles' rule (SpeechBubble::keepClear); a group that fits stays where
// it was put, and one wider than the window (a tall phone) is centred, cut alike
// at both sides. Distances are window pixels.

#include <initializer_list>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace game {

class FigureFit {
public:
    // The world rectangle of every picture `figure` shows (its shown sprites; the figure's own
    // visibility and that of what holds it are left aside, and so is the speech bubble "duihua").
    // Empty when it shows none.
    static platform::Rect drawnBox(const platform::Node& figure);
    // The sideways world distance that brings the drawn boxes of `figures` (null ones skipped)
    // inside the window's width together: 0 when they fit where they stand.
    static float groupShift(std::initializer_list<const platform::Node*> figures);
    // Moves `node` sideways by the world distance `shift`, in its parent's units.
    static void shiftBy(platform::Node* node, float shift);
};

}  // namespace game
