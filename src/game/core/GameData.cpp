/*
 * Ties wardrobe categories to the fields of one GameData object through two tables of member
 * pointers. One table names the video-locked items with their list and flags, and the constructor
 * fills those fields from it; the other finds the getter and setter of the item worn. The public
 * functions look a category up and go through the pointers found, and a category without a row
 * gets a neutral answer. A reset rebuilds the single object in place.
 */
#include "game/core/GameData.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "game/core/GameReset.h"
#include "platform/scene/RenderTexture.h"

namespace game {

namespace {

// The categories with items offered for a video: their locked item numbers, and
// the list and flags of GameData that hold them.
struct RewardOffer {
    DRESSTYPE category;
    std::vector<int> items;
    // A pointer to a member names a field, not an address; it is applied to a GameData with ->*,
    // so the table does not depend on any one object.
    GameData::RewardList GameData::*list;
    GameData::RewardFlags GameData::*flags;
};

// Built on the first call, so it is ready whenever the GameData constructor reads it. Keep the
// array size equal to the number of rows: with fewer rows the rest would hold null member
// pointers, which the constructor would write through.
const std::array<RewardOffer, 14>& rewardOffers() {
    static const std::array<RewardOffer, 14> offers = {{
        {DT_EYE, {4, 8}, &GameData::eyeRewardList, &GameData::eyeRewardFlags},
        {DT_HAIR, {5, 10, 15, 20}, &GameData::hairRewardList, &GameData::hairRewardFlags},
        {DT_EYESHADOW, {9, 12}, &GameData::eyeshadowRewardList, &GameData::eyeshadowRewardFlags},
        {DT_BLUSH, {9, 12}, &GameData::blushRewardList, &GameData::blushRewardFlags},
        {DT_LIPSTICK, {9, 12}, &GameData::lipstickRewardList, &GameData::lipstickRewardFlags},
        {DT_HEADWEAR, {4, 8}, &GameData::headWearRewardList, &GameData::headWearRewardFlags},
        {DT_NECKLACE, {4, 8}, &GameData::necklaceRewardList, &GameData::necklaceRewardFlags},
        {DT_DRESS, {3, 6, 9, 12}, &GameData::dressRewardList, &GameData::dressRewardFlags},
        {DT_TOUSHA, {3, 6, 9, 12}, &GameData::toushaRewardList, &GameData::toushaRewardFlags},
        {DT_SHOES, {4, 8}, &GameData::shoesRewardList, &GameData::shoesRewardFlags},
        {DT_FRIEND_DRESS, {4, 8}, &GameData::friendDressRewardList, &GameData::friendDressRewardFlags},
        {DT_FRIEND_SHOUCHI,
         {3, 6, 9},
         &GameData::friendShouchiRewardList,
         &GameData::friendShouchiRewardFlags},
        {DT_MAN_WAITAO, {4, 8}, &GameData::manWaitaoRewardList, &GameData::manWaitaoRewardFlags},
        {DT_MAN_SHOUCHI, {2, 4, 6}, &GameData::manShouchiRewardList, &GameData::manShouchiRewardFlags},
    }};
    return offers;
}

const RewardOffer* findRewardOffer(DRESSTYPE category) {
    for (const RewardOffer& offer : rewardOffers()) {
        if (offer.category == category) return &offer;
    }
    return nullptr;
}

// Each category's property: the getter and setter that hold the item worn.
struct ItemProperty {
    DRESSTYPE type;
    int (GameData::*get)() const;
    void (GameData::*set)(int);
};

// The size must match the rows here too, since a leftover entry would carry null accessors.
constexpr std::array<ItemProperty, 32> kItemProperties = {{
    {DT_HAIR, &GameData::getHairNum, &GameData::setHairNum},
    {DT_EARRING, &GameData::getEarringNum, &GameData::setEarringNum},
    {DT_NECKLACE, &GameData::getNecklaceNum, &GameData::setNecklaceNum},
    {DT_DRESS, &GameData::getDressNum, &GameData::setDressNum},
    {DT_WAITAO, &GameData::getWaiTaoNum, &GameData::setWaiTaoNum},
    {DT_HEADWEAR, &GameData::getHeadWearNum, &GameData::setHeadWearNum},
    {DT_SHOES, &GameData::getShoesNum, &GameData::setShoesNum},
    {DT_EYE, &GameData::getEyeNum, &GameData::setEyeNum},
    {DT_BAO, &GameData::getBaoNum, &GameData::setBaoNum},
    {DT_SHOUTAO, &GameData::getShoutaoNum, &GameData::setShoutaoNum},
    {DT_TOUSHA, &GameData::getToushaNum, &GameData::setToushaNum},
    {DT_LIPSTICK, &GameData::getLipstickNum, &GameData::setLipstickNum},
    {DT_EYESHADOW, &GameData::getEyeshadowNum, &GameData::setEyeshadowNum},
    {DT_BLUSH, &GameData::getBlushNum, &GameData::setBlushNum},
    {DT_BROWBRUSH, &GameData::getBrowbrushNum, &GameData::setBrowbrushNum},
    {DT_FRIEND_COAT, &GameData::getFriendCoatNum, &GameData::setFriendCoatNum},
    {DT_FRIEND_SHOES, &GameData::getFriendShoesNum, &GameData::setFriendShoesNum},
    {DT_FRIEND_BAG, &GameData::getFriendBagNum, &GameData::setFriendBagNum},
    {DT_FRIEND_SHOUCHI, &GameData::getFriendShouchiNum, &GameData::setFriendShouchiNum},
    {DT_FRIEND_PANTS, &GameData::getFriendPantsNum, &GameData::setFriendPantsNum},
    {DT_FRIEND_DRESS, &GameData::getFriendDressNum, &GameData::setFriendDressNum},
    {DT_MAN_SHOES, &GameData::getManShoesNum, &GameData::setManShoesNum},
    {DT_MAN_COAT, &GameData::getManCoatNum, &GameData::setManCoatNum},
    {DT_MAN_TIE, &GameData::getManTieNum, &GameData::setManTieNum},
    {DT_MAN_PANTS, &GameData::getManPants, &GameData::setManPants},
    {DT_MAN_WAITAO, &GameData::getManWaitaoNum, &GameData::setManWaitaoNum},
    {DT_MAN_SHOUCHI, &GameData::getManShouchiNum, &GameData::setManShouchiNum},
    {DT_JIAJU_BED, &GameData::getJiaJuBedNum, &GameData::setJiaJuBedNum},
    {DT_JIAJU_CARPET, &GameData::getJiaJuCarpetNum, &GameData::setJiaJuCarpetNum},
    {DT_JIAJU_CURTAIN, &GameData::getJiaJuCurtainNum, &GameData::setJiaJuCurtainNum},
    {DT_JIAJU_DRESSER, &GameData::getJiaJuDresserNum, &GameData::setJiaJuDresserNum},
    {DT_JIAJU_WARDROBE, &GameData::getJiaJuWardrobeNum, &GameData::setJiaJuWardrobeNum},
}};

const ItemProperty* findItemProperty(DRESSTYPE type) {
    for (const ItemProperty& property : kItemProperties) {
        if (property.type == type) return &property;
    }
    return nullptr;
}

}  // namespace

GameData* GameData::getInstance() {
    static GameData* instance = [] {
        // The hook may only run later: it calls getInstance, which must not be entered again while
        // this initialiser is running.
        GameReset::add(&GameData::resetForNewRun);
        return new GameData();
    }();
    return instance;
}

void GameData::resetForNewRun() {
    // The singleton's storage is reused, so every pointer to it stays valid; the old state lets go of the
    // painted face and the listed nodes on the way out.
    GameData* data = getInstance();
    // The object must be exactly a GameData, because the next line builds only this class.
    // Iterators and element pointers into its lists do not survive, unlike pointers to the store
    // itself.
    data->~GameData();
    new (data) GameData();
}

GameData::GameData() {
    for (const RewardOffer& offer : rewardOffers()) {
        // The list is a copy, so changing it does not alter what the next reset restores. The
        // flags get 50 false entries, for item numbers 0 to 49.
        this->*offer.list = offer.items;
        (this->*offer.flags).assign(kRewardFlagCount, false);
    }
}

// makeUpRender_ is a plain pointer, so its reference is given back by hand; the RefPtr lists
// release theirs themselves.
GameData::~GameData() { setMakeUpRender(nullptr); }

GameData::RewardList* GameData::getRewardList(DRESSTYPE dressType) {
    const RewardOffer* offer = findRewardOffer(dressType);
    return offer ? &(this->*offer->list) : nullptr;
}

GameData::RewardFlags* GameData::getRewardFlags(DRESSTYPE dressType) {
    const RewardOffer* offer = findRewardOffer(dressType);
    return offer ? &(this->*offer->flags) : nullptr;
}

// An item is locked when it is in the category's list and its flag is still false. With the
// starting DT_HAIR list of 5, 10, 15 and 20, item 10 is locked until flag 10 is set, and item 11
// is not locked.
bool GameData::isRewardLocked(DRESSTYPE dressType, int itemNum) {
    const RewardList* list = getRewardList(dressType);
    // The range is checked because the flags are indexed directly; code that replaces a flags
    // vector must keep its 50 entries.
    if (!list || itemNum < 0 || itemNum >= kRewardFlagCount) return false;
    for (int locked : *list) {
        if (locked == itemNum) return !(*getRewardFlags(dressType))[static_cast<std::size_t>(itemNum)];
    }
    return false;
}

// A result of 0 can mean nothing worn or a category without a property, and the caller cannot tell
// which.
int GameData::getItemNum(DRESSTYPE type) const {
    const ItemProperty* property = findItemProperty(type);
    return property ? (this->*property->get)() : 0;
}

void GameData::setItemNum(DRESSTYPE type, int num) {
    if (const ItemProperty* property = findItemProperty(type)) (this->*property->set)(num);
}

void GameData::setMakeUpRender(platform::RenderTexture* render) {
    if (render == makeUpRender_) return;
    // Retained before the old one is released, as that release could otherwise take the last
    // reference to the new one with it. The caller's own reference is left as it was.
    if (render) render->retain();
    if (makeUpRender_) makeUpRender_->release();
    makeUpRender_ = render;
}

}  // namespace game
