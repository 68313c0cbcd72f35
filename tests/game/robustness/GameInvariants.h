#pragma once
// What must hold in the running game whatever the player did: a running scene with
// its five layers in order, no node placed at a NaN or infinite point, one stage at
// most, the button bar shown whenever the overlay layer is empty and hidden under a
// curtain, the dim background only behind an overlay, and no stopped particle
// system on the effect layer that no tool follows and that will not go by itself.

#include <string>

namespace testsupport {
class GameHarness;
}

namespace gametest {

class GameInvariants {
public:
    // Empty when everything holds, else the first broken rule in words.
    static std::string check(const testsupport::GameHarness& game);
    // Whether a loading curtain is in the overlay layer now.
    static bool curtainUp();

private:
    static std::string checkLayers(const testsupport::GameHarness& game);
    static std::string checkNodes(const testsupport::GameHarness& game);
    static std::string checkStage();
    static std::string checkOverlays();
    static std::string checkEffects();
};

}  // namespace gametest
