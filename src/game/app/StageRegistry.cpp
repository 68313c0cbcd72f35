/*
 * Maps a stage type to a newly created controller; a type without a case, such as SCENE_LOGO,
 * gives null, so callers must check the result.
 */
#include "game/app/StageRegistry.h"

#include "game/screens/HomeMediator.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/beauty/MaskMediator.h"

namespace game {

GameMediator* StageRegistry::createStage(SCENETYPE type) {
    switch (type) {
        case SCENE_HOME:
            return HomeMediator::create();
        case SCENE_STREET:
            return StreetMediator::create();
        case SCENE_MASK:
            return MaskMediator::create();
        default:
            return nullptr;
    }
}

void StageRegistry::saveFace(platform::Node* /*stage*/) {}

}  // namespace game
