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
// finger) while every other touch passes to the controllers below. Walk her in by
// moving the controller itself.

#include "game/stages/dressup/DressMediator.h"
#include "game/stages/dressup/DressUpPullOff.h"
#include "game/toolkit/CategoryStage.h"
#include "game/toolkit/FigureDrag.h"
#include "game/toolkit/ListDropStage.h"

namespace game {

class DressUpButtonMediator;
class DressUpListMediator;

class DressUpMediator : public DressMediator, public CategoryStage, public ListDropStage {
public:
    static constexpr float kBlinkOpenSeconds = 2.0f;
    static constexpr float kBlinkShutSeconds = 0.1f;

    // A bride for her own stage (show flag false).
    static DressUpMediator* create();

    // Show mode; read when she enters the scene.
    virtual bool getIsShow() const { return isShow_; }
    virtual void setIsShow(bool isShow) { isShow_ = isShow; }

    // Builds her (onRun), then installs the touch listener.
    void onEnter() override;
    // A pull-off under way is called off: the item stays on and its copy goes.
    void onExit() override;
    // Loads the scene, blinking, the outfit and the face; out of show mode also the list and buttons.
    void onRun();

    // --- her wardrobe
    // Where a dragged wardrobe icon lands: the slot of its category when the release square of the
    // category meets it, else null (the icon flies back).
    platform::Node* decodeDropGire(platform::Touch* touch, ListIconMediator* icon) override;
    // The list's addDressIcon and addDressIconEnd(false): a page is always rebuilt.
    void addDressIcon(DRESSTYPE type) override;
    void addDressIconEnd() override;
    // The list slid away: the buttons show their normal looks.
    void onDressBack() override;

    // --- touches: the pull-off gesture, or dragging her in show mode
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // A cancelled pull-off keeps the item on.
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    // "girl" and her speech bubble "girl" → "duihua"; null before she entered the scene.
    platform::Node* getGirl() const;
    platform::Node* getBubble() const;
    DressUpListMediator* getList() const { return list_; }
    DressUpButtonMediator* getButtonPanel() const { return buttonPanel_; }
    const DressUpPullOff& getPullOff() const { return pullOff_; }
    // The side of the square around a dropped icon that must meet its slot (0: not taken here).
    static int dropSide(DRESSTYPE type);

protected:
    DressUpMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    void addBlink();
    void addWardrobe();
    // The pull-off is over: the category released away from its slot comes off.
    void endPullOff(DRESSTYPE takenOff);

    bool isShow_ = false;
    DressUpListMediator* list_ = nullptr;  // children; none in show mode
    DressUpButtonMediator* buttonPanel_ = nullptr;
    DressUpPullOff pullOff_;
    FigureDrag figureDrag_;
};

}  // namespace game
