/*
 * Drives a wardrobe panel from category button to closing. addDressIcon() notes the category and
 * lets the subclass queue icons in icons_, addDressIconEnd() hands that queue to a fresh
 * ListMediator and slides the root in, and onDressBack() sends the panel away and empties the
 * queue. Beside the queue, addWardrobeIcon() fills GameData's wardrobeIconList in building order,
 * and addRewardBadges() later finds icons there by index. initDressIcon() must have run before a
 * slide, because the slides are measured from shownPosition_.
 */
#include "game/toolkit/DressListMediator.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/DressStage.h"
#include "game/toolkit/ListMediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;
using platform::Vec2;

void DressListMediator::addVirtualDressIcon() {}

void DressListMediator::onEnter() {
    build();  // before the icons are emptied: the build fills the list's own state
    icons_.clear();
    claimedWardrobeLists_ = false;
    setCurrentDressType(DT_NONE);
    GameMediator::onEnter();
}

Node* DressListMediator::getPanelNode(const char* name) const {
    return getReaderUINode() ? getReaderUINode()->getChildByName(name) : nullptr;
}

float DressListMediator::getHideDistance() const {
    Node* root = getReaderUINode();
    Node* background = getPanelNode("bg");
    return root && background ? background->getBoundingBox().size.width * root->getScaleX() : 0;
}

void DressListMediator::initDressIcon() {
    Node* root = getReaderUINode();
    if (!root) return;
    if (getIsVer()) {
        // The vertical panel's open place is wherever the root stands now, so this must run while
        // the root is unmoved; a second run on a hidden panel would record the hidden place as the
        // open one.
        shownPosition_ = root->getPosition();
        root->setPosition(shownPosition_ + Vec2(getHideDistance(), 0));
    } else {
        // Scaled by the window's width, not its height: a width of 1536 gives 1536 * 200 / 768 =
        // 400.
        shownPosition_ = Vec2(root->getPositionX(), GameOther::getWindowSize().width * kShownY / 768);
        root->setPosition(root->getPositionX(), kHiddenY);
    }
}

// --- building a list -----------------------------------------------------------------------------

void DressListMediator::addDressIcon(DRESSTYPE type) {
    // Compared before the category is overwritten. When a stage calls this for several categories,
    // only the last comparison is left for addDressIconEnd().
    isSameDressType_ = type == getCurrentDressType();
    setCurrentDressType(type);
    addVirtualDressIcon();
}

DressIconMediator* DressListMediator::addWardrobeIcon(DRESSTYPE type, int num, const std::string& picture,
                                                      const std::string& bottomName) {
    GameData* data = GameData::getInstance();
    // Clearing waits for the first wardrobe icon, so a list made with addIcon() alone leaves both
    // game state lists as they were. It must also come before addFileName(), which may already
    // record a badge in rewardBadgeList.
    if (!claimedWardrobeLists_) {
        data->wardrobeIconList.clear();
        data->rewardBadgeList.clear();
        claimedWardrobeLists_ = true;
    }
    DressIconMediator* icon = DressIconMediator::create();
    icon->setCallBackNode(getCallBackNode());
    icon->setDressType(type);
    icon->setNum(num);
    const bool locked = ADManager::getCacheRewardState() && data->isRewardLocked(type, num);
    icon->addFileName(picture, locked ? ListIconMediator::kBadgeFile : "", "", "", bottomName);
    addIcon(icon);
    // The order of these entries matters: addRewardBadges() works out an item's index from its
    // number.
    data->wardrobeIconList.emplace_back(icon);
    return icon;
}

void DressListMediator::addIcon(ListIconMediator* icon) {
    if (icon) icons_.emplace_back(icon);
}

void DressListMediator::addDressIconEnd(bool toggle) {
    claimedWardrobeLists_ = false;
    // The icons just built for the repeated category are dropped by onDressBack(), not shown.
    if (toggle && isSameDressType_) {
        onDressBack();
        return;
    }
    Node* root = getReaderUINode();
    Node* area = getPanelNode("quyu");
    // The queue is emptied here too, or these icons would turn up in the next list.
    if (!root || !area) {
        icons_.clear();
        return;
    }
    // Stops a slide still running, so that the new one starts from wherever the panel is and
    // nothing else moves the root.
    root->stopAllActions();
    removeList();
    root->runAction(platform::MoveTo::create(kSlideSeconds, shownPosition_));
    showList();
}

void DressListMediator::removeList() {
    // A finger still pulling an icon out of the old list lets go here, or its dragged copy would
    // stay on the effect layer with no list left to end it.
    if (list_) list_->onDragOutCancel();
    if (Node* area = getPanelNode("quyu")) area->removeAllChildren();
    list_.reset();
}

// Relies on addDressIconEnd() having found "quyu", hence no null check on the area.
void DressListMediator::showList() {
    Node* area = getPanelNode("quyu");
    list_ = ListMediator::create();
    list_->setCallBackNode(getCallBackNode());
    list_->setListView(icons_, getIsVer(), area->getContentSize());
    area->addChild(list_.get());
    list_->runEndSlideStart();
    icons_.clear();  // the list holds them now
}

void DressListMediator::changeSeleteStyle() {
    if (list_) list_->changeSeleteStyle();
}

// --- closing -------------------------------------------------------------------------------------

void DressListMediator::onDressBack() {
    claimedWardrobeLists_ = false;
    if (Node* root = getReaderUINode()) {
        // A close during the opening slide would otherwise fight it.
        root->stopAllActions();
        if (getIsVer()) {
            root->runAction(
                platform::MoveTo::create(kSlideSeconds, shownPosition_ + Vec2(getHideDistance(), 0)));
        } else {
            root->setPosition(shownPosition_.x, kHiddenY);
        }
    }
    // Reset before the stage is told, so its hook already sees the panel as closed.
    setCurrentDressType(DT_NONE);
    icons_.clear();
    if (auto* stage = dynamic_cast<DressStage*>(getCallBackNode())) stage->onDressBack();
}

bool DressListMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    Node* back = getPanelNode("back");
    if (!back || !GameOther::getIsClickNode(back, touch->getLocation())) return false;
    onDressBack();
    return true;
}

// --- badges --------------------------------------------------------------------------------------

bool DressListMediator::addRewardBadges(DRESSTYPE type, int indexOffset) {
    GameData* data = GameData::getInstance();
    const GameData::RewardList* locked = data->getRewardList(type);
    // True here means nothing to do for this category, so a caller can go on to its next one.
    if (!locked) return true;
    const auto& icons = data->wardrobeIconList;
    for (int item : *locked) {
        // Item numbers start at 1 and indexes at 0: with five icons of another category in front
        // (indexOffset 5), item 3 is entry 3 + 5 - 1 = 7.
        const int index = item + indexOffset - 1;
        if (index < 0 || index >= static_cast<int>(icons.size())) continue;
        auto* icon = dynamic_cast<ListIconMediator*>(icons[static_cast<std::size_t>(index)].get());
        if (!icon) continue;
        if (icon->getChildByTag(ListIconMediator::kBadgeTag)) return false;
        if (data->isRewardLocked(type, item)) icon->addRewardBadge();
    }
    return true;
}

}  // namespace game
