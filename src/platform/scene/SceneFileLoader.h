#pragma once
// Builds node trees from the game's scene files (JSON, docs/scene-files.md),
// found by bare name in the asset folder ("mask.csb"). Never throws: broken
// files and nodes are reported with one log line each, prefixed "SCENE:".

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneNodeDescription.h"

namespace platform {

class Node;

class SceneFileLoader {
public:
    // The file's node tree (autoreleased); null and one log line when the file cannot be read
    // or holds no scene. Broken nodes are logged and keep their defaults; the rest still loads.
    static Node* load(const std::string& file);
    // The same from text already in memory; `file` names it in log lines.
    static Node* loadFromText(const std::string& text, const std::string& file);
    // Only the description of the tree, without building nodes or loading pictures.
    static std::optional<SceneNodeDescription> parse(const std::string& text, const std::string& file);
    // The picture names the file's sprites show, each once, in the order met; nothing is built or
    // logged (a broken or missing file gives none: loading it later says what is wrong). For
    // decoding a screen's pictures before the screen is made.
    static std::vector<std::string> listPictures(const std::string& file);

    // Content size of a root that gives none: the design size.
    static constexpr Size kRootSize{768, 1024};

private:
    // `path` names the node in log lines ("root/girl/dress").
    static Node* build(const SceneNodeDescription& description, const std::string& file,
                       const std::string& path);
    static Node* buildSprite(const SceneNodeDescription& description, const std::string& file,
                             const std::string& path);
};

}  // namespace platform
