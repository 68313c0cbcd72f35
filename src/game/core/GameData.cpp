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
    // Category (DRESSTYPE value), how many numbers of kRewardItems it takes, its list and flags.
    rewardPairs_ = {
        {8, 2, &eyeRewardList, &eyeRewardFlags},
        {1, 4, &hairRewardList, &hairRewardFlags},
        {13, 2, &eyeshadowRewardList, &eyeshadowRewardFlags},
        {14, 2, &blushRewardList, &blushRewardFlags},
        {12, 2, &lipstickRewardList, &lipstickRewardFlags},
        {6, 2, &headWearRewardList, &headWearRewardFlags},
        {3, 2, &necklaceRewardList, &necklaceRewardFlags},
        {4, 4, &dressRewardList, &dressRewardFlags},
        {11, 4, &toushaRewardList, &toushaRewardFlags},
        {7, 2, &shoesRewardList, &shoesRewardFlags},
        {21, 2, &friendDressRewardList, &friendDressRewardFlags},
        {19, 3, &friendShouchiRewardList, &friendShouchiRewardFlags},
        {26, 2, &manWaitaoRewardList, &manWaitaoRewardFlags},
        {27, 3, &manShouchiRewardList, &manShouchiRewardFlags},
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

const GameData::RewardPair* GameData::findRewardPair(int dressType) const {
    for (const RewardPair& pair : rewardPairs_) {
        if (pair.dressType == dressType) return &pair;
    }
    return nullptr;
}

GameData::RewardList* GameData::getRewardList(int dressType) {
    const RewardPair* pair = findRewardPair(dressType);
    return pair ? pair->list : nullptr;
}

GameData::RewardFlags* GameData::getRewardFlags(int dressType) {
    const RewardPair* pair = findRewardPair(dressType);
    return pair ? pair->flags : nullptr;
}

bool GameData::isRewardLocked(int dressType, int itemNum) {
    const RewardPair* pair = findRewardPair(dressType);
    if (!pair || itemNum < 0 || itemNum >= kRewardFlagCount) return false;
    for (int locked : *pair->list) {
        if (locked == itemNum) return !(*pair->flags)[static_cast<std::size_t>(itemNum)];
    }
    return false;
}

void GameData::setMakeUpRender(platform::RenderTexture* render) {
    if (render == makeUpRender_) return;
    if (render) render->retain();
    if (makeUpRender_) makeUpRender_->release();
    makeUpRender_ = render;
}

}  // namespace game
