#pragma once
// The photo panel: a snapshot of the stage (background and stage layers only) on a
// white card, with buttons to close, store the photo in the device's pictures, or mail it.

#include "game/core/GameMediator.h"

namespace platform {
class Sprite;
}

namespace game {

class PrintScreen : public GameMediator {
public:
    static PrintScreen* create();

    // Hides the banner, builds the panel, then takes touches.
    void onEnter() override;
    // Closed: shows the banner and an interstitial (not when the whole scene goes); hands the
    // snapshot back to PrintScreenManager.
    void onExit() override;
    // Background, white card, a new snapshot, then the close, e-mail and photos buttons.
    void onRun() override;

    // Close, photos or e-mail when one is hit (close on any touch, when it cannot be pressed).
    // Every touch is claimed: the stage under the panel must not react while it is open.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    platform::Sprite* getCloseButton() const { return close_; }
    platform::Sprite* getPhotosButton() const { return photos_; }
    platform::Sprite* getEmailButton() const { return email_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    PrintScreen() = default;
    platform::Vec2 addBackground();
    void addCard(const platform::Vec2& frameScale);
    void addSnapshot(const platform::Vec2& frameScale);
    platform::Sprite* addButton(const char* picture, const platform::Vec2& anchor, const platform::Vec2& at);
    void detachSnapshot();

    platform::Sprite* close_ = nullptr;  // the three buttons are children of the panel
    platform::Sprite* photos_ = nullptr;
    platform::Sprite* email_ = nullptr;
};

}  // namespace game
