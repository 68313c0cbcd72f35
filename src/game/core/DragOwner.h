#pragma once
// Something with a drag under way whose floating picture is on the effect layer
// (a tool panel's drop icon, an item list's dragged copy). It tells the effect
// layer when a drag begins and ends, so that the layer can end every drag still
// under way when the stage goes (GameEffectLayer::onStageLeave).

namespace game {

class DragOwner {
public:
    // Ends the drag as if its finger had lifted where it last was, without any flight back.
    virtual void onDragCut() = 0;

protected:
    ~DragOwner() = default;
};

}  // namespace game
