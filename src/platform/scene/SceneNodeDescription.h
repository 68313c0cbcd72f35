#pragma once
// One node of a scene file as read from its JSON, before any node is built or
// any picture loaded. Keys and defaults as docs/scene-files.md lists them.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

struct SceneNodeDescription {
    enum class Type { Node, Sprite };

    Type type = Type::Node;
    std::string name;
    int tag = Node::kInvalidTag;
    std::string picture;         // sprites only; empty for none
    Vec2 position;               // design units
    std::optional<Vec2> anchor;  // absent: the node type's own default
    std::optional<Size> size;    // absent: the picture's size (sprites) or zero
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise
    int z = 0;
    bool visible = true;
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
    bool flipX = false;
    bool flipY = false;
    std::vector<SceneNodeDescription> children;
};

}  // namespace platform
