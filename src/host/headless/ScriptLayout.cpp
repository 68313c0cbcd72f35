/*
 * Turns the arguments of a layout line into a place and a scale, then maps points between that
 * layout's design units and window pixels. Both directions rebuild the design root's transform on
 * each call from the window size at that moment, so a resize needs no update here. Script points
 * count y downwards while the scene counts it upwards, so each conversion flips y twice, once
 * against the design height and once against the window height.
 */
#include "host/headless/ScriptLayout.h"

#include <array>
#include <map>

#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "platform/scene/Node.h"

namespace host {

namespace {

using game::GameReaderManager;

const std::map<std::string, GameReaderManager::ScaleType>& scaleNames() {
    // The map is allocated once and never deleted, so references to it stay valid until the
    // process ends.
    static const auto* names = new std::map<std::string, GameReaderManager::ScaleType>{
        {"small", GameReaderManager::SCALE_SMALL},     {"big", GameReaderManager::SCALE_BIG},
        {"width", GameReaderManager::SCALE_WIDTH},     {"height", GameReaderManager::SCALE_HEIGHT},
        {"stretch", GameReaderManager::SCALE_STRETCH},
    };
    return *names;
}

// The scene files' places, and the top corners the button bar measures from.
constexpr std::array<const char*, 8> kPlaces = {"center",       "bottom",      "bottom_left", "bottom_right",
                                                "right_center", "left_center", "top_left",    "top_right"};

bool isPlace(const std::string& word) {
    for (const char* place : kPlaces)
        if (word == place) return true;
    return false;
}

float windowHeight() { return game::GameOther::getWindowSize().height; }

}  // namespace

std::optional<ScriptLayout> ScriptLayout::parse(const std::vector<std::string>& words, std::string& problem) {
    // A default layout has an empty place, which is what isWindow() tests; the scale is then never
    // read.
    if (words.size() == 1 && words[0] == "window") return ScriptLayout{};
    if (words.size() != 2) {
        problem = "\"layout\" takes \"window\" or a place and a scale";
        return std::nullopt;
    }
    if (!isPlace(words[0])) {
        problem =
            "unknown place \"" + words[0] +
            "\" (center, bottom, bottom_left, bottom_right, right_center, left_center, top_left, top_right)";
        return std::nullopt;
    }
    auto scale = scaleNames().find(words[1]);
    if (scale == scaleNames().end()) {
        problem = "unknown scale \"" + words[1] + "\" (small, big, width, height, stretch)";
        return std::nullopt;
    }
    ScriptLayout layout;
    layout.place_ = words[0];
    layout.scaleType_ = scale->second;
    return layout;
}

// Scaling comes before docking, because the top corners are computed from the root's scaled size.
platform::AffineTransform ScriptLayout::rootToWorld() const {
    platform::Node* root = platform::Node::create();
    root->setContentSize(platform::Size(game::GameOther::kDesignWidth, game::GameOther::kDesignHeight));
    GameReaderManager::applyScale(root, static_cast<GameReaderManager::ScaleType>(scaleType_));
    if (place_ == "top_left" || place_ == "top_right") {
        const platform::Size window = game::GameOther::getWindowSize();
        // With a 1200 x 1600 window and a scale of 1.5, top_right gives left = 1200 - 1.5 * 768 =
        // 48 and a bottom edge at 1600 - 1.5 * 1024 = 64.
        const float left =
            place_ == "top_left" ? 0 : window.width - root->getScaleX() * game::GameOther::kDesignWidth;
        root->setPosition(left, window.height - root->getScaleY() * game::GameOther::kDesignHeight);
    } else {
        GameReaderManager::applyPlace(root, place_);
    }
    return root->getNodeToWorldTransform();
}

platform::Vec2 ScriptLayout::toWindow(platform::Vec2 point) const {
    if (isWindow()) return point;
    // With scale 1.5 and the root at (48, 64), the script point (0, 0) becomes (0, 1024) in the
    // root, (48, 1600) in the world and (48, 0) in the window.
    platform::Vec2 world = rootToWorld().apply({point.x, game::GameOther::kDesignHeight - point.y});
    return {world.x, windowHeight() - world.y};
}

platform::Vec2 ScriptLayout::fromWindow(platform::Vec2 point) const {
    if (isWindow()) return point;
    // Undoes toWindow step by step in reverse, so it needs a transform with a scale other than
    // zero.
    platform::Vec2 design = rootToWorld().inverted().apply({point.x, windowHeight() - point.y});
    return {design.x, game::GameOther::kDesignHeight - design.y};
}

}  // namespace host
