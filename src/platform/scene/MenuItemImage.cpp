/*
 * Shows one of three child sprites according to the enabled_ and selected_ flags, and runs a
 * stored callback on activation. initWithFiles() builds the sprites and sizes the item; each later
 * change of state ends in updateLook(), which needs all three sprites to exist.
 */
#include "platform/scene/MenuItemImage.h"

#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"

namespace platform {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Callback callback) {
    if (!Node::init()) return false;
    callback_ = std::move(callback);
    // Must come first: the two later addLook() calls may reuse this sprite's texture, and the
    // content size is taken from it.
    normal_ = addLook(normalFile);
    pressed_ = addLook(selectedFile.empty() ? normalFile : selectedFile, normalFile);
    disabled_ = addLook(disabledFile.empty() ? normalFile : disabledFile, normalFile);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(normal_->getContentSize());
    for (Sprite* look : {normal_, pressed_, disabled_}) {
        look->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    }
    updateLook();
    return true;
}

// A missing picture still gives a look (an empty sprite), so the button's code goes on.
// Looks that repeat the normal picture share its texture: a missing file is reported once.
Sprite* MenuItemImage::addLook(const std::string& file, const std::string& normalFile) {
    Sprite* look = nullptr;
    if (file == normalFile && normal_) {
        look = Sprite::createWithTexture(normal_->getTexture());
    } else if (!file.empty()) {
        look = Sprite::create(file);
    }
    if (!look) look = Sprite::create();
    addChild(look);
    return look;
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops any press, so enabling the item again brings back the normal look rather than the
    // pressed one.
    if (!enabled) selected_ = false;
    updateLook();
}

void MenuItemImage::selected() {
    selected_ = enabled_;
    updateLook();
}

void MenuItemImage::unselected() {
    selected_ = false;
    updateLook();
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemImage> self(this);  // the callback may remove the button
    // Runs a copy, so a callback that calls setCallback() on this item does not destroy the
    // function being executed.
    Callback callback = callback_;
    callback(this);
}

bool MenuItemImage::containsWorldPoint(const Vec2& worldPoint) const {
    // Testing in node space makes the hit area follow the item's rotation and scale. The rectangle
    // starts at (0, 0) because the anchor offset is already part of the transform.
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

// The three conditions exclude each other, so exactly one look is visible.
void MenuItemImage::updateLook() {
    normal_->setVisible(enabled_ && !selected_);
    pressed_->setVisible(enabled_ && selected_);
    disabled_->setVisible(!enabled_);
}

}  // namespace platform
