#pragma once
// Where the loading curtain finds the controller of each stage, and the face
// saving step of the makeup stage. Each stage's controller is added here when
// it is built.

#include "game/app/SceneType.h"

namespace platform {
class Node;
}

namespace game {

class GameMediator;

class StageRegistry {
public:
    // A new controller for the stage (autoreleased), or null for a stage without one yet.
    static GameMediator* createStage(SCENETYPE type);
    // Stores the painted face in GameData when `stage` is the makeup stage; any other stage: nothing.
    static void saveFace(platform::Node* stage);
};

}  // namespace game
