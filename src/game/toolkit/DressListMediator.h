#pragma once
// The base of the wardrobe panels (makeup, bride, bridesmaid, groom, room): a
// panel that slides in with a scrolling list of one category's icons when a
// category button is pressed, and slides out again. Vertical panels hide to
// the right by the width of their "bg"; horizontal ones wait below the window.
//
// Scene file (loaded by the subclass into the reader UI node): "bg" (the panel
// background), "quyu" (the list area: its size is the list's, the list is its
// child), "back" (the close button).
//
// A subclass loads its scene file and calls initDressIcon() in its build step
// (onRun, run once before this class's enter); its addVirtualDressIcon() builds the icons of
// getCurrentDressType() with addWardrobeIcon() (or addIcon()), and the stage
// then calls addDressIconEnd().

#include <string>
#include <vector>

#include "game/core/DressType.h"
#include "game/core/GameMediator.h"
#include "platform/base/RefPtr.h"

namespace game {

class DressIconMediator;
class ListIconMediator;
class ListMediator;

class DressListMediator : public GameMediator {
public:
    using IconList = std::vector<platform::RefPtr<ListIconMediator>>;

    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kHiddenY = -200;  // a horizontal panel's root while closed
    static constexpr float kShownY = 200;    // and while open, in design units of the width

    // The category whose list is open; DT_NONE while the panel is closed.
    virtual DRESSTYPE getCurrentDressType() const { return currentDressType_; }
    virtual void setCurrentDressType(DRESSTYPE type) { currentDressType_ = type; }
    // Builds the icons of the current category for the next list; nothing here.
    virtual void addVirtualDressIcon();
    // Vertical panel (slides in from the right) or horizontal (rises from the bottom).
    virtual bool getIsVer() const { return isVer_; }
    virtual void setIsVer(bool isVer) { isVer_ = isVer; }

    // Builds the panel once, empties the icons and closes the category, then installs the touch
    // listener.
    void onEnter() override;
    // Claims a touch on "back" and closes the panel; any other touch passes on.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // Remembers where the panel stands open and moves it out of sight (right after loading).
    void initDressIcon();
    // Makes `type` the current category and has the subclass build its icons; a stage may call it
    // for several categories before addDressIconEnd shows them all in one list.
    void addDressIcon(DRESSTYPE type);
    // Shows the icons built since the last list in a new list and slides the panel in; with
    // `toggle`, asking again for the category already open closes the panel instead.
    void addDressIconEnd(bool toggle);
    // Slides the panel out (vertical, 0.3 s) or drops it below the window (horizontal), closes the
    // category and tells the stage (DressStage::onDressBack).
    void onDressBack();
    // The open list's icons show whether their items are worn.
    void changeSeleteStyle();

    // The list shown (or last shown), null before the first.
    ListMediator* getList() const { return list_.get(); }
    // Where the panel's root stands while open.
    platform::Vec2 getShownPosition() const { return shownPosition_; }
    // How far right a vertical panel moves to leave the window: the width of "bg" times the
    // root's scale (0 without them). Stages that push the whole panel aside use it too.
    float getHideDistance() const;

protected:
    DressListMediator() = default;

    // For addVirtualDressIcon: a wardrobe icon of item `num` of `type` for the panel's stage, with
    // `picture` and the bottom decoration (none when empty), carrying the reward-lock badge while a
    // video is ready and the item is still locked. It goes to the icons of the next list and to the
    // game state's wardrobe icon list; the first one of a list empties that list and the reward
    // badge list, which then describe the list being built.
    DressIconMediator* addWardrobeIcon(DRESSTYPE type, int num, const std::string& picture,
                                       const std::string& bottomName = "");
    // For addVirtualDressIcon: an icon built by the subclass, for the next list only.
    void addIcon(ListIconMediator* icon);
    // For the subclasses' badge refresh when a video becomes ready while their list is open: the
    // locked, still unlocked items of `type` get their badge, item r being the entry
    // r + indexOffset − 1 of the wardrobe icon list (entries past its end are skipped). False when
    // an icon already carried its badge: the list has its badges and the refresh stops there.
    static bool addRewardBadges(DRESSTYPE type, int indexOffset = 0);

    platform::Node* getPanelNode(const char* name) const;

private:
    void removeList();
    void showList();

    platform::Vec2 shownPosition_;
    bool isSameDressType_ = false;
    // Whether the list being built has claimed the game state's wardrobe icon and badge lists.
    bool claimedWardrobeLists_ = false;
    platform::RefPtr<ListMediator> list_;
    DRESSTYPE currentDressType_ = DT_NONE;
    IconList icons_;
    bool isVer_ = true;
};

}  // namespace game
