#pragma once
// One node of a scene file under construction, written as the JSON the game's
// scene-file loader reads (docs/scene-files.md). Positions are design units, y up.

#include <nlohmann/json.hpp>
#include <string>

namespace artgen {

class Output;

class SceneNode {
public:
    // A plain node (anchor (0, 0) unless set).
    static SceneNode node(const std::string& name = "");
    // A sprite showing `picture` (anchor (0.5, 0.5) unless set).
    static SceneNode sprite(const std::string& name, const std::string& picture);
    // The 768 x 1024 root every scene file has.
    static SceneNode root();

    SceneNode& at(double x, double y);
    SceneNode& anchor(double x, double y);
    SceneNode& size(double width, double height);
    SceneNode& tag(int tag);
    SceneNode& z(int z);
    SceneNode& scale(double uniform);
    SceneNode& scale(double sx, double sy);
    SceneNode& rotation(double degrees);
    SceneNode& visible(bool shown);
    SceneNode& opacity(int opacity);
    SceneNode& color(int r, int g, int b);
    SceneNode& flipX(bool flipped = true);
    // Appends a child; children are drawn by z, then in the order added.
    SceneNode& add(const SceneNode& child);

    const nlohmann::json& json() const { return json_; }
    // Writes {"format": 1, "root": this} as the asset `fileName`.
    void writeAs(Output& out, const std::string& fileName) const;

private:
    explicit SceneNode(nlohmann::json json) : json_(std::move(json)) {}
    nlohmann::json json_;
};

}  // namespace artgen
