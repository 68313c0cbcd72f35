#pragma once
// Everything the player chose or unlocked during this run: what each character
// wears, the painted face, the furniture, the bridesmaid task, the street's
// scroll position, one-shot flags and the rewarded-video unlock tables. Stages
// are rebuilt on every change, so all that must survive lives here. Memory only.

#include <cstddef>
#include <vector>

#include "game/core/DressType.h"
#include "game/core/GameProperty.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {
class RenderTexture;
}

namespace game {

class GameData {
    // Item numbers are 1-based picture numbers in a category; 0 means nothing worn.
    // Bride
    GAME_PROPERTY(int, DressNum, 4)
    GAME_PROPERTY(int, ShoesNum, 4)
    GAME_PROPERTY(int, HeadWearNum, 0)
    GAME_PROPERTY(int, EarringNum, 0)
    GAME_PROPERTY(int, NecklaceNum, 0)
    GAME_PROPERTY(int, HairNum, 1)
    GAME_PROPERTY(int, WaiTaoNum, 0)
    GAME_PROPERTY(int, EyeNum, 10)
    GAME_PROPERTY(int, BaoNum, 0)
    GAME_PROPERTY(int, ToushaNum, 0)
    GAME_PROPERTY(int, ShoutaoNum, 0)
    // Bridesmaid
    GAME_PROPERTY(int, FriendBagNum, 0)
    GAME_PROPERTY(int, FriendShouchiNum, 0)
    GAME_PROPERTY(int, FriendShoesNum, 0)
    GAME_PROPERTY(int, FriendDressNum, 0)
    GAME_PROPERTY(int, FriendCoatNum, 1)
    GAME_PROPERTY(int, FriendPantsNum, 1)
    // Groom
    GAME_PROPERTY(int, ManCoatNum, 1)
    GAME_PROPERTY(int, ManTieNum, 0)
    GAME_PROPERTY(int, ManShoesNum, 0)
    GAME_PROPERTY(int, ManPants, 1)
    GAME_PROPERTY(int, ManWaitaoNum, 0)
    GAME_PROPERTY(int, ManShouchiNum, 0)
    // Bride's makeup colours
    GAME_PROPERTY(int, LipstickNum, 1)
    GAME_PROPERTY(int, EyeshadowNum, 1)
    GAME_PROPERTY(int, BlushNum, 1)
    GAME_PROPERTY(int, BrowbrushNum, 1)

public:
    // The bride's painted face; the store keeps a reference while it holds one.
    virtual platform::RenderTexture* getMakeUpRender() const { return makeUpRender_; }
    // Takes a reference on `render` and lets go of the one it held before.
    virtual void setMakeUpRender(platform::RenderTexture* render);

    // Items put on since the last praise voice.
    GAME_PROPERTY(int, MakeDressNum, 0)
    // The groom's room: piece shown and pieces unlocked.
    GAME_PROPERTY(int, JiaJuBedNum, 1)
    GAME_PROPERTY(int, JiaJuBedMaxNum, 1)
    GAME_PROPERTY(int, JiaJuCarpetNum, 1)
    GAME_PROPERTY(int, JiaJuCarpetMaxNum, 1)
    GAME_PROPERTY(int, JiaJuCurtainNum, 0)
    GAME_PROPERTY(int, JiaJuCurtainMaxNum, 1)
    GAME_PROPERTY(int, JiaJuDresserNum, 1)
    GAME_PROPERTY(int, JiaJuDresserMaxNum, 1)
    GAME_PROPERTY(int, JiaJuWardrobeNum, 1)
    GAME_PROPERTY(int, JiaJuWardrobeMaxNum, 1)
    // The bridesmaid's task, 1 to 3; 0 while none is pending.
    GAME_PROPERTY(int, TaskNum, 0)
    // The street map's scroll position, restored when the street is built again.
    GAME_PROPERTY(platform::Vec2, StreetVec2, platform::Vec2())
    // While set, the effect layer takes every touch.
    GAME_PROPERTY(bool, IsLockScene, false)
    // The phone's attention animation has been played (once per run).
    GAME_PROPERTY(bool, IsPhoneJump, false)

public:
    static GameData* getInstance();
    // Puts the store back as a fresh run finds it; registered with GameReset. The game itself never
    // resets its state.
    static void resetForNewRun();

    // --- the item worn in a wardrobe category, through that category's property above
    // (DT_HAIR reads getHairNum, DT_JIAJU_BED getJiaJuBedNum, ...). 0 for DT_NONE and unknown values.
    int getItemNum(DRESSTYPE type) const;
    // Stores the number in the category's property; DT_NONE and unknown values store nothing.
    void setItemNum(DRESSTYPE type, int num);

    // --- rewarded-video tables: locked item numbers, and unlock flags indexed by item number.
    static constexpr int kRewardFlagCount = 50;
    using RewardList = std::vector<int>;
    using RewardFlags = std::vector<bool>;

    RewardList eyeRewardList, hairRewardList, eyeshadowRewardList, blushRewardList, lipstickRewardList,
        headWearRewardList, necklaceRewardList, dressRewardList, toushaRewardList, shoesRewardList,
        friendDressRewardList, friendShouchiRewardList, manWaitaoRewardList, manShouchiRewardList;
    RewardFlags eyeRewardFlags, hairRewardFlags, eyeshadowRewardFlags, blushRewardFlags, lipstickRewardFlags,
        headWearRewardFlags, necklaceRewardFlags, dressRewardFlags, toushaRewardFlags, shoesRewardFlags,
        friendDressRewardFlags, friendShouchiRewardFlags, manWaitaoRewardFlags, manShouchiRewardFlags;

    // The locked items and flags of a wardrobe category; null for one without offers.
    RewardList* getRewardList(DRESSTYPE dressType);
    RewardFlags* getRewardFlags(DRESSTYPE dressType);
    // Whether the item of that category still needs a video (locked and not yet unlocked).
    bool isRewardLocked(DRESSTYPE dressType, int itemNum);

    // --- node lists shared by the wardrobe lists; each entry is held while listed.
    // The icons of the list on screen, item n at position n − 1.
    std::vector<platform::RefPtr<platform::Node>> wardrobeIconList;
    // The reward-lock badges (tag 1221) shown on those icons.
    std::vector<platform::RefPtr<platform::Node>> rewardBadgeList;

protected:
    GameData();
    virtual ~GameData();

private:
    platform::RenderTexture* makeUpRender_ = nullptr;
};

}  // namespace game
