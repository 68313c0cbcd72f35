#pragma once
// The button bar, third of the five screen layers: a menu in the upper-left corner
// that folds out into home, sound, reset and camera, and a next or exit button in
// the upper-right corner. Which of them show depends on the stage it is set up for.
// Node names, for dumps and scripts: "left_menu" holds "setup", "close", "home", "sound_on",
// "sound_off", "reset" and "camera"; "right_menu" holds "exit" and "next".

#include <array>
#include <optional>
#include <vector>

#include "game/app/SceneType.h"
#include "game/app/StageTable.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/scene/Layer.h"

namespace platform {
class Event;
class Menu;
class MenuItemImage;
class Ref;
class Touch;
}  // namespace platform

namespace game {

class GameButtonLayer : public platform::Layer {
public:
    static GameButtonLayer* getInstance();

    // The stage the bar is set up for.
    virtual SCENETYPE getButtonType() const { return buttonType_; }
    // Shows the menus and the right button of the stage `type`; nothing before the bar is built.
    virtual void setButtonType(SCENETYPE type);

    // Builds the bar on first entry; every entry lays it out folded for the current window and
    // registers the listener that folds an open menu on any other touch.
    void onEnter() override;
    void onExit() override;

    // --- button actions (the sender is the pressed item; null when called from code)
    // Folds the menu out.
    void onSetUp(platform::Ref* sender);
    // Folds the menu in; clicks only when a sender is given.
    void onClose(platform::Ref* sender = nullptr);
    // Back to the title screen.
    void onHome(platform::Ref* sender);
    // On to the next stage (makeup after the facial mask, hair styling after the hair wash).
    void onNext(platform::Ref* sender);
    // Builds the current stage again.
    void onReset(platform::Ref* sender);
    // Mutes; the menu stays open.
    void onPauseSound(platform::Ref* sender);
    // Unmutes; the menu stays open.
    void onResumeSound(platform::Ref* sender);
    // Opens the photo panel.
    void onScreen(platform::Ref* sender);
    // Asks whether to leave for the street.
    void onExitBtn(platform::Ref* sender);

    // Whether the menu is folded out (the close button shows).
    bool isMenuOpen() const;
    // World rectangles of the corner buttons on screen (setup or close, exit or next), which a
    // stage's speech bubble keeps clear of.
    std::vector<platform::Rect> getCornerButtonBoxes() const;

    // --- touches seen before every stage listener (never claimed)
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);

private:
    // A left-menu button that moves out when the menu opens; `open` in design units from the
    // window's upper-left corner.
    struct FoldingButton {
        platform::MenuItemImage* button;
        platform::Vec2 open;
    };

    GameButtonLayer() = default;

    void buildBar();
    std::array<FoldingButton, 5> foldingButtons() const;
    platform::MenuItemImage* addButton(const char* name, const char* picture,
                                       void (GameButtonLayer::*action)(platform::Ref*));
    void layOut();
    void startPulse(platform::MenuItemImage* button);
    void pulse(platform::MenuItemImage* button);
    void moveFoldingButtons(bool open);
    // Changes to the stage named by the current stage's row (its next or reset column), if any.
    void leaveFor(std::optional<SCENETYPE> StageRow::*target);
    void showSoundState(bool muted);
    bool hitsButton(const platform::Vec2& point) const;
    void registerTouchListener();
    void removeTouchListener();

    SCENETYPE buttonType_ = SCENE_HOME;

    // Children of the two menus (the scene graph owns them).
    platform::MenuItemImage* setup_ = nullptr;
    platform::MenuItemImage* close_ = nullptr;
    platform::MenuItemImage* home_ = nullptr;
    platform::MenuItemImage* soundOn_ = nullptr;
    platform::MenuItemImage* soundOff_ = nullptr;
    platform::MenuItemImage* reset_ = nullptr;
    platform::MenuItemImage* camera_ = nullptr;
    platform::MenuItemImage* exit_ = nullptr;
    platform::MenuItemImage* next_ = nullptr;
    platform::Menu* leftMenu_ = nullptr;
    platform::Menu* rightMenu_ = nullptr;
    platform::RefPtr<platform::EventListenerTouchOneByOne> touchListener_;
};

}  // namespace game
