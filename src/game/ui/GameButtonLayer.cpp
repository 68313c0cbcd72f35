#include "game/ui/GameButtonLayer.h"

namespace game {

GameButtonLayer* GameButtonLayer::getInstance() {
    static GameButtonLayer* instance = [] {
        auto* layer = new GameButtonLayer();
        layer->init();
        return layer;
    }();
    return instance;
}

}  // namespace game
