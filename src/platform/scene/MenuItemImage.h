#pragma once
// An image button: a normal picture, a picture shown while pressed and one shown
// while disabled (file names through the texture cache), and a callback that runs
// when a press is released over the button. A Menu parent handles the touches.
//
// The item's content size is its normal picture's size and its anchor the centre,
// so its position is where the button's centre lies. A picture that cannot be
// loaded leaves that look empty (one log line from the texture cache).

#include <functional>
#include <string>

#include "platform/scene/Node.h"

namespace platform {

class Sprite;

class MenuItemImage : public Node {
public:
    // Receives the item itself.
    using Callback = std::function<void(Ref* sender)>;

    // An empty selected or disabled name shows the normal picture for that look.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    // A disabled item shows its disabled picture and ignores touches.
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    // Shows the pressed picture.
    void selected();
    // Back to the normal picture.
    void unselected();
    // Runs the callback (when enabled).
    void activate();
    // Whether `worldPoint` lies on the item's content rectangle.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }
    Sprite* getDisabledImage() const { return disabled_; }

protected:
    MenuItemImage() = default;

private:
    Sprite* addLook(const std::string& file, const std::string& normalFile = {});
    void updateLook();

    Sprite* normal_ = nullptr;  // the three looks are children of the item
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace platform
