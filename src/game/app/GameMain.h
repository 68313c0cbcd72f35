#pragma once
// The one way to change stage: every operation puts a loading curtain for its
// stage into the overlay layer (the logo excepted), one at a time: while a curtain
// is up, further changes are ignored. Holds no state.

#include <cstdint>
#include <optional>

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
    // The title screen; false swaps without curtain (from the logo).
    void onHome(bool isLogo);
    void onStreet();
    void onHairMask1();
    void onHairMask2();
    void onMask();
    // Also sets the bar to the makeup type at once, before the curtain builds the stage.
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
