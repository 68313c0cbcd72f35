#pragma once
// The bridesmaid's verdict: a modal panel ("taskFlag.csb", centred, small
// scale) saying that she loved the outfit ("friendlike_tishik") or wanted
// something else ("didntlike_tishik"). A success wins a piece of furniture for
// the groom's room at once: one furniture maximum goes up within its limit
// (onLuckJiaju). Its "goBtn" answers the panel once: after a success the gift
// box shows the piece, after a failure the game goes to the street.

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"

namespace game {

class TaskFlagMediator : public GameMediator {
public:
    // How many pieces of each kind the room can offer.
    static constexpr int kBedLimit = 3;
    static constexpr int kCarpetLimit = 3;
    static constexpr int kCurtainLimit = 2;
    static constexpr int kDresserLimit = 3;
    static constexpr int kWardrobeLimit = 3;

    static TaskFlagMediator* create();

    virtual bool getIsSuccess() const { return isSuccess_; }
    virtual void setIsSuccess(bool isSuccess) { isSuccess_ = isSuccess; }

    // Shows the verdict on the panel (built once); a success chooses its reward (once), then touches.
    void onEnter() override;
    // Loads the panel.
    void onRun() override;
    // Raises one furniture maximum below its limit, drawn at random; the reward is that kind with
    // its new maximum. With every kind at its limit nothing changes and the reward is the bed of
    // the bed maximum (getIsNewPiece false).
    void onLuckJiaju();
    // Claims every touch (modal); "goBtn" answers the panel, once.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    DRESSTYPE getRewardType() const { return rewardType_; }
    int getRewardNum() const { return rewardNum_; }
    // Whether the reward is a piece the room did not offer before.
    bool getIsNewPiece() const { return isNewPiece_; }

protected:
    TaskFlagMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    // The gift box with the reward takes the panel's place.
    void openGiftBox();

    bool isSuccess_ = false;
    bool hasReward_ = false;
    bool isAnswered_ = false;
    bool isNewPiece_ = false;
    DRESSTYPE rewardType_ = DT_NONE;
    int rewardNum_ = 0;
};

}  // namespace game
