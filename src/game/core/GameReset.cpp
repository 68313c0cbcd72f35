#include "game/core/GameReset.h"

#include <vector>

#include "platform/scene/Node.h"

namespace game {

namespace {

// Built on first use, so statics of other files can register while the program starts.
std::vector<GameReset::Reset>& resets() {
    static std::vector<GameReset::Reset> list;
    return list;
}

}  // namespace

void GameReset::add(Reset reset) {
    if (reset) resets().push_back(std::move(reset));
}

void GameReset::addLayer(platform::Node* layer) {
    add([layer] {
        if (layer->getParent()) layer->removeFromParent();
        layer->removeAllChildren();
        layer->setVisible(true);
    });
}

void GameReset::resetAll() {
    std::vector<Reset>& list = resets();
    std::size_t done = 0;
    // A reset may register more (and so grow the list): those run after the ones already known.
    while (done < list.size()) {
        const std::size_t known = list.size();
        for (std::size_t i = known; i > done; --i) {
            Reset reset = list[i - 1];  // a copy: the list may grow under it
            reset();
        }
        done = known;
    }
}

}  // namespace game
