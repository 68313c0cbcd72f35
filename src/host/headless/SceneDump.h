#pragma once
// The scene graph as JSON, for headless dumps and tests:
// {"time": s, "window": [w, h], "root": NODE}, NODE = {"class", "name", "tag",
// "visible", "opacity", "z", "picture", "position", "scale", "rotation", "rect",
// "children"}. class is the C++ class without its namespace, picture the file
// shown (or null), rect [left, top, width, height] the on-screen bounds of the
// content rectangle in window pixels with the origin at the top-left.

#include <nlohmann/json.hpp>
#include <string>

namespace platform {
class Node;
}

namespace host {

class SceneDump {
public:
    // The whole document for `root` (null root: "root": null).
    static nlohmann::ordered_json dump(const platform::Node* root, double time, float windowWidth,
                                       float windowHeight);
    // One node and its subtree.
    static nlohmann::ordered_json dumpNode(const platform::Node& node, float windowHeight);
    // "StreetMediator" for a game::StreetMediator, "Sprite" for a platform::Sprite.
    static std::string className(const platform::Node& node);
    // Writes dump() to `path`, indented, whole or not at all (FileWriter). False (and one log line)
    // when it cannot.
    static bool write(const std::string& path, const platform::Node* root, double time, float windowWidth,
                      float windowHeight);
};

}  // namespace host
