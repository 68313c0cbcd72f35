#pragma once
// The top layer: the icon dragged out of a list, particle systems that follow
// tools, and the scene lock, which takes every touch while GameData says so.
// It also knows the drags under way (DragOwner), so that a stage that goes ends
// them and leaves nothing of them behind.

#include <string>
#include <vector>

#include "game/core/DragOwner.h"
#include "game/core/EffectParticle.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/scene/Layer.h"

namespace platform {
class Sprite;
class Touch;
}  // namespace platform

namespace game {

class GameEffectLayer : public platform::Layer {
public:
    static GameEffectLayer* getInstance();

    // Registers the scene lock's listener (above every other touch listener of the game).
    void onEnter() override;
    void onExit() override;

    // --- the icon dragged out of a list
    // A new, still hidden icon of `file` at the touch (the previous one is forgotten, not removed).
    void onListTouchBegin(const std::string& file, platform::Touch* touch);
    // The icon follows the finger and shows.
    void onListTouchMoved(platform::Touch* touch);
    // The icon flies to `position` in 0.1 s and goes away. `target` is not used.
    void onListTouchEnd(platform::Node* target, const platform::Vec2& position);
    // Removes the icon and forgets it.
    void onListTouchEndCallBacl(platform::Node* icon);
    platform::Sprite* getDragIcon() const { return dragIcon_; }

    // --- particles that follow their owner
    // Adds the system of `file` at `position` (z −1), spread by the small scale, particles at their size.
    void addParticleEffect(const std::string& file, platform::Node* owner, const platform::Vec2& position);
    // Moves the first system of `owner`.
    void moveParticleEffect(platform::Node* owner, const platform::Vec2& position);
    // Stops the first system of `owner` emitting and forgets it; it leaves the layer once its alive
    // particles have finished.
    void removeParticleEffect(platform::Node* owner);
    const std::vector<EFFECTPARTICLE>& getParticleList() const { return particles_; }

    // Forgets the dragged icon and the particle list too.
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // --- drags under way
    // A drag has begun (once per owner, however often it is called) or has ended.
    void addDrag(DragOwner* owner);
    void removeDrag(DragOwner* owner);
    // Ends every drag under way as if its finger had lifted (their end hooks stop loops and close
    // strokes); nothing flies back.
    void cutDrags();
    // The curtain, before it removes a stage: cuts the drags, then removes everything the stage put
    // here (drop icons, dragged copies, particles alive or finishing).
    void onStageLeave();

private:
    GameEffectLayer() = default;
    bool onLockTouchBegan();
    std::vector<EFFECTPARTICLE>::iterator findParticle(platform::Node* owner);

    platform::Sprite* dragIcon_ = nullptr;  // a child of the layer while dragged
    std::vector<EFFECTPARTICLE> particles_;
    std::vector<DragOwner*> drags_;  // each unregisters itself at the latest when it is destroyed
    platform::RefPtr<platform::EventListenerTouchOneByOne> lockListener_;
};

}  // namespace game
