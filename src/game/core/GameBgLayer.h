#pragma once
// The bottom layer: the stage's background picture and background scene files,
// the ambient effects (sparkle, stars, rose petals, ribbons) and the praise voice
// added every 0.3 s, and the Back key, which it hands to whoever asks for the exit
// alert (the stage flow installs that).

#include <functional>

#include "game/core/GameProperty.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/scene/Layer.h"

namespace game {

class GameBgLayer : public platform::Layer {
    // Ambient effect switches, all off at creation; CanTing has no effect of its own.
    GAME_PROPERTY(bool, IsShan, false)
    GAME_PROPERTY(bool, IsXing, false)
    GAME_PROPERTY(bool, IsMeiGui, false)
    GAME_PROPERTY(bool, IsCanTing, false)
    GAME_PROPERTY(bool, IsCaiDai, false)

public:
    static GameBgLayer* getInstance();

    // Starts the 0.3 s ticks and the Back key listener.
    void onEnter() override;
    void onExit() override;

    // Adds `file` at the window centre, covering the window (big scale).
    void setBg(const char* file);
    // What a release of the Back key does (empty: nothing).
    void setOnBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }

    // Switches every ambient effect off.
    void switchEffectsOff();

    // One tick: each switched-on effect in turn, then the praise check.
    void onTick();
    // Plays a praise voice once at least seven items were put on since the last one.
    void addDialog();
    // One sparkle at a random point.
    void addShan();
    // None, one or two stars at random points.
    void addXing();
    // A rose petal drifting down from the top edge.
    void addMegiGui();
    // A ribbon drifting down from the top edge.
    void addCaiDai();

private:
    GameBgLayer() = default;
    // A sprite falling from a random point of the top edge to the bottom in 3 to 5 s.
    void addFalling(const char* file);
    // One star picture growing at `at`, then turning and fading, each for `seconds`.
    void addStar(const char* file, const platform::Vec2& at, float seconds);
    void onKeyReleased(platform::KeyCode code);

    platform::RefPtr<platform::EventListenerKeyboard> keyListener_;
    std::function<void()> onBack_;
};

}  // namespace game
