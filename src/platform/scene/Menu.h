#pragma once
// A set of image buttons sharing one touch listener. A touch that begins on a
// shown, enabled item is claimed and swallowed; the item shows its pressed picture
// while the finger stays over it and calls back when the finger is lifted there.
//
// Items are the menu's MenuItemImage children, in the menu's own space: placed at
// (0, 0) in an unscaled parent, their positions are window coordinates. A hidden
// menu (or one under a hidden parent) claims nothing.

#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/input/NodeTouchListener.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Node.h"

namespace platform {

class Touch;

class Menu : public Node {
public:
    // A menu holding `items` (null entries are skipped), in that order.
    static Menu* create(const std::vector<MenuItemImage*>& items = {});

    bool isEnabled() const { return enabled_; }
    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The item being pressed, or null.
    MenuItemImage* getPressedItem() const { return pressed_.get(); }
    // The topmost shown, enabled item under `worldPoint`, or null.
    MenuItemImage* itemAt(const Vec2& worldPoint) const;

    // --- touches (the menu's own listener calls these)
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;

private:
    bool isHeldTouch(const Touch* touch) const;
    bool isOverPressed(const Vec2& worldPoint) const;

    bool enabled_ = true;
    NodeTouchListener touches_;
    RefPtr<MenuItemImage> pressed_;
    int touchId_ = -1;
};

}  // namespace platform
