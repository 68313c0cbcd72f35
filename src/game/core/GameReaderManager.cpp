/*
 * Turns a scene file into a root that is ready to be added to the window, and finds named children
 * below such a root. Loading scales first and places second, because docking reads the root's
 * scale to know how large the design is drawn. Failed lookups gather in one list for the whole
 * process, which GameReset empties between runs.
 */
#include "game/core/GameReaderManager.h"

#include <algorithm>

#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

Node* GameReaderManager::getNodeReaderFile(const std::string& file, const std::string& place,
                                           ScaleType scaleType) {
    Node* root = platform::SceneFileLoader::load(file);
    if (!root) return nullptr;  // the loader has logged the file
    applyScale(root, scaleType);
    applyPlace(root, place);
    return root;
}

void GameReaderManager::applyScale(Node* root, ScaleType scaleType) {
    // In a 1536 x 1024 window the width rule gives 2 and the height rule 1, so small is 1, big is
    // 2 and stretch is 2 by 1.
    switch (scaleType) {
        case SCALE_SMALL:
            root->setScale(GameOther::getWindowSmallScale());
            break;
        case SCALE_BIG:
            root->setScale(GameOther::getWindowBigScale());
            break;
        case SCALE_WIDTH:
            root->setScale(GameOther::getWindowWidthScale());
            break;
        case SCALE_HEIGHT:
            root->setScale(GameOther::getWindowHeightScale());
            break;
        case SCALE_STRETCH:
            root->setScale(GameOther::getWindowWidthScale(), GameOther::getWindowHeightScale());
            break;
        default:
            break;
    }
}

void GameReaderManager::applyPlace(Node* root, const std::string& place) {
    const platform::Size window = GameOther::getWindowSize();
    const float w = window.width;
    const float h = window.height;
    const float sx = root->getScaleX();
    const float sy = root->getScaleY();
    const float designW = GameOther::kDesignWidth;
    const float designH = GameOther::kDesignHeight;
    if (place == "center") {
        root->setAnchorPoint(Vec2(0.5f, 0.5f));
        root->setPosition(w / 2, h / 2);
    } else if (place == "bottom") {
        // Centred, with the bottom of the design on the window's bottom edge.
        root->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The anchor is the centre, so the root is raised by half its drawn height: at scale 1.5
        // that is 768, which puts the lower edge at 0.
        root->setPosition(w / 2, sy * designH / 2);
    } else if (place == "bottom_left") {
        root->setPosition(0, 0);
    } else if (place == "bottom_right") {
        // The edge places leave the anchor alone and treat the position as the design's lower left
        // corner. At scale 1 in a window 1000 wide, x is 232 and the design ends at 1000. A design
        // drawn wider than the window gets a negative x and is cropped on the left.
        root->setPosition(w - sx * designW, 0);
    } else if (place == "right_center") {
        // Half the spare height goes below the design: 88 for a window 1200 high at scale 1.
        root->setPosition(w - sx * designW, (h - sy * designH) / 2);
    } else if (place == "left_center") {
        root->setPosition(0, (h - sy * designH) / 2);
    }
}

namespace {

std::vector<std::string>& missingNodes() {
    static std::vector<std::string> missing;
    // Registered once, on the first use of the list. The lambda comes back through this function
    // only when a reset runs, by which time both statics exist.
    static const GameReset::Entry reset([] { GameReaderManager::clearMissingNodes(); });
    return missing;
}

void noteMissing(const Node& parent, const std::string& name) {
    std::vector<std::string>& missing = missingNodes();
    // Only the direct parent's name goes in, so parents that share a name share an entry.
    std::string entry = parent.getName() + "/" + name;
    // Each once: a stage asks for its parts again on every touch.
    if (std::find(missing.begin(), missing.end(), entry) == missing.end())
        missing.push_back(std::move(entry));
}

}  // namespace

Node* GameReaderManager::getNodeFromParent(Node* parent, const std::string& name) {
    if (!parent) return nullptr;  // the parent itself was missing, and noted then
    Node* child = parent->getChildByName(name);
    if (!child) noteMissing(*parent, name);
    return child;
}

const std::vector<std::string>& GameReaderManager::getMissingNodes() { return missingNodes(); }

void GameReaderManager::clearMissingNodes() { missingNodes().clear(); }

platform::Sprite* GameReaderManager::getSpriteFromParent(Node* parent, const std::string& name) {
    // A child of another type gives null but is not noted as missing, since it was found.
    return dynamic_cast<platform::Sprite*>(getNodeFromParent(parent, name));
}

}  // namespace game
