#pragma once
// What the game knows about each stage, in one row per stage: the button bar it
// shows, where the bar's next and reset buttons lead, how the curtain sets it up
// (music, background, advertising, ambient effects), how its controller is made
// and what runs when it is left. The rows live above this folder, with the stages
// they name (game/stages/StageRows.cpp), so nothing here includes a stage.
//
// Adding a stage: put its controller in its own folder under src/game/stages/,
// then add its row to the table in src/game/stages/StageRows.cpp. Nothing else
// names a stage type.

#include <array>
#include <optional>
#include <span>

#include "game/app/SceneType.h"

namespace platform {
class Node;
}

namespace game {

class GameMediator;

// The button bar of a stage: the upper-left menu, the upper-right menu and its one button.
struct StageBar {
    enum RightButton { NONE, NEXT, EXIT };
    bool leftMenu;
    bool rightMenu;
    RightButton rightButton;
};

// The advertising calls the curtain makes for a stage, in order.
enum StageAd { AD_NONE, AD_HIDE_BANNER, AD_SHOW_BANNER, AD_CHARTBOOST, AD_ADMOB };

// The ambient effects of the background layer a stage switches on (bit set).
enum StageEffect { FX_NONE = 0, FX_XING = 1, FX_CAIDAI = 2, FX_MEIGUI = 4 };

struct StageRow {
    SCENETYPE type;
    StageBar bar;
    std::optional<SCENETYPE> next;   // where the bar's next button leads
    std::optional<SCENETYPE> reset;  // what the bar's reset button builds
    // Whether the curtain builds this stage (the logo is shown without one and builds nothing).
    bool built;
    // Whether the bar takes this stage's buttons as soon as the change is asked for, before the
    // curtain has built it (it is hidden meanwhile).
    bool barBeforeCurtain;
    const char* music;       // null: the current track goes on
    const char* background;  // null: the stage places its own
    std::array<StageAd, 2> ads;
    int effects;  // StageEffect bits
    // A new controller (autoreleased), or null where the stage has none yet. The curtain adds it to
    // the stage layer; the logo's goes into the overlay layer without a curtain (GameMain::onLogo).
    GameMediator* (*create)();
    // Run by the curtain before the stage is removed (the makeup stage stores its painted face);
    // null: nothing.
    void (*onLeave)(platform::Node* stage);
    // The scene files its build loads, so that their pictures can be decoded while the curtain
    // closes (StagePictures); a stage test checks the list against what the build shows.
    std::span<const char* const> scenes;
};

class StageTable {
public:
    // The row of `type`, or null for a type that is not in the table.
    static const StageRow* find(SCENETYPE type);
    static std::span<const StageRow> rows();
};

// The table itself, defined with the stages (game/stages/StageRows.cpp).
std::span<const StageRow> stageRows();

}  // namespace game
