#pragma once
// The one way to change stage: every operation puts a loading curtain for its
// stage into the overlay layer (the logo excepted), one at a time: while a curtain
// is up, further changes are ignored. Holds no state.

#include <cstdint>
#include <optional>

#include "game/app/SceneType.h"

namespace game {

class GameMain {
public:
    static GameMain* getInstance();

    // The host's fixed seed for the random generator (headless --seed); wins over the clock.
    static void setSeedOverride(uint64_t seed);
    static void clearSeedOverride();

    // Seeds the generator, builds the one scene with its five layers, then shows the logo.
    void onRun();
    // Hides the banner, sets the bar to the logo type and shows the logo (no curtain).
    void onLogo();
    // Changes to the stage `type`: a loading curtain builds it as its row in the stage table says.
    // false swaps without curtain (from the logo to the title screen).
    void onStage(SCENETYPE type, bool isLogo = true);

    // --- the stages by name, where the game calls them
    // The title screen; false swaps without curtain (from the logo).
    void onHome(bool isLogo);
    void onStreet();
    void onHairMask1();
    void onHairMask2();
    void onMask();
    void onMakeUp();
    void onDressUp();
    void onFriendDressup();
    void onManDressUp();
    void onShow();

private:
    GameMain() = default;
    static std::optional<uint64_t>& seedOverride();
};

}  // namespace game
