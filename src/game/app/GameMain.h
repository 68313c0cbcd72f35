#pragma once
// The one way to change stage: every operation puts a loading curtain for its
// stage into the overlay layer (the logo excepted), one at a time: while a curtain
// is up, further changes are ignored. Holds no state.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/app/SceneType.h"

namespace platform {
class Node;
}

namespace game {

class GameMain {
public:
    // The button bar, which lives in a layer above the stage flow: its layer (third of the five)
    // and how it takes the buttons of a stage. The bar hands itself over when it is made.
    struct ButtonBar {
        platform::Node* layer = nullptr;
        std::function<void(SCENETYPE)> setButtonType;
    };

    static GameMain* getInstance();

    void setButtonBar(ButtonBar bar) { buttonBar_ = std::move(bar); }
    // The bar takes the buttons of `type`; nothing before a bar is handed over.
    void showButtons(SCENETYPE type);

    // The host's fixed seed for the random generator (headless --seed); wins over the clock.
    static void setSeedOverride(uint64_t seed);
    static void clearSeedOverride();

    // Seeds the generator, builds the one scene with its five layers, then shows the logo.
    // The application hands the bar over first; without one the scene has the other four.
    void onRun();
    // Hides the banner, sets the bar to the logo type and shows the logo (no curtain).
    void onLogo();
    // Changes to the stage `type`: a loading curtain builds it as its row in the stage table says.
    // false swaps without curtain (from the logo to the title screen).
    void onStage(SCENETYPE type, bool isLogo = true);
    // Whether a curtain is changing the stage now: the stage on screen is about to go.
    static bool isChangingStage();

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

    ButtonBar buttonBar_;
};

}  // namespace game
