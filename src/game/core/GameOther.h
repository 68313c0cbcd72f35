#pragma once
// The window's scale rules for the 768 x 1024 design, the touch hit tests, and
// a few small helpers shared by every screen. Static functions, no state.
//
// Units, one word each: "window pixels" are world space; "design units" are the
// 768 x 1024 design's, in which scene files are authored and which a file's root
// scales to the window; "node units" are a node's own space, in which its
// content size is given and its children stand. Node units are the file's
// design units only for a node drawn at scale 1 below its root, so a hit or
// drop square around a point is always given in the node units of the node it
// tests (getIsClickRectNode).

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace game {

class GameOther {
public:
    static constexpr float kDesignWidth = 768;
    static constexpr float kDesignHeight = 1024;
    // The grey that new garments flash and unavailable items wear.
    static constexpr platform::Color3B kGrey{166, 166, 166};
    // A press that moves less than this on both axes (design units) is a tap, never a drag:
    // on the tool panels and on a worn accessory alike.
    static constexpr float kTapTravel = 20;

    // The running window's size in pixels.
    static platform::Size getWindowSize();
    // (w / 2, h / 2).
    static platform::Vec2 getWindowCenter();
    // max(w / 768, h / 1024): covers the window, cropping one axis.
    static float getWindowBigScale();
    // min(w / 768, h / 1024): fits the window whole.
    static float getWindowSmallScale();
    // w / 768.
    static float getWindowWidthScale();
    // h / 1024.
    static float getWindowHeightScale();

    // Whether the world point lies in the node's content rectangle, edges included. Never for a
    // null, hidden (its own flag) or fully transparent node.
    static bool getIsClickNode(platform::Node* node, const platform::Vec2& point);
    // Whether a square of side `size` (node units) centred on the point meets the node's content
    // rectangle; same preconditions as getIsClickNode.
    static bool getIsClickRectNode(platform::Node* node, const platform::Vec2& point, int size);
    // Whether a touch could ever hit the node: there, and with a content rectangle of some size
    // (a sprite whose picture is missing has none). Dialogs that would trap the player check it.
    static bool getIsPressable(platform::Node* node);
    // The product of the x and of the y scales of the node and all its ancestors.
    static platform::Vec2 getNodeToParentScale(platform::Node* node);
    // Flashes the node and its direct children grey, tinting back to white in 1 s.
    static void changeGRAYNodeToWhite(platform::Node* node);
    // The particle file of `name` for this platform: name + "_android" + ".plist".
    static std::string getPlatformPlist(const std::string& name);
    // Whether the node has a direct child named "RewardLock".
    static bool isRewardLock(platform::Node* node);

private:
    static bool isHittable(platform::Node* node);
};

}  // namespace game
