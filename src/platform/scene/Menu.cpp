/*
 * Turns one touch at a time into a press on a child button. The begin step finds the topmost item
 * under the finger and keeps it with the touch id; move, end and cancel act only for that id. The
 * menu listens from enter to exit, and leaving the tree drops a press without running its
 * callback.
 */
#include "platform/scene/Menu.h"

#include "platform/input/Touch.h"
#include "platform/scene/NodeTree.h"
#include "platform/scene/ShownInTree.h"

namespace platform {

Menu* Menu::create(const std::vector<MenuItemImage*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    for (MenuItemImage* item : items) {
        if (item) menu->addChild(item);
    }
    menu->autorelease();
    return menu;
}

MenuItemImage* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Last drawn is on top: it takes the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || pressed_ || !isRunning() || !isShownInTree(this)) return false;
    MenuItemImage* item = itemAt(touch->getLocation());
    if (!item) return false;
    pressed_ = item;
    touchId_ = touch->getId();
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    if (isOverPressed(touch->getLocation())) {
        pressed_->selected();
    } else {
        pressed_->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    RefPtr<Menu> self(this);  // the callback may change the stage and remove the menu
    // This reference holds the item through the calls below, even if its callback removes it from
    // the menu.
    RefPtr<MenuItemImage> item = std::move(pressed_);
    bool over = item->containsWorldPoint(touch->getLocation()) && item->isVisible();
    // The normal look comes back before the callback runs, and also when the finger was lifted
    // elsewhere.
    item->unselected();
    if (over) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    pressed_->unselected();
    pressed_.reset();
}

// The id stays behind after a press ends, so it counts only while an item is held.
bool Menu::isHeldTouch(const Touch* touch) const { return pressed_ && touch->getId() == touchId_; }

bool Menu::isOverPressed(const Vec2& worldPoint) const {
    return pressed_->isVisible() && pressed_->containsWorldPoint(worldPoint);
}

void Menu::onEnter() {
    Node::onEnter();
    touches_.attach(NodeTree::get().getEventDispatcher(), this);
}

void Menu::onExit() {
    touches_.detach();
    if (pressed_) {
        pressed_->unselected();
        pressed_.reset();
    }
    Node::onExit();
}

}  // namespace platform
