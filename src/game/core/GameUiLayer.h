#pragma once
// The overlay layer: the logo, the loading curtain and the dialogs, with a dim
// background behind modal dialogs. The button bar is hidden while an overlay is up
// (the bar hands itself over when it is made; this layer knows it only as a node).

#include "platform/scene/Layer.h"

namespace platform {
class Sprite;
}

namespace game {

class GameUiLayer : public platform::Layer {
public:
    static GameUiLayer* getInstance();

    // Hides the button bar and adds the overlay.
    void addUI(platform::Node* node);
    // Shows the button bar and removes the overlay with clean-up. The overlay may be closing itself
    // from its own handler or sequence: it lives until the frame ends.
    void removeUI(platform::Node* node);
    // Adds the dim background over the whole window, unless one is shown.
    void addBg();
    // Removes the dim background, if one is shown.
    void removeBg();
    // A modal dialog: dim background, button bar hidden, then the dialog above them.
    void addSUI(platform::Node* node);
    // Closes a modal dialog: no dim background, button bar shown, dialog removed (kept alive to the
    // end of the frame, as the dialog usually closes itself from its own handler).
    void removeSUI(platform::Node* node);

    // Offers the Back key to the overlays from the top one down (GameMediator::onBackKey): true when
    // one took it.
    bool offerBackKey();

    // The button bar to hide while an overlay is up (null: none).
    void setButtonBar(platform::Node* bar) { buttonBar_ = bar; }

    // Forgets the dim background too.
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The dim background, or null when none is shown.
    platform::Sprite* getDimBackground() const { return dimBackground_; }

private:
    GameUiLayer() = default;
    void setButtonBarVisible(bool visible);

    platform::Sprite* dimBackground_ = nullptr;  // a child of the layer while shown
    platform::Node* buttonBar_ = nullptr;        // a singleton layer that lives for the process
};

}  // namespace game
