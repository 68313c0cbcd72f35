#pragma once
// The base of the stages that dress a full figure (the groom, the bridesmaid):
// a DressMediator with a category button column on the left and a wardrobe
// panel on the right, whose icons can also be pulled out of the list and
// dropped on the figure. In show mode (set before the controller enters the
// scene) the subclass builds only the figure, which the player drags around
// by its body ("girl") while the controller is visible.
//
// The subclass builds its scene in its build step (onRun), then, unless in show mode,
// calls addWardrobe() with its two panels; it lists where each category's
// icon may be dropped (dropSquares) and may take touches of its own outside
// show mode (onDressTouch*).

#include <span>

#include "game/core/DressType.h"
#include "game/stages/dressup/DressMediator.h"
#include "game/toolkit/CategoryStage.h"
#include "game/toolkit/FigureDrag.h"
#include "game/toolkit/ListDropStage.h"

namespace game {

class CategoryButtonMediator;
class DressListMediator;

class FigureStageMediator : public DressMediator, public ListDropStage, public CategoryStage {
public:
    // Where a dragged icon of a category lands: a square of `side` (the slot's node units) centred on
    // the release point must meet the slot node under "girl".
    struct DropSquare {
        DRESSTYPE type;
        const char* slot;
        int side;
    };

    // Show mode: only the figure, dragged by its body. Set it before the controller enters.
    virtual bool getIsShow() const { return isShow_; }
    virtual void setIsShow(bool isShow) { isShow_ = isShow; }

    // The slot under "girl" that takes a wardrobe icon released at the touch, or null.
    platform::Node* decodeDropGire(platform::Touch* touch, ListIconMediator* icon) override;
    // To the wardrobe panel: the icons of `type`, then the page shown (always rebuilt).
    void addDressIcon(DRESSTYPE type) override;
    void addDressIconEnd() override;
    // The wardrobe panel closed: the buttons back to their normal look.
    void onDressBack() override;

    // A show-mode drag under way is forgotten (the figure stays where it was).
    void onExit() override;

    // Show mode: a touch on "girl" while the controller is visible starts dragging the figure.
    // Otherwise the subclass's own touches (none by default).
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;

    // The figure ("girl"), or null when the scene file did not load.
    platform::Node* getGirl() const;
    DressListMediator* getListPanel() const { return listPanel_; }
    CategoryButtonMediator* getButtonPanel() const { return buttonPanel_; }

protected:
    FigureStageMediator() = default;

    // Adds the wardrobe panel (vertical) and the button column as children reporting to this stage.
    void addWardrobe(DressListMediator* list, CategoryButtonMediator* buttons);
    // The drop squares of the categories this stage dresses.
    virtual std::span<const DropSquare> dropSquares() const = 0;

    virtual bool onDressTouchBegan(platform::Touch* touch);
    virtual void onDressTouchMoved(platform::Touch* touch);
    virtual void onDressTouchEnded(platform::Touch* touch);
    virtual void onDressTouchCancelled(platform::Touch* touch);

private:
    bool isShow_ = false;
    FigureDrag drag_;
    DressListMediator* listPanel_ = nullptr;  // children of the stage
    CategoryButtonMediator* buttonPanel_ = nullptr;
};

}  // namespace game
