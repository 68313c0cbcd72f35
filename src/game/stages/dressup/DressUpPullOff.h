#pragma once
// The bride's pull-off gesture: a worn accessory (earrings, necklace, headwear,
// shoes, gloves) is picked up from her figure and follows the finger as a copy
// while its slot is hidden; released far enough from its slot, it comes off.
//
// A press that stays within a tap's travel of where it came down is a tap, not
// a pull: it never takes anything off, wherever on the item it lands.
//
// One pull at a time: a touch that begins while a copy is out is refused. A
// cancelled touch, or a stage left mid-pull, puts the item back as it was.

#include "game/core/DressType.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Touch;
}

namespace game {

class DressUpPullOff {
public:
    // Above every slot of the figure, so the copy is seen wherever it goes.
    static constexpr int kCopyZ = 100;

    // Picks up the first worn accessory of `girl` under the touch (earrings, necklace, headwear,
    // shoes, gloves, in that order): its slot hides and a copy of its picture stands in its place.
    // The slot picked up, or null when none is under the finger or a copy is out already.
    platform::Node* begin(platform::Node* girl, platform::Touch* touch);
    // The copy follows the finger.
    void move(platform::Touch* touch);
    // The finger lifts: the slot shows again, the copy goes. The category to take off when the
    // finger travelled past a tap and the release point is too far from the slot (its release
    // square misses it), else DT_NONE.
    DRESSTYPE end(platform::Touch* touch);
    // The pull is called off (cancelled touch, stage left): the item stays on, the copy goes.
    void cancel();

    bool isPulling() const { return copy_ != nullptr; }
    platform::Sprite* getCopy() const { return copy_.get(); }
    platform::Node* getSlot() const { return slot_.get(); }

    // The side of the release square of a slot's category (0 for slots that cannot be pulled).
    static int releaseSide(DRESSTYPE type);

private:
    // Whether the finger, lifting at `releasePoint`, never went past a tap's travel.
    bool isTap(const platform::Vec2& releasePoint) const;
    void finish();

    platform::RefPtr<platform::Sprite> copy_;  // a child of "girl" while out
    platform::RefPtr<platform::Node> slot_;
    DRESSTYPE type_ = DT_NONE;
    platform::Vec2 firstPoint_;  // world, where the finger came down
    platform::Vec2 lastPoint_;
};

}  // namespace game
