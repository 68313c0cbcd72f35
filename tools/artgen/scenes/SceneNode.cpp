/*
 * Builds a scene tree as nested JSON values and writes it out as a scene file. The factories start
 * an object, the chained setters each fill one key of it, and add copies a finished child into its
 * parent. Because of that copy, a node must be complete, its own children included, before it is
 * added.
 */
#include "scenes/SceneNode.h"

#include "Output.h"

namespace artgen {

SceneNode SceneNode::node(const std::string& name) {
    nlohmann::json json{{"type", "node"}};
    // An empty name leaves the key out instead of storing an empty string.
    if (!name.empty()) json["name"] = name;
    return SceneNode(std::move(json));
}

SceneNode SceneNode::sprite(const std::string& name, const std::string& picture) {
    nlohmann::json json{{"type", "sprite"}, {"picture", picture}};
    if (!name.empty()) json["name"] = name;
    return SceneNode(std::move(json));
}

SceneNode SceneNode::root() { return node("root").size(768, 1024); }

SceneNode& SceneNode::at(double x, double y) {
    json_["position"] = {x, y};
    return *this;
}

SceneNode& SceneNode::anchor(double x, double y) {
    json_["anchor"] = {x, y};
    return *this;
}

SceneNode& SceneNode::size(double width, double height) {
    json_["size"] = {width, height};
    return *this;
}

SceneNode& SceneNode::tag(int tag) {
    json_["tag"] = tag;
    return *this;
}

SceneNode& SceneNode::z(int z) {
    json_["z"] = z;
    return *this;
}

SceneNode& SceneNode::scale(double uniform) {
    json_["scale"] = uniform;
    return *this;
}

SceneNode& SceneNode::scale(double sx, double sy) {
    // Shares its key with the uniform form, so whichever call comes last wins: a pair here, a
    // single number there.
    json_["scale"] = {sx, sy};
    return *this;
}

SceneNode& SceneNode::rotation(double degrees) {
    json_["rotation"] = degrees;
    return *this;
}

SceneNode& SceneNode::visible(bool shown) {
    json_["visible"] = shown;
    return *this;
}

SceneNode& SceneNode::opacity(int opacity) {
    json_["opacity"] = opacity;
    return *this;
}

SceneNode& SceneNode::color(int r, int g, int b) {
    json_["color"] = {r, g, b};
    return *this;
}

SceneNode& SceneNode::flipX(bool flipped) {
    json_["flipX"] = flipped;
    return *this;
}

SceneNode& SceneNode::add(const SceneNode& child) {
    // The first child turns the missing key into an array; later changes to the child don't reach
    // this copy.
    json_["children"].push_back(child.json_);
    return *this;
}

void SceneNode::writeAs(Output& out, const std::string& fileName) const {
    nlohmann::json file{{"format", 1}, {"root", json_}};
    // Object keys come out sorted, so the order of the setter calls doesn't affect the file.
    out.writeFile(fileName, file.dump(1) + "\n");
}

}  // namespace artgen
