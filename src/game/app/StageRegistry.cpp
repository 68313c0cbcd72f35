#include "game/app/StageRegistry.h"

#include "game/screens/HomeMediator.h"

namespace game {

GameMediator* StageRegistry::createStage(SCENETYPE type) {
    switch (type) {
        case SCENE_HOME:
            return HomeMediator::create();
        default:
            return nullptr;
    }
}

void StageRegistry::saveFace(platform::Node* /*stage*/) {}

}  // namespace game
