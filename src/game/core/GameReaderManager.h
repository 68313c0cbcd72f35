#pragma once
// Loads a screen's scene file, scales its root by one of the window's scale
// rules and docks it to a side of the window. Static functions, no state.

#include <string>
#include <vector>

namespace platform {
class Node;
class Sprite;
}  // namespace platform

namespace game {

class GameReaderManager {
public:
    // Scale types for the root: 0 small, 1 big, 2 width, 3 height, 4 width in x and height in y;
    // any other value keeps the authored scale.
    enum ScaleType { SCALE_SMALL = 0, SCALE_BIG = 1, SCALE_WIDTH = 2, SCALE_HEIGHT = 3, SCALE_STRETCH = 4 };

    // The loaded, scaled and placed root (autoreleased), or null when the file cannot be read.
    // Places: "center", "bottom", "bottom_left", "bottom_right", "right_center", "left_center";
    // any other string keeps the authored position.
    static platform::Node* getNodeReaderFile(const std::string& file, const std::string& place,
                                             ScaleType scaleType);
    // The direct child of `parent` with that name, or null. A parent without it is noted (below).
    static platform::Node* getNodeFromParent(platform::Node* parent, const std::string& name);
    // The direct child with that name if it is a sprite, else null.
    static platform::Sprite* getSpriteFromParent(platform::Node* parent, const std::string& name);

    // The names asked of a parent that did not have them, as "parent/name", each once, in order:
    // a scene file without a node the code asks for shows here (tests check it stays empty).
    static const std::vector<std::string>& getMissingNodes();
    static void clearMissingNodes();

    // The two halves of getNodeReaderFile, for roots built some other way.
    static void applyScale(platform::Node* root, ScaleType scaleType);
    static void applyPlace(platform::Node* root, const std::string& place);
};

}  // namespace game
