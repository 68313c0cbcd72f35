#pragma once
// Where a script's points lie. By default they are window pixels from the
// top-left corner. After `layout PLACE SCALE` they are design units (768 x 1024,
// top-left origin) of a screen laid out by the game's own rules: scaled by SCALE
// (small, big, width, height, stretch) and docked at PLACE (center, bottom,
// bottom_left, bottom_right, right_center, left_center as the scene files are;
// top_left and top_right as the button bar is). On a 768 x 1024 window every
// layout is the window itself, so a script written there plays on any shape.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace host {

class ScriptLayout {
public:
    // The layout of `words` (the arguments of a `layout` line), or none and the reason.
    static std::optional<ScriptLayout> parse(const std::vector<std::string>& words, std::string& problem);

    // A point of this layout in window pixels from the top-left, for the current window.
    platform::Vec2 toWindow(platform::Vec2 point) const;
    // The inverse: window pixels from the top-left into this layout's units.
    platform::Vec2 fromWindow(platform::Vec2 point) const;
    bool isWindow() const { return place_.empty(); }

private:
    // The design root's transform as the game would scale and dock it for the current window.
    platform::AffineTransform rootToWorld() const;

    std::string place_;  // empty: window pixels
    int scaleType_ = 0;  // game::GameReaderManager::ScaleType
};

}  // namespace host
