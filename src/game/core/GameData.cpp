#include "game/core/GameData.h"

#include <array>
#include <cstddef>
#include <new>

#include "game/core/GameReset.h"
#include "platform/scene/RenderTexture.h"

namespace game {

namespace {

// Every locked item number, category after category, in the order of the pairs below.
constexpr std::array<int, 36> kRewardItems = {
    4, 8,           // eyes
    5, 10, 15, 20,  // hair
    9, 12,          // eye shadow
    9, 12,          // blush
    9, 12,          // lipstick
    4, 8,           // headwear
    4, 8,           // necklace
    3, 6,  9,  12,  // dress
    3, 6,  9,  12,  // veil
    4, 8,           // shoes
    4, 8,           // bridesmaid's dress
    3, 6,  9,       // bridesmaid's hand-held item
    4, 8,           // groom's jacket
    2, 4,  6,       // groom's hand-held item
};

// Each category's property: the getter and setter that hold the item worn.
struct ItemProperty {
    DRESSTYPE type;
    int (GameData::*get)() const;
    void (GameData::*set)(int);
};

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
        GameReset::add(&GameData::resetForNewRun);
        return new GameData();
    }();
    return instance;
}

void GameData::resetForNewRun() {
    // The singleton's storage is reused, so every pointer to it stays valid; the old state lets go of the
    // painted face and the listed nodes on the way out.
    GameData* data = getInstance();
    data->~GameData();
    new (data) GameData();
}

GameData::GameData() {
    // Category, how many numbers of kRewardItems it takes, its list and flags.
    rewardPairs_ = {
        {DT_EYE, 2, &eyeRewardList, &eyeRewardFlags},
        {DT_HAIR, 4, &hairRewardList, &hairRewardFlags},
        {DT_EYESHADOW, 2, &eyeshadowRewardList, &eyeshadowRewardFlags},
        {DT_BLUSH, 2, &blushRewardList, &blushRewardFlags},
        {DT_LIPSTICK, 2, &lipstickRewardList, &lipstickRewardFlags},
        {DT_HEADWEAR, 2, &headWearRewardList, &headWearRewardFlags},
        {DT_NECKLACE, 2, &necklaceRewardList, &necklaceRewardFlags},
        {DT_DRESS, 4, &dressRewardList, &dressRewardFlags},
        {DT_TOUSHA, 4, &toushaRewardList, &toushaRewardFlags},
        {DT_SHOES, 2, &shoesRewardList, &shoesRewardFlags},
        {DT_FRIEND_DRESS, 2, &friendDressRewardList, &friendDressRewardFlags},
        {DT_FRIEND_SHOUCHI, 3, &friendShouchiRewardList, &friendShouchiRewardFlags},
        {DT_MAN_WAITAO, 2, &manWaitaoRewardList, &manWaitaoRewardFlags},
        {DT_MAN_SHOUCHI, 3, &manShouchiRewardList, &manShouchiRewardFlags},
    };
    fillRewardTables();
}

GameData::~GameData() { setMakeUpRender(nullptr); }

void GameData::fillRewardTables() {
    std::size_t next = 0;
    for (RewardPair& pair : rewardPairs_) {
        for (std::size_t i = 0; i < pair.count && next < kRewardItems.size(); ++i) {
            pair.list->push_back(kRewardItems[next++]);
        }
        pair.flags->assign(kRewardFlagCount, false);
    }
}

const GameData::RewardPair* GameData::findRewardPair(DRESSTYPE dressType) const {
    for (const RewardPair& pair : rewardPairs_) {
        if (pair.dressType == dressType) return &pair;
    }
    return nullptr;
}

GameData::RewardList* GameData::getRewardList(DRESSTYPE dressType) {
    const RewardPair* pair = findRewardPair(dressType);
    return pair ? pair->list : nullptr;
}

GameData::RewardFlags* GameData::getRewardFlags(DRESSTYPE dressType) {
    const RewardPair* pair = findRewardPair(dressType);
    return pair ? pair->flags : nullptr;
}

bool GameData::isRewardLocked(DRESSTYPE dressType, int itemNum) {
    const RewardPair* pair = findRewardPair(dressType);
    if (!pair || itemNum < 0 || itemNum >= kRewardFlagCount) return false;
    for (int locked : *pair->list) {
        if (locked == itemNum) return !(*pair->flags)[static_cast<std::size_t>(itemNum)];
    }
    return false;
}

int GameData::getItemNum(DRESSTYPE type) const {
    const ItemProperty* property = findItemProperty(type);
    return property ? (this->*property->get)() : 0;
}

void GameData::setItemNum(DRESSTYPE type, int num) {
    if (const ItemProperty* property = findItemProperty(type)) (this->*property->set)(num);
}

void GameData::setMakeUpRender(platform::RenderTexture* render) {
    if (render == makeUpRender_) return;
    if (render) render->retain();
    if (makeUpRender_) makeUpRender_->release();
    makeUpRender_ = render;
}

}  // namespace game
