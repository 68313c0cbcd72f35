#pragma once
// Drag and drop for the tool panels: one panel node (the drop target) becomes
// a floating copy (the drop icon) on the effect layer that follows the finger;
// at release the copy flies back to the node in 0.3 s and the node reappears.
// The panel decides when a drag starts; stage panels hook the three phases.

#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"  // held in a RefPtr, which needs the complete type

namespace platform {
class Texture;
class Touch;
}  // namespace platform

namespace game {

class DropMediator : public GameMediator {
public:
    static constexpr float kReturnSeconds = 0.3f;

    // The floating copy on the effect layer; null when no drag is under way.
    virtual platform::Sprite* getDropIcon() const { return dropIcon_.get(); }
    virtual void setDropIcon(platform::Sprite* icon) { dropIcon_ = icon; }
    // The panel node being dragged (a sprite); null when no drag is under way.
    virtual platform::Node* getDropTargetNode() const { return dropTargetNode_; }
    virtual void setDropTargetNode(platform::Node* node) { dropTargetNode_ = node; }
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

    // A panel torn down mid-drag takes its floating icon with it.
    void onExit() override;

protected:
    DropMediator() = default;

private:
    void removeDropIcon();

    platform::RefPtr<platform::Sprite> dropIcon_;
    platform::Node* dropTargetNode_ = nullptr;  // a node of the panel's own scene file
};

}  // namespace game
