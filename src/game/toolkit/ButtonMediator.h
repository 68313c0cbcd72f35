#pragma once
// The paged panel of drag-to-use tools at the bottom of the beauty and makeup
// stages. Items stand on 768-wide pages of a strip ("page") that the finger
// scrolls; a row of dots shows the page. Holding a tool for 0.5 s or swiping
// it upwards picks it up (a drag); a tap makes it hop; a tap on a bottle
// ("pingzi") makes the nearest tool hop. Stage panels decide what tools do.
//
// Scene file: "page" (the strip), "bg" (the panel background, swipeable),
// items named "noclick" (decoration), "yingzi" (a tool's shadow, at the tool's
// exact strip x), "pingzi" (bottle), anything else a tool (a sprite; locked
// when it has a "RewardLock" child). A locked tool is never picked up; on the
// makeup panel a press on it asks for a rewarded video. Distances are measured
// in the scene file's units, so they hold on any window.
//
// A drag cut short (the stage left by the curtain, reset, home or the exit
// question, or the panel removed) ends as if the finger lifted where it last
// was: onVirtualDropEnd runs once with that touch, the icon goes at once instead
// of flying back (onDropCancel). Stages need do nothing for it, only keep their
// end hook safe to run while the stage is about to go.

#include "game/toolkit/DropMediator.h"

namespace platform {
class Event;
class Layer;
}  // namespace platform

namespace game {

class ButtonMediator : public DropMediator {
public:
    static constexpr float kPageWidth = 768;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kHopSeconds = 0.6f;
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kSlideInSeconds = 3.0f;
    static constexpr float kShadowDelaySeconds = 0.3f;

    // The makeup stage's panel while it is on screen: only there a locked tool asks for a video.
    static ButtonMediator* makeupButtonInstance;

    // Hooks for the stage panels.
    // At a press on a tool (not a bottle): true arms the hold timer, false tints the tool instead.
    virtual bool onVirtualAutoDrop() { return true; }
    // When a swipe would pick the tool up: true picks it up, false lets the swipe scroll.
    virtual bool onVirtualDrop() { return true; }
    // At the end of a tap-sized press that was not a drag.
    virtual void onVirtualEnd() {}
    // When the page shown changes after a snap.
    virtual void onVirtualPage() {}
    // After a tap on a locked tool asked for its video (makeup panel only).
    virtual void onVirtualRewardLock(platform::Node* /*tool*/) {}
    virtual bool getIsDropHeight() const { return isDropHeight_; }
    virtual void setIsDropHeight(bool isDropHeight) { isDropHeight_ = isDropHeight; }
    virtual int getPageMaxNum() const { return pageMaxNum_; }
    virtual void setPageMaxNum(int pages) { pageMaxNum_ = pages; }

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;
    // Pages and dots first, then the drop base (which installs the touch listener).
    void onEnter() override;
    // Also frees the panel: the hold timer is off and the pressed tool's shadow is back.
    void onDropCancel() override;

    // Arms the hold timer (0.5 s, fires once).
    void decodeTouch();
    void decodeTouchTimer(float dt);
    // Shows or hides the shadow of `node`; returns it, or null ("bg" has none).
    platform::Node* decodeYingZi(platform::Node* node, bool visible);
    // The tool nearest to the tapped bottle, or null.
    platform::Node* decodeClickToJump();
    void onClickToJump(platform::Node* node);
    void onClickToJumpCallBack();
    void onEndYingzi(platform::Node* node);
    void onInitPage();
    // Snaps the strip to a page; `toRight`: the finger ended right of where it began.
    void decodePage(bool toRight);
    void decodePageFlag();
    // The index of the page shown.
    int getCurrentPage() const { return currentPageValue_ < 0 ? -currentPageValue_ : currentPageValue_; }

    platform::Layer* getPageIndicator() const { return pageIndicator_; }
    platform::Node* getPageStrip() const;

protected:
    ButtonMediator() = default;

    bool getMovedFlag() const { return moved_; }

private:
    void touchEnd(platform::Touch* touch);
    // Finger travel from `from` to `to` (world points) in the panel scene file's units.
    platform::Vec2 designTravel(const platform::Vec2& from, const platform::Vec2& to) const;
    // One more item used, for the praise voice.
    static void countDrop();
    bool pressItem(platform::Node* item);
    void pickUp(platform::Node* target, platform::Touch* touch);
    // The strip that holds `item`: the reader UI child named as the item's page's parent.
    platform::Node* stripOf(platform::Node* item) const;
    static float stripX(const platform::Node* item);
    static bool isTool(const platform::Node* node);

    platform::Vec2 beginPoint_;
    platform::Vec2 previousPoint_;
    platform::Vec2 currentPoint_;
    int currentPageValue_ = 0;  // minus the page shown
    platform::RefPtr<platform::Touch> savedTouch_;
    bool moved_ = false;
    platform::Layer* pageIndicator_ = nullptr;
    platform::Node* hoppingNode_ = nullptr;
    bool isDropHeight_ = true;
    int pageMaxNum_ = 1;
    bool isSliding_ = false;  // the entry slide is under way
};

}  // namespace game
