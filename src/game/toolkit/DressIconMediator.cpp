#include "game/toolkit/DressIconMediator.h"

#include <algorithm>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameSoundManager.h"
#include "game/toolkit/DressStage.h"

namespace game {

using platform::Node;

DressIconMediator* DressIconMediator::create() { return platform::createAutoreleased<DressIconMediator>(); }

DressStage* DressIconMediator::stage() const { return dynamic_cast<DressStage*>(getCallBackNode()); }

// --- looks ---------------------------------------------------------------------------------------

void DressIconMediator::decodeClickEffect() {
    const DRESSTYPE type = getDressType();
    if (GameData::getInstance()->getItemNum(type) != getNum()) {
        onNoClick();
        // A piece or colour no longer chosen loses its tick, or ticks would pile up as they are tried.
        if (isFurniture(type) || isFaceMakeUp(type)) onNoClickIcon();
    } else if (isFaceMakeUp(type)) {
        onClickAlpha();
        onAddClickIcon();  // faded, and ticked: the colour in use
    } else if (isFurniture(type)) {
        onAddClickIcon();
    } else {
        onClickVisi();
    }
    const platform::Color3B colour = getIsExist() ? platform::Color3B::white() : GameOther::kGrey;
    for (Node* child : getChildren()) child->setColor(colour);
}

// --- the tap -------------------------------------------------------------------------------------

void DressIconMediator::onClick() {
    // Tested before availability, so a badged item cannot be put on until its badge is gone.
    if (getChildByTag(kBadgeTag)) {
        onRewardClick();
    } else if (getIsExist()) {
        putOn();
    } else if (DressStage* owner = stage()) {
        owner->onDressUnavailable(getDressType());
    }
}

void DressIconMediator::onRewardClick() {
    removeRewardBadges();
    unlockItem();
    ADManager::showRewardInterstial();
}

void DressIconMediator::removeRewardBadges() {
    auto& badges = GameData::getInstance()->rewardBadgeList;
    // Holds a reference of its own, so the badge outlives its removal from the list and can still
    // be detached at the end.
    platform::RefPtr<Node> own(getChildByTag(kBadgeTag));
    // With a count of 2 only this icon's badge leaves the list. With 1 or 0 the whole list is
    // cleared.
    if (ADManager::rewardCount > 1) {
        badges.erase(std::remove(badges.begin(), badges.end(), own), badges.end());
    } else {
        // The last video: every locked item of the open list loses its badge at once.
        for (const auto& badge : badges) badge->removeFromParent();
        badges.clear();
    }
    // Even when the list had lost it (emptied elsewhere): a badge that stays would ask for a
    // video at every tap and the item could never be put on.
    if (own) own->removeFromParent();
}

void DressIconMediator::unlockItem() {
    GameData* data = GameData::getInstance();
    GameData::RewardList* locked = data->getRewardList(getDressType());
    GameData::RewardFlags* flags = data->getRewardFlags(getDressType());
    if (!locked || !flags) return;
    const int num = getNum();
    // The flags are indexed by the item number itself, with no shift: item 3 sets flag 3 and needs
    // at least four flags.
    if (num < 0 || num >= static_cast<int>(flags->size())) return;
    if (std::find(locked->begin(), locked->end(), num) != locked->end()) {
        (*flags)[static_cast<std::size_t>(num)] = true;
    }
}

void DressIconMediator::putOn() {
    GameData* data = GameData::getInstance();
    data->setMakeDressNum(data->getMakeDressNum() + 1);
    // The stage is told only the category, not the number, so the number is stored before any
    // redraw is requested.
    data->setItemNum(getDressType(), getNum());
    excludeFriendDress();
    if (DressStage* owner = stage()) owner->redrawDress(getDressType());
    GameSoundManager::getInstance()->playEffect(kClickSound);
}

// Keeps the outfit either a dress or a top with trousers. With dress 4 worn and top and trousers
// at 0, choosing top 2 sets the dress to 0 and the trousers to 1, so she is not left half dressed.
// A partner already chosen is kept.
void DressIconMediator::excludeFriendDress() {
    GameData* data = GameData::getInstance();
    switch (getDressType()) {
        case DT_FRIEND_COAT:
            changeItem(DT_FRIEND_DRESS, 0);
            if (data->getFriendPantsNum() == 0) changeItem(DT_FRIEND_PANTS, 1);
            break;
        case DT_FRIEND_PANTS:
            changeItem(DT_FRIEND_DRESS, 0);
            if (data->getFriendCoatNum() == 0) changeItem(DT_FRIEND_COAT, 1);
            break;
        case DT_FRIEND_DRESS:
            changeItem(DT_FRIEND_COAT, 0);
            changeItem(DT_FRIEND_PANTS, 0);
            break;
        default:
            break;
    }
}

void DressIconMediator::changeItem(DRESSTYPE type, int num) {
    GameData::getInstance()->setItemNum(type, num);
    if (DressStage* owner = stage()) owner->redrawDress(type);
}

}  // namespace game
