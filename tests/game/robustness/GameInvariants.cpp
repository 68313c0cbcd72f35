/*
 * Walks the live scene graph and the layer singletons and reports the first inconsistency as a
 * sentence, or an empty string when there is none. The public check runs the private rules in a
 * fixed order, from the scene's overall structure to the particle systems, and stops at the first
 * that answers with text. Nothing is changed or cached, so a test can call it after any step of
 * play. Later rules lean on earlier ones: the node walk needs the running scene that the layer
 * rule has already confirmed.
 */
#include "game/robustness/GameInvariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "game/app/GameLoader.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameMediator.h"
#include "game/core/GameUiLayer.h"
#include "game/ui/GameButtonLayer.h"
#include "host/headless/SceneDump.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

namespace gametest {

namespace {

using platform::Node;

bool finite(float value) { return std::isfinite(value); }

// "root/[2] StreetMediator/mogu_jiejing": where a node sits, for messages.
std::string pathOf(const Node& node) {
    // Climbs from the node to the root, putting each ancestor in front of what is already built,
    // so the result reads from the root down. A node without a name appears under its class name.
    std::string path;
    for (const Node* at = &node; at; at = at->getParent()) {
        std::string part = at->getName().empty() ? host::SceneDump::className(*at) : at->getName();
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

bool placedSoundly(const Node& node) {
    const platform::Size& size = node.getContentSize();
    return finite(node.getPosition().x) && finite(node.getPosition().y) && finite(node.getScaleX()) &&
           finite(node.getScaleY()) && finite(node.getRotation()) && finite(size.width) &&
           finite(size.height);
}

}  // namespace

std::string GameInvariants::check(const testsupport::GameHarness& game) {
    // The rules that need the harness come first, in a loop of their own because their signature
    // differs. checkLayers must stay ahead of checkNodes, which dereferences the scene without a
    // null test.
    for (auto rule : {&checkLayers, &checkNodes}) {
        std::string broken = rule(game);
        if (!broken.empty()) return broken;
    }
    for (auto rule : {&checkStage, &checkOverlays, &checkEffects}) {
        std::string broken = rule();
        if (!broken.empty()) return broken;
    }
    return {};
}

bool GameInvariants::curtainUp() {
    for (Node* child : game::GameUiLayer::getInstance()->getChildren()) {
        if (dynamic_cast<game::GameLoader*>(child)) return true;
    }
    return false;
}

std::string GameInvariants::checkLayers(const testsupport::GameHarness& game) {
    platform::Scene* scene = game.scene();
    if (!scene) return "no running scene";
    const std::array<Node*, 5> layers = {game::GameBgLayer::getInstance(), game::GameCoreLayer::getInstance(),
                                         game::GameButtonLayer::getInstance(),
                                         game::GameUiLayer::getInstance(),
                                         game::GameEffectLayer::getInstance()};
    const auto& children = scene->getChildren();
    // Matches the five layers as an ordered subsequence, so other children may stand between them.
    // With the button layer ahead of the core layer, next goes to 1 at the background and 2 at the
    // core, then waits in vain for the button layer, which the message names.
    std::size_t next = 0;
    for (Node* child : children) {
        if (next < layers.size() && child == layers[next]) ++next;
    }
    if (next < layers.size())
        return "layer " + host::SceneDump::className(*layers[next]) +
               " missing from the scene or out of order";
    return {};
}

std::string GameInvariants::checkNodes(const testsupport::GameHarness& game) {
    // Breadth first, so a bad parent is reported before its descendants.
    std::deque<Node*> queue = {game.scene()};
    while (!queue.empty()) {
        Node* node = queue.front();
        queue.pop_front();
        if (!placedSoundly(*node))
            return "node " + pathOf(*node) + " has a position, scale, angle or size that is not a number";
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return {};
}

std::string GameInvariants::checkStage() {
    game::GameCoreLayer* core = game::GameCoreLayer::getInstance();
    int stages = 0;
    // Each successful cast adds 1 to the count.
    for (Node* child : core->getChildren()) stages += dynamic_cast<game::GameMediator*>(child) != nullptr;
    if (stages > 1) return std::to_string(stages) + " stages in the stage layer at once";
    Node* current = core->getUINode();
    // Having no current stage is accepted.
    if (current && current->getParent() != core) return "the current stage is not in the stage layer";
    return {};
}

std::string GameInvariants::checkOverlays() {
    game::GameUiLayer* overlays = game::GameUiLayer::getInstance();
    const bool barShown = game::GameButtonLayer::getInstance()->isVisible();
    if (overlays->getChildrenCount() == 0 && !barShown) return "the button bar is hidden with no overlay up";
    if (curtainUp() && barShown) return "the button bar shows under the loading curtain";
    Node* dim = overlays->getDimBackground();
    // Tested before the count below, which takes for granted that the dim background is itself one
    // of the overlay children.
    if (dim && dim->getParent() != overlays) return "the dim background is remembered but not shown";
    // The background counts as one child, so a dialog over it makes at least two.
    if (dim && overlays->getChildrenCount() < 2) return "the dim background is up with no dialog over it";
    return {};
}

std::string GameInvariants::checkEffects() {
    game::GameEffectLayer* effects = game::GameEffectLayer::getInstance();
    const auto& following = effects->getParticleList();
    for (Node* child : effects->getChildren()) {
        auto* system = dynamic_cast<platform::ParticleSystem*>(child);
        // A stopped system goes by itself once its particles have died; one that would not stays for good.
        if (!system || system->isActive() || system->isAutoRemoveOnFinish()) continue;
        const bool followed = std::any_of(following.begin(), following.end(),
                                          [system](const auto& entry) { return entry.particle == system; });
        if (!followed)
            return "a stopped particle system of " + system->getPictureName() +
                   " stays on the effect layer for good";
    }
    return {};
}

}  // namespace gametest
