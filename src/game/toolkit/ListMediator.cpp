/*
 * Feeds a table view from a fixed set of icons and turns its notices into selections and
 * drag-outs. A cell is matched to its icon by index, so icons_ must keep its order and contents
 * while the view is attached. A tap runs the icon's click. A drag-out hides the icon's picture,
 * lets the effect layer carry a copy, and at release asks the stage for a landing node: with one
 * the drop counts as a click, without one the icon is shown again. After either, all icons refresh
 * their look, since selecting one can change another.
 */
#include "game/toolkit/ListMediator.h"

#include <algorithm>

#include "game/core/GameEffectLayer.h"
#include "game/toolkit/ListDropStage.h"
#include "game/toolkit/ListIconMediator.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TableViewCell.h"

namespace game {

using platform::Node;
using platform::Size;
using platform::TableView;
using platform::TableViewCell;
using platform::Touch;
using platform::Vec2;

ListMediator* ListMediator::create() { return platform::createAutoreleased<ListMediator>(); }

ListMediator::~ListMediator() {
    detachTableView();
    GameEffectLayer::getInstance()->removeDrag(this);
}

void ListMediator::setListView(const IconList& icons, bool isVertical, const Size& size) {
    // A second call replaces the first view; the old one is cut off before it is removed and
    // before the icons it shows are exchanged.
    detachTableView();
    if (tableView_) tableView_->removeFromParent();
    icons_ = icons;
    isVertical_ = isVertical;
    setContentSize(size);
    tableView_ = TableView::create(this, size);
    if (!tableView_) return;
    tableView_->setDirection(isVertical ? TableView::Direction::Vertical : TableView::Direction::Horizontal);
    tableView_->setPosition(0, 0);
    tableView_->setDelegate(this);
    tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    // Decided once, here: a stage set afterwards does not change whether this view lets icons out.
    tableView_->setDragOutEnabled(dropStage() != nullptr);
    addChild(tableView_);
}

void ListMediator::detachTableView() {
    if (!tableView_) return;
    // The view keeps plain pointers to its source and delegate and may outlive the list.
    tableView_->setDataSource(nullptr);
    tableView_->setDelegate(nullptr);
}

void ListMediator::onExit() {
    // Comes first because ending the drag still needs the icons and the stage; after
    // icons_.clear() the dragged cell would no longer lead to an icon.
    onDragOutCancel();
    detachTableView();
    icons_.clear();
    platform::Layer::onExit();
}

// Null both when no controller is set and when it does not take drops; the drag-out code treats
// the two alike.
ListDropStage* ListMediator::dropStage() const { return dynamic_cast<ListDropStage*>(getCallBackNode()); }

// Indexes come from cells and from the view, so one outside the list gives null instead of reading
// past the end.
ListIconMediator* ListMediator::iconAt(int index) const {
    if (index < 0 || index >= static_cast<int>(icons_.size())) return nullptr;
    return icons_[static_cast<std::size_t>(index)].get();
}

ListIconMediator* ListMediator::iconOf(TableViewCell* cell) const {
    return cell ? iconAt(cell->getIdx()) : nullptr;
}

// --- cells ---------------------------------------------------------------------------------------

int ListMediator::numberOfCellsInTableView(TableView*) { return static_cast<int>(icons_.size()); }

Size ListMediator::getIconSize(int index) const {
    ListIconMediator* icon = iconAt(index);
    // The bounding box is used rather than the content size, so that an icon's own scale counts.
    const Size iconSize = icon ? icon->getBoundingBox().size : Size();
    const Size& list = getContentSize();
    // In a vertical list 150 wide, an icon of 80 by 130 gets a cell of 150 by 130, and one of 80
    // by 60 a cell of 150 by 100. A missing icon counts as size zero and gets the minimum extent.
    if (isVertical_) return Size(list.width, std::max(kMinCellExtent, iconSize.height));
    return Size(std::max(kMinCellExtent, iconSize.width), list.height);
}

Size ListMediator::tableCellSizeForIndex(TableView*, int index) { return getIconSize(index); }

TableViewCell* ListMediator::tableCellAtIndex(TableView* view, int index) {
    // A cell already on show is handed back, because a node has one parent and building a second
    // cell would pull the icon out of the first.
    if (TableViewCell* shown = view ? view->cellAtIndex(index) : nullptr) return shown;
    TableViewCell* cell = TableViewCell::create();
    const Size size = getIconSize(index);
    cell->setContentSize(size);
    if (ListIconMediator* icon = iconAt(index)) {
        // Holds the icon while it passes from its old cell to the new one; it is moved, not
        // discarded, hence the removal without cleanup.
        platform::RefPtr<ListIconMediator> keep(icon);
        icon->removeFromParentAndCleanup(false);
        icon->setPosition(size.width / 2, size.height / 2);
        cell->addChild(icon);
    }
    changeSeleteStyle();
    return cell;
}

void ListMediator::tableCellTouched(TableView*, TableViewCell* cell) {
    // A counted reference, because the click may rebuild the list and release its icons.
    platform::RefPtr<ListIconMediator> icon(iconOf(cell));
    if (!icon) return;
    platform::RefPtr<ListMediator> self(this);  // the click may take the list away
    icon->onClick();
    changeSeleteStyle();
}

// The loop walks icons_ itself, so an icon's decodeClickEffect must not rebuild or clear the list.
void ListMediator::changeSeleteStyle() {
    for (const auto& icon : icons_) icon->decodeClickEffect();
}

void ListMediator::scrollViewDidScroll(platform::ScrollView*) {}

void ListMediator::scrollViewDidZoom(platform::ScrollView*) {}

// --- drag-out ------------------------------------------------------------------------------------

void ListMediator::scrollOnTouchBegin(TableView*, TableViewCell* cell, Touch* touch) {
    ListIconMediator* icon = iconOf(cell);
    // Nothing is recorded for a refused start, so the later move and end notices for that touch
    // find no dragCell_ and do no dragging.
    if (!dropStage() || !icon) return;
    dragCell_ = cell;
    dragTouch_ = touch;
    GameEffectLayer::getInstance()->addDrag(this);
    GameEffectLayer::getInstance()->onListTouchBegin(icon->getFileName(), touch);
    // Only the main picture is hidden, so background, badge and decorations stay in the cell while
    // the copy travels.
    icon->onClickVisi();
}

void ListMediator::scrollOnTouchMoved(TableView*, TableViewCell*, Touch* touch) {
    if (!dragCell_) return;
    dragTouch_ = touch;
    GameEffectLayer::getInstance()->onListTouchMoved(touch);
}

void ListMediator::scrollOnTouchEnd(TableView*, TableViewCell*, Touch* touch) {
    // The drag is taken out of the members before the stage is asked, so a cut arriving during the
    // drop finds no drag under way and cannot end it twice.
    platform::RefPtr<TableViewCell> cell = std::move(dragCell_);
    dragTouch_.reset();
    GameEffectLayer::getInstance()->removeDrag(this);
    if (cell) endDragOut(cell.get(), touch);
}

void ListMediator::onDragOutCancel() {
    platform::RefPtr<TableViewCell> cell = std::move(dragCell_);
    platform::RefPtr<Touch> touch = std::move(dragTouch_);
    GameEffectLayer::getInstance()->removeDrag(this);
    if (!cell || !touch) return;
    // The click inside endDragOut may release the list, and this method still has work to do
    // afterwards.
    platform::RefPtr<ListMediator> self(this);
    endDragOut(cell.get(), touch.get());
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    effects->onListTouchEndCallBacl(effects->getDragIcon());  // no flight: the copy goes now
}

// Settles a drop for both a normal release and a cut. On a refusal the copy heads back to the
// cell; on acceptance it heads for the target, and whether the hidden picture shows again is left
// to onClick and decodeClickEffect.
void ListMediator::endDragOut(TableViewCell* cell, Touch* touch) {
    ListDropStage* stage = dropStage();
    platform::RefPtr<ListIconMediator> icon(iconOf(cell));
    if (!stage || !icon) return;
    GameEffectLayer* effects = GameEffectLayer::getInstance();
    Node* target = stage->decodeDropGire(touch, icon.get());
    platform::RefPtr<ListMediator> self(this);
    if (!target) {
        // Brings back the picture hidden at the start of the drag, at full opacity.
        icon->onNoClick();
        // The icon of the item worn must still look worn (dimmed, ticked) after its refused drop.
        changeSeleteStyle();
        Node* parent = cell->getParent();
        effects->onListTouchEnd(cell, parent ? parent->convertToWorldSpace(cell->getPosition()) : Vec2());
        return;
    }
    Node* parent = target->getParent();
    // The landing point is worked out before onClick, which may redraw the stage and change the
    // target.
    effects->onListTouchEnd(cell, parent ? parent->convertToWorldSpace(target->getPosition()) : Vec2());
    icon->onClick();
    changeSeleteStyle();
}

// --- slides --------------------------------------------------------------------------------------

void ListMediator::slide(const Vec2& from, const Vec2& to) {
    tableView_->setContentOffset(from);
    tableView_->setContentOffsetInDuration(to, kSlideSeconds);
}

void ListMediator::runEndSlideStart() {
    if (!tableView_) return;
    tableView_->reloadData();
    slide(tableView_->maxContainerOffset(), tableView_->minContainerOffset());
}

void ListMediator::runStartSlideEnd() {
    if (!tableView_) return;
    tableView_->reloadData();
    slide(tableView_->minContainerOffset(), tableView_->maxContainerOffset());
}

// Unlike the other two slides it starts wherever the caller says, and the offset is passed on
// without being limited to the view's range.
void ListMediator::runSlideEnd(const Vec2& offset) {
    if (!tableView_) return;
    tableView_->reloadData();
    slide(offset, tableView_->maxContainerOffset());
}

// Gives a zero offset before setListView has built a view.
Vec2 ListMediator::getListMinContentOffset() const {
    return tableView_ ? tableView_->minContainerOffset() : Vec2();
}

}  // namespace game
