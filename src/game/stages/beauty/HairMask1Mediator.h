#pragma once
// The hair wash: the bride at the basin with one page of four tools below her.
// Shampoo raises foam bubbles where the hand rubs ("paopao"), the shower pops
// them and rinses the hair layer ("hair_mask"), the conditioner is painted on
// that layer and the towel wipes it clear. A hint hand shows the next tool.
// The bride takes no touches herself: the panel has them all.

#include "game/core/GameMediator.h"

namespace platform {
class Sprite;
}

namespace game {

class HairMask1ButtonMediator;

class HairMask1Mediator : public GameMediator {
public:
    // The hair layer's blank picture, the paint engine's working copy of it between visits.
    static constexpr const char* kBlankLayer = "hufasu_touming_mask.png";
    static constexpr float kBubbleSeconds = 0.5f;
    // Bubbles the foam holds at most, enough to cover it several times over: a child rubbing for
    // minutes would otherwise add one per finger move for ever. Past it the oldest goes.
    static constexpr size_t kMaxPaoPao = 120;

    static HairMask1Mediator* create();

    // Builds the stage, then only the node's own entry (no touch listener).
    void onEnter() override;
    // Ends a drag still under way and blanks the painted hair layer for the next visit.
    void onExit() override;

    // Loads "fairMake1.csb" and adds the panel (one page).
    void onRun() override;
    // A bubble grows at a world point inside the foam area (nothing outside it); with the foam
    // full, the oldest bubble goes.
    void addPaoPao(const platform::Vec2& point);
    // Every full-grown bubble under the world point shrinks away.
    void removePaoPao(const platform::Vec2& point);
    // The hint for step 1 to 4 (shampoo, shower, conditioner, towel); ignored below the highest
    // step shown so far.
    void addHead(int step);
    using GameMediator::addHead;

    HairMask1ButtonMediator* getPanel() const { return panel_; }
    int getHeadStep() const { return headStep_; }
    platform::Node* getPaoPao() const;
    platform::Sprite* getHairMask() const;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    HairMask1Mediator() = default;

    HairMask1ButtonMediator* panel_ = nullptr;  // a child
    int headStep_ = 0;
};

}  // namespace game
