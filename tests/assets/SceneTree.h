#pragma once
// The scene files and pictures of the asset folder as the contract tests see
// them: a scene file read into a plain tree, and the size and kind of a PNG.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assets {

struct SceneItem {
    std::string type = "node";
    std::string name;
    std::string picture;
    int tag = -1;
    double x = 0, y = 0;
    double width = 0, height = 0;     // "size" as authored (0 when absent)
    double anchorX = 0, anchorY = 0;  // as authored, else the type's default
    int opacity = 255;
    bool visible = true;
    std::vector<SceneItem> children;

    // Direct children with this name, in order.
    std::vector<const SceneItem*> childrenNamed(const std::string& childName) const;
    // The first direct child with this name, or null.
    const SceneItem* child(const std::string& childName) const;
    // The item at a path of names below this one ("girl/face"), or null.
    const SceneItem* find(const std::string& path) const;
    // Every picture named in this subtree.
    void collectPictures(std::vector<std::string>& pictures) const;
    // The content size the game gives the node: authored, else its picture's.
    std::pair<double, double> contentSize() const;
    // Left and bottom edges of the content rectangle in the parent (scale 1, no rotation).
    double left() const { return x - anchorX * contentSize().first; }
    double bottom() const { return y - anchorY * contentSize().second; }
};

// Reads a scene file of the asset folder; nullopt when missing or not JSON.
std::optional<SceneItem> loadScene(const std::string& fileName);

struct PngInfo {
    int width = 0, height = 0;
    bool hasAlpha = false;  // an alpha channel, or a palette with transparent entries
};
// Reads the header of a PNG of the asset folder; nullopt when it is not one.
std::optional<PngInfo> readPng(const std::string& fileName);

bool assetExists(const std::string& fileName);

}  // namespace assets
