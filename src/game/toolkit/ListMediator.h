#pragma once
// A scrolling strip of item icons: owns one table view and is its data source and
// delegate, one prepared icon per cell. A tap on a cell selects the item; on the
// bride, bridesmaid and groom stages an icon can also be pulled out sideways and
// dropped on the character (the stage says where it lands, ListDropStage).

#include <vector>

#include "game/core/DragOwner.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/ui/TableView.h"

namespace game {

class ListIconMediator;
class ListDropStage;

class ListMediator : public platform::Layer,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate,
                     public DragOwner {
public:
    using IconList = std::vector<platform::RefPtr<ListIconMediator>>;

    static constexpr float kMinCellExtent = 100;  // design units along the list
    static constexpr float kSlideSeconds = 0.5f;

    static ListMediator* create();

    // --- drag-out of an icon (only on the stages that take drops)
    void scrollOnTouchBegin(platform::TableView* view, platform::TableViewCell* cell,
                            platform::Touch* touch) override;
    void scrollOnTouchMoved(platform::TableView* view, platform::TableViewCell* cell,
                            platform::Touch* touch) override;
    void scrollOnTouchEnd(platform::TableView* view, platform::TableViewCell* cell,
                          platform::Touch* touch) override;
    // --- the table view's notices and queries
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;
    platform::Size tableCellSizeForIndex(platform::TableView* view, int index) override;
    // A new cell holding the icon; cells are never reused.
    platform::TableViewCell* tableCellAtIndex(platform::TableView* view, int index) override;
    int numberOfCellsInTableView(platform::TableView* view) override;
    // The icon's onClick, then every icon shows its look again.
    void tableCellTouched(platform::TableView* view, platform::TableViewCell* cell) override;
    // The stage controller that owns the list; set it before setListView.
    virtual platform::Node* getCallBackNode() const { return callBackNode_; }
    virtual void setCallBackNode(platform::Node* node) { callBackNode_ = node; }

    // Builds the table view of `size` over a copy of `icons` (the list holds one reference to each).
    void setListView(const IconList& icons, bool isVertical, const platform::Size& size);
    // The cell size of an icon: at least 100 along the list, the list's size across it.
    platform::Size getIconSize(int index) const;
    // Every wardrobe icon shows whether its item is worn.
    void changeSeleteStyle();

    // From the end to the start of the list in 0.5 s (a vertical list: last cells to first ones).
    void runEndSlideStart();
    // From the start to the end in 0.5 s.
    void runStartSlideEnd();
    // From `offset` to the end in 0.5 s.
    void runSlideEnd(const platform::Vec2& offset);
    platform::Vec2 getListMinContentOffset() const;

    platform::TableView* getTableView() const { return tableView_; }
    const IconList& getIcons() const { return icons_; }

    // A drag-out cut short ends exactly as if the finger had lifted where it last was (the stage
    // takes or refuses the icon), but the dragged copy goes at once instead of flying. Nothing when
    // no drag-out is under way. Stages need not call it: the list calls it when it leaves the
    // scene, and the curtain calls it through the effect layer before it removes the old stage.
    void onDragOutCancel();
    void onDragCut() override { onDragOutCancel(); }

    // Ends a drag-out under way, gives up the icons and leaves the table view without a source or
    // delegate.
    void onExit() override;

protected:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    ListMediator() = default;
    ~ListMediator() override;

private:
    // The stage that takes dropped icons, or null when icons cannot be pulled out here.
    ListDropStage* dropStage() const;
    ListIconMediator* iconAt(int index) const;
    ListIconMediator* iconOf(platform::TableViewCell* cell) const;
    // Jumps to `from` after reloading, then slides to `to`.
    void slide(const platform::Vec2& from, const platform::Vec2& to);
    void detachTableView();

    // Lets the stage take or refuse the dragged icon of `cell`; the copy flies to where it went.
    void endDragOut(platform::TableViewCell* cell, platform::Touch* touch);

    IconList icons_;
    platform::TableView* tableView_ = nullptr;  // a child of the list
    // The drag-out under way: its cell and finger.
    platform::RefPtr<platform::TableViewCell> dragCell_;
    platform::RefPtr<platform::Touch> dragTouch_;
    bool isVertical_ = true;
    platform::Node* callBackNode_ = nullptr;
};

}  // namespace game
