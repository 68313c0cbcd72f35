#include "game/stages/dressup/TaskFlagMediator.h"

#include "game/app/GameMain.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Touch.h"

namespace game {

namespace {

// The furniture kinds in the order of the draw (random mod 5).
struct FurnitureKind {
    DRESSTYPE type;
    int limit;
    int (GameData::*getMax)() const;
    void (GameData::*setMax)(int);
};

constexpr FurnitureKind kKinds[] = {
    {DT_JIAJU_BED, TaskFlagMediator::kBedLimit, &GameData::getJiaJuBedMaxNum, &GameData::setJiaJuBedMaxNum},
    {DT_JIAJU_CARPET, TaskFlagMediator::kCarpetLimit, &GameData::getJiaJuCarpetMaxNum,
     &GameData::setJiaJuCarpetMaxNum},
    {DT_JIAJU_CURTAIN, TaskFlagMediator::kCurtainLimit, &GameData::getJiaJuCurtainMaxNum,
     &GameData::setJiaJuCurtainMaxNum},
    {DT_JIAJU_DRESSER, TaskFlagMediator::kDresserLimit, &GameData::getJiaJuDresserMaxNum,
     &GameData::setJiaJuDresserMaxNum},
    {DT_JIAJU_WARDROBE, TaskFlagMediator::kWardrobeLimit, &GameData::getJiaJuWardrobeMaxNum,
     &GameData::setJiaJuWardrobeMaxNum},
};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// Draws before the first kind below its limit is taken in order (the draw finds one long before).
constexpr int kMaxDraws = 1000;

bool atLimit(const GameData* data, const FurnitureKind& kind) { return (data->*kind.getMax)() >= kind.limit; }

}  // namespace

TaskFlagMediator* TaskFlagMediator::create() { return platform::createAutoreleased<TaskFlagMediator>(); }

void TaskFlagMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("taskFlag.csb", "center", GameReaderManager::SCALE_SMALL));
}

void TaskFlagMediator::onEnter() {
    build();  // the verdict is shown on the panel before the base's enter
    platform::Node* root = getReaderUINode();
    if (platform::Node* liked = GameReaderManager::getNodeFromParent(root, "friendlike_tishik")) {
        liked->setVisible(getIsSuccess());
    }
    if (platform::Node* disliked = GameReaderManager::getNodeFromParent(root, "didntlike_tishik")) {
        disliked->setVisible(!getIsSuccess());
    }
    if (getIsSuccess() && !hasReward_) onLuckJiaju();
    // The bridesmaid's answer is heard as well as read.
    GameSoundManager::getInstance()->playEffect(getIsSuccess() ? "delight.mp3" : "notquite.mp3");
    GameMediator::onEnter();
}

void TaskFlagMediator::onLuckJiaju() {
    hasReward_ = true;
    GameData* data = GameData::getInstance();
    const FurnitureKind* chosen = nullptr;
    for (int draw = 0; draw < kMaxDraws && !chosen; ++draw) {
        const FurnitureKind& kind = kKinds[GameRandom::mod(kKindCount)];
        if (!atLimit(data, kind)) chosen = &kind;
    }
    for (int k = 0; k < kKindCount && !chosen; ++k) {
        if (!atLimit(data, kKinds[k])) chosen = &kKinds[k];
    }
    if (!chosen) {  // the room has every piece: the best bed, which it already offers
        rewardType_ = DT_JIAJU_BED;
        rewardNum_ = data->getJiaJuBedMaxNum();
        isNewPiece_ = false;
        return;
    }
    const int num = (data->*chosen->getMax)() + 1;
    (data->*chosen->setMax)(num);
    rewardType_ = chosen->type;
    rewardNum_ = num;
    isNewPiece_ = true;
}

bool TaskFlagMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    if (isAnswered_) return true;
    platform::Node* go = GameReaderManager::getNodeFromParent(getReaderUINode(), "goBtn");
    // Without a pressable button any touch answers, rather than trap the player.
    if (GameOther::getIsPressable(go) && !GameOther::getIsClickNode(go, touch->getLocation())) return true;
    isAnswered_ = true;
    platform::RefPtr<TaskFlagMediator> self(this);  // alive until this handler returns
    if (getIsSuccess()) {
        openGiftBox();
    } else {
        GameUiLayer::getInstance()->removeSUI(this);
        GameMain::getInstance()->onStreet();
    }
    return true;
}

void TaskFlagMediator::openGiftBox() {
    // The box takes the reward while the panel is still there; then the panel goes and the box
    // comes up in its place, over the same dim background.
    platform::RefPtr<HeZiMediator> box(HeZiMediator::create());
    box->decodeType(rewardType_, rewardNum_);
    box->setIsNewPiece(isNewPiece_);
    GameUiLayer* ui = GameUiLayer::getInstance();
    ui->removeSUI(this);
    ui->addSUI(box.get());
}

}  // namespace game
