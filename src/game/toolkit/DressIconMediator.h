#pragma once
// The list icon of one wardrobe item. A tap on it (or dropping it on the
// character) makes the item the one worn in its category and has the stage
// redraw it; while it carries the reward-lock badge the tap plays a rewarded
// video and unlocks the item instead. Its look says whether the item is worn:
// hidden (on the character), dimmed (face makeup) or ticked (furniture), and
// grey when the item is not available.

#include "game/core/DressType.h"
#include "game/toolkit/ListIconMediator.h"

namespace game {

class DressStage;

class DressIconMediator : public ListIconMediator {
public:
    static constexpr const char* kClickSound = "buttonclothes.mp3";

    // A new icon of an available item.
    static DressIconMediator* create();

    // The item's number within its category, from 1.
    virtual int getNum() const { return num_; }
    virtual void setNum(int num) { num_ = num; }
    virtual DRESSTYPE getDressType() const { return dressType_; }
    virtual void setDressType(DRESSTYPE type) { dressType_ = type; }
    // Whether the item is available; an unavailable one is drawn grey and cannot be put on.
    virtual bool getIsExist() const { return isExist_; }
    virtual void setIsExist(bool isExist) { isExist_ = isExist; }

    // Badged: unlocks the item and requests the video. Else puts the item on and has the callback
    // node (a DressStage) redraw it, with the bridesmaid's dress excluding her top and trousers.
    void onClick() override;
    // The worn or not-worn look of the main picture, then white or grey for every child.
    void decodeClickEffect() override;

protected:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    DressIconMediator() = default;

private:
    DressStage* stage() const;
    // The badge branch: the badges go, the item's unlocked flag is set, the video is requested.
    void onRewardClick();
    // Removes this icon's badge, and with one video left (or none) every badge of the open list.
    void removeRewardBadges();
    void unlockItem();
    // Stores the number, with the bridesmaid's exclusions, and has the stage redraw.
    void putOn();
    // A bridesmaid's dress takes off her top and trousers; a top or trousers take off the dress.
    void excludeFriendDress();
    // Stores `num` for `type` and has the stage redraw it.
    void changeItem(DRESSTYPE type, int num);

    int num_ = 0;
    DRESSTYPE dressType_ = DT_NONE;
    bool isExist_ = true;
};

}  // namespace game
