#pragma once
// The bride: her stage ("dressup.csb" at the bottom, big scale) with the
// category buttons on the left and the wardrobe list on the right. An item goes
// on by tapping its icon or by pulling the icon out of the list onto her; a worn
// accessory comes off when it is dragged away from her (DressUpPullOff).
//
// SHOW MODE: the same bride, character only, for the stages she visits (the
// bridesmaid's stage, the wedding show). Create, set the show flag, add:
//
//     DressUpMediator* bride = DressUpMediator::create();
//     bride->setIsShow(true);       // before it enters the scene
//     parent->addChild(bride);      // builds itself on entering
//     bride->getBubble();           // "girl" → "duihua", for a dialogue
//
// On entering she blinks, wears her outfit and the painted face from the makeup
// stage, and her speech bubble is hidden; in show mode there is no list, no
// button and no pull-off, and a touch on her body drags her ("girl" follows the
// finger, one finger at a time) while every other touch passes to the
// controllers below. Walk her in by moving the controller itself.

#include "game/stages/dressup/DressUpPullOff.h"
#include "game/stages/dressup/FigureStageMediator.h"

namespace game {

class DressUpListMediator;

class DressUpMediator : public FigureStageMediator {
public:
    static constexpr float kBlinkOpenSeconds = 2.0f;
    static constexpr float kBlinkShutSeconds = 0.1f;

    // A bride for her own stage (show flag false).
    static DressUpMediator* create();

    // A pull-off under way is called off: the item stays on and its copy goes.
    void onExit() override;
    // Loads the scene, blinking, the outfit and the face; out of show mode also the list and buttons.
    void onRun() override;

    // Her speech bubble "girl" → "duihua"; null before she entered the scene.
    platform::Node* getBubble() const;
    DressUpListMediator* getList() const;
    const DressUpPullOff& getPullOff() const { return pullOff_; }

protected:
    DressUpMediator() = default;

    std::span<const DropSquare> dropSquares() const override;
    // The pull-off gesture on her accessories.
    bool onDressTouchBegan(platform::Touch* touch) override;
    void onDressTouchMoved(platform::Touch* touch) override;
    void onDressTouchEnded(platform::Touch* touch) override;
    // A cancelled pull-off keeps the item on.
    void onDressTouchCancelled(platform::Touch* touch) override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    void addBlink();

    DressUpPullOff pullOff_;
};

}  // namespace game
