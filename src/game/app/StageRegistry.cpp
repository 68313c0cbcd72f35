#include "game/app/StageRegistry.h"

#include "game/screens/HomeMediator.h"
#include "game/screens/StreetMediator.h"

namespace game {

GameMediator* StageRegistry::createStage(SCENETYPE type) {
    switch (type) {
        case SCENE_HOME:
            return HomeMediator::create();
        case SCENE_STREET:
            return StreetMediator::create();
        default:
            return nullptr;
    }
}

void StageRegistry::saveFace(platform::Node* /*stage*/) {}

}  // namespace game
