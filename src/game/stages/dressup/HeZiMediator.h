#pragma once
// The gift box: a modal panel ("hezi.csb", centred, small scale) with a wrapped
// box in front of turning rays. A tap opens it (0.4 s of lid animation) and
// shows the furniture piece just won, rocking; a tap on the open box, or 3 s,
// ends it and the game goes to the street. Every touch is claimed; taps while
// it opens change nothing, and it ends once.
//
// The reward was stored in GameData when the verdict chose it; the box only
// shows it. decodeType before the box enters the scene.

#include <string>

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"

namespace platform {
class Sprite;
}

namespace game {

class HeZiMediator : public GameMediator {
public:
    enum BoxState { BOX_CLOSED = 1, BOX_OPENING = 2, BOX_OPENED = 3 };

    static constexpr float kFlashSeconds = 0.2f;   // the flash grows as the lid comes off
    static constexpr float kLidSeconds = 0.2f;     // the lid lifting, then the open box
    static constexpr float kStreetSeconds = 3.0f;  // the open box, then the street
    static constexpr float kRockSeconds = 0.3f;
    static constexpr float kRockDegrees = 10;
    static constexpr float kRaySeconds = 1.0f;  // half a turn

    static HeZiMediator* create();

    // The furniture kind (28-32) and the piece won.
    void decodeType(DRESSTYPE type, int num);
    // Whether the piece is new to the room; a box at the room's limits says it has every piece.
    void setIsNewPiece(bool isNew) { isNewPiece_ = isNew; }
    // The picture of a prize: kind + number + "_hezi.png", the curtain's number one higher.
    static std::string prizePicture(DRESSTYPE type, int num);

    // Closed: opens it. Open: ends it. Opening: nothing. Every touch is claimed.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // --- the opening
    // The rays stop, the flash grows, then the lid.
    void onAction();
    // The lid lifts; 0.2 s later the open box.
    void onGaiZiAction();
    // The open box with the prize; 3 s later the end.
    void onEffectAction();
    // Takes the box away and goes to the street; once.
    void onEnd();

    int getBoxState() const { return boxState_; }
    platform::Sprite* getPrize() const { return prize_; }
    DRESSTYPE getRewardType() const { return rewardType_; }
    int getRewardNum() const { return rewardNum_; }

protected:
    HeZiMediator() = default;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    void onRun() override;
    void addPrize();
    platform::Node* node(const char* name) const;
    void setShown(const char* name, bool shown) const;

    DRESSTYPE rewardType_ = DT_NONE;
    int rewardNum_ = 0;
    bool isNewPiece_ = true;
    platform::Sprite* prize_ = nullptr;  // a child of the open box
    int boxState_ = BOX_CLOSED;
    bool isEnded_ = false;
};

}  // namespace game
