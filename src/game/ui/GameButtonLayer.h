#pragma once
// The button bar's layer, third of the five screen layers. For now it keeps the
// stage type it is set up for; the overlay layer shows and hides it as a whole.

#include "game/app/SceneType.h"
#include "platform/scene/Layer.h"

namespace game {

class GameButtonLayer : public platform::Layer {
public:
    static GameButtonLayer* getInstance();

    // The stage the bar is set up for.
    virtual SCENETYPE getButtonType() const { return buttonType_; }
    // Sets the bar up for the stage `type`.
    virtual void setButtonType(SCENETYPE type) { buttonType_ = type; }

private:
    GameButtonLayer() = default;

    SCENETYPE buttonType_ = SCENE_HOME;
};

}  // namespace game
