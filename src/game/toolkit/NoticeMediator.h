#pragma once
// A modal notice card in the window's centre that takes every touch until its
// one button closes it (the shop that is not open yet, the furniture not won
// yet). Shown with GameUiLayer::addSUI; the button takes it away with removeSUI.
// A subclass names the scene file and the button.

#include "game/core/GameMediator.h"

namespace game {

class NoticeMediator : public GameMediator {
public:
    // Loads the card (small scale, centred).
    void onRun() override;
    // Claims every touch; one on the button closes the notice (any touch, when the button cannot
    // be pressed: without its scene file or picture, rather than trap the player).
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

protected:
    NoticeMediator(const char* sceneFile, const char* buttonName)
        : sceneFile_(sceneFile), buttonName_(buttonName) {}

private:
    const char* sceneFile_;
    const char* buttonName_;
};

}  // namespace game
