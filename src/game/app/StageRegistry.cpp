#include "game/app/StageRegistry.h"

namespace game {

GameMediator* StageRegistry::createStage(SCENETYPE type) {
    switch (type) {
        default:
            return nullptr;
    }
}

void StageRegistry::saveFace(platform::Node* /*stage*/) {}

}  // namespace game
