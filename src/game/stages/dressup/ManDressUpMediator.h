#pragma once
// The groom stage: the groom ("man.csb", "girl" with his slots) in front of
// the couple's room (JiaJuMediator, below him), his category buttons on the
// left and his wardrobe on the right. Two pulsing buttons in the lower right
// corner switch between the groom view and the room view; each switch moves
// the panels and the groom in 0.5 s. In the room view the buttons, the list and
// the groom are out of the window and the room's furniture list is shown.
//
// Show mode, for the stages that show the groom beside the bride (the wedding
// show): create it, setIsShow(true) before adding it, add it where he should
// stand (its position moves the whole figure; setVisible hides him). It then
// builds only the groom in his outfit from GameData: no room, no panels, no
// buttons, and a touch on his body while the controller is visible drags him
// anywhere (the touch is claimed; a touch elsewhere is not).
//
//     ManDressUpMediator* groom = ManDressUpMediator::create();
//     groom->setIsShow(true);
//     parent->addChild(groom);
//     groom->setPositionX(250 * GameOther::getWindowSmallScale());

#include <span>

#include "game/stages/dressup/FigureStageMediator.h"
#include "platform/base/Geometry.h"

namespace platform {
class MenuItemImage;
class Ref;
}  // namespace platform

namespace game {

class JiaJuMediator;
class ManDressUpButtonMediator;
class ManDressUpListMediator;

class ManDressUpMediator : public FigureStageMediator {
public:
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kCornerInset = 50;  // the view buttons' centre from the lower right corner
    static constexpr const char* kRoomButton = "anniu_jiaju.png";
    static constexpr const char* kGroomButton = "anniu_man.png";

    static ManDressUpMediator* create();

    // The room (unless in show mode), the groom in his outfit, then the panels and the two view
    // buttons; opens in the groom view.
    void onRun() override;

    // The groom view: the room button shown, the room's list away, panels and groom back in place.
    void onMan(platform::Ref* sender);
    // The room view: the groom button shown, the room's list in, panels and groom away.
    void onJiaJu(platform::Ref* sender);
    // Moves the button column, the list and the groom in (true) or out of the window (false).
    void decodeVisible(bool showGroom);

    JiaJuMediator* getRoom() const { return room_; }
    platform::MenuItemImage* getRoomButton() const { return roomButton_; }
    platform::MenuItemImage* getGroomButton() const { return groomButton_; }
    // Where the scene file puts the groom.
    const platform::Vec2& getHomePosition() const { return homePosition_; }

protected:
    ManDressUpMediator() = default;
    std::span<const DropSquare> dropSquares() const override;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    void addViewButtons();
    platform::MenuItemImage* addViewButton(const char* picture,
                                           void (ManDressUpMediator::*onPress)(platform::Ref*));
    // Runs a 0.5 s move of `node` to `to`, replacing the move of an earlier switch.
    static void moveTo(platform::Node* node, const platform::Vec2& to);

    JiaJuMediator* room_ = nullptr;  // children of the stage
    platform::MenuItemImage* roomButton_ = nullptr;
    platform::MenuItemImage* groomButton_ = nullptr;
    platform::Vec2 homePosition_;
};

}  // namespace game
