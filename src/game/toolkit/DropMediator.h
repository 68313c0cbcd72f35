#pragma once
// Drag and drop for the tool panels: one panel node (the drop target) becomes
// a floating copy (the drop icon) on the effect layer that follows the finger;
// at release the copy flies back to the node in 0.3 s and the node reappears.
// The panel decides when a drag starts; stage panels hook the three phases.

#include "game/core/DragOwner.h"
#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"  // held in a RefPtr, which needs the complete type

namespace platform {
class Texture;
}  // namespace platform

namespace game {

class DropMediator : public GameMediator, public DragOwner {
public:
    static constexpr float kReturnSeconds = 0.3f;

    // The floating copy on the effect layer; null when no drag is under way.
    virtual platform::Sprite* getDropIcon() const { return dropIcon_.get(); }
    virtual void setDropIcon(platform::Sprite* icon) { dropIcon_ = icon; }
    // The panel node being dragged (a sprite); null when no drag is under way.
    virtual platform::Node* getDropTargetNode() const { return dropTargetNode_; }
    virtual void setDropTargetNode(platform::Node* node) { dropTargetNode_ = node; }
    // The dragged node's name, what the stage panels act on ("" when no drag is under way).
    std::string getDropTargetName() const {
        return dropTargetNode_ ? dropTargetNode_->getName() : std::string();
    }
    // Hooks for the stage panels; nothing here.
    virtual void onVirtualDropBegin(platform::Touch* touch);
    virtual void onVirtualDropMove(platform::Touch* touch);
    virtual void onVirtualDropEnd(platform::Touch* touch);

    // Replaces the drop icon by a new sprite of `texture` at `position` (world), at the big scale.
    void addDropIcon(platform::Texture* texture, const platform::Vec2& position);
    // Hides the target, shows its copy under the finger, then the begin hook.
    void onDropBegin(platform::Touch* touch);
    // The icon follows the finger; the move hook runs only while the icon is visible.
    void onDropMove(platform::Touch* touch);
    // The end hook, then the flight back.
    void onDropEnd(platform::Touch* touch);
    // Flies the icon to the target's anchor in world space, then onDropEndCallBack.
    void onDropEndBegin();
    // Removes the icon, shows the target again and forgets it.
    void onDropEndCallBack();

    // A drag cut short ends exactly as if the finger had lifted where it last was: the end hook
    // runs with that touch, then the icon goes at once instead of flying back, and the target shows
    // again. During the flight back it only lands the icon at once; idle, it does nothing.
    // Stages need not call it: the panel calls it when it leaves the scene, and the curtain (for
    // the exit question, home, reset and every other change of stage) calls it through the effect
    // layer before it removes the old stage, so end hooks stop their loops and strokes.
    virtual void onDropCancel();
    void onDragCut() override { onDropCancel(); }
    // Whether the icon is flying back (the end hook has run).
    bool isDropReturning() const { return isReturning_; }

    // A panel that leaves the scene mid-drag ends the drag first (onDropCancel).
    void onExit() override;

protected:
    DropMediator() = default;
    ~DropMediator() override;

private:
    void removeDropIcon();

    platform::RefPtr<platform::Sprite> dropIcon_;
    platform::Node* dropTargetNode_ = nullptr;     // a node of the panel's own scene file
    platform::RefPtr<platform::Touch> dropTouch_;  // the dragging finger, for a cancel
    bool isReturning_ = false;
};

}  // namespace game
