#pragma once
// Starting the game afresh in the same process (tests, the harness): every
// singleton or static that holds state for one run registers here, once, how to
// put that state back as a fresh process finds it. Whoever starts a new run calls
// resetAll and needs to know nothing of the list.
//
//   GameData* GameData::getInstance() {
//       static GameData* instance = [] {
//           GameReset::add([] { GameData::resetForNewRun(); });
//           return new GameData();
//       }();
//       return instance;
//   }
//
// A static that has no first-use hook of its own registers through an Entry:
//   static const GameReset::Entry reset([] { counter = 0; });

#include <functional>

namespace platform {
class Node;
}

namespace game {

class GameReset {
public:
    using Reset = std::function<void()>;

    // Registers a reset; run by every later resetAll.
    static void add(Reset reset);
    // Runs every registered reset, the latest registered first (as destructors run). A reset that
    // registers another (a singleton first used while resetting) is run too.
    static void resetAll();

    // The reset of a screen layer singleton: taken out of the old run's scene, emptied, shown.
    static void addLayer(platform::Node* layer);

    // Registers `reset` when it is made; meant for a function-local or file-scope static.
    struct Entry {
        explicit Entry(Reset reset) { add(std::move(reset)); }
    };
};

}  // namespace game
