#pragma once
// The base of every screen, dialog and widget controller: its scene-file root,
// an optional background scene file in the background layer, the node hit at
// touch-began, a one-by-one touch listener wired to four overridable handlers,
// the hint hand that shows where to drag, and the shared pop-in and close.

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/scene/Node.h"

namespace platform {
class Event;
class Sprite;
class Touch;
}  // namespace platform

namespace game {

class GameMediator : public platform::Node {
public:
    // Registers the touch listener (swallowing as getSwallowTouches() says now), then enters.
    void onEnter() override;
    // Drops the touch listener, so that entering again does not register a second one.
    void onExit() override;

    // The node (as a rule the owning stage) that a widget reports its events to.
    virtual platform::Node* getCallBackNode() const { return callBackNode_; }
    virtual void setCallBackNode(platform::Node* node) { callBackNode_ = node; }
    // The named node hit at touch-began, read at touch-ended.
    virtual platform::Node* getClickTargetNode() const { return clickTargetNode_; }
    virtual void setClickTargetNode(platform::Node* node) { clickTargetNode_ = node; }
    // The hint hand, or null when none is shown.
    virtual platform::Sprite* getHead() const { return head_; }
    virtual void setHead(platform::Sprite* head) { head_ = head; }
    // Read once, when the controller enters the scene.
    virtual bool getSwallowTouches() const { return swallowTouches_; }
    virtual void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }

    // Touch handlers; the base claims nothing and does nothing.
    virtual bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    virtual void onTouchMoved(platform::Touch* touch, platform::Event* event);
    virtual void onTouchEnded(platform::Touch* touch, platform::Event* event);
    virtual void onTouchCancelled(platform::Touch* touch, platform::Event* event);
    // The Back key, offered to the dialogs of the overlay layer from the top before it asks to leave
    // the game: true when this one took it. The base takes nothing.
    virtual bool onBackKey() { return false; }

    // The root of the controller's scene file, added as its child. Set once: a second root is refused
    // with a log line (the first stays), since the controller's lookups all go through the first.
    void setReaderUINode(platform::Node* node);
    platform::Node* getReaderUINode() const { return readerUINode_; }
    // A background scene file, added to the background layer (not under the controller).
    void setReaderUIBgNode(platform::Node* node);
    platform::Node* getReaderUIBgNode() const { return readerUIBgNode_; }

    // For the end of timed sequences.
    void decodeNodeVisibleTrue(platform::Node* node);
    void decodeNodeVisibleFalse(platform::Node* node);

    // --- hint hand ("head.png", placed by the midpoint of its left edge)
    // Shows the hand at `at` in the parent's space; keeps an existing hand where it is.
    void addHead(platform::Node* parent, const platform::Vec2& at);
    // The hand goes from a to b and back, forever (1.6 s each way).
    void addMoveHead(platform::Node* parent, const platform::Vec2& a, const platform::Vec2& b);
    // The hand goes from a to b, fades out and starts again from a, forever.
    void addOneMoveHead(platform::Node* parent, const platform::Vec2& a, const platform::Vec2& b);
    // Puts the hand back at the start point at full opacity.
    void changeOneMoveHead(platform::Node* hand);
    void removeHead();

    // Pops the scene file in from scale 0 to its scale in 0.5 s.
    void onAction();
    // Shrinks the scene file away in 0.5 s, then removes the controller; runs once.
    void onEnd();

protected:
    GameMediator() = default;
    ~GameMediator() override;

    // The controller's build step: its scene file, panels and first look. build() runs it once, at
    // the first entry, however often the controller re-enters (a figure the show takes away and
    // brings back keeps what it was built with).
    virtual void onRun() {}
    // Runs onRun the first time only. Both enter steps below call it first; an enter step of a
    // subclass that reads the scene file before it calls the base's calls it itself.
    void build();
    bool isBuilt() const { return built_; }
    // The node's own enter step, without the touch listener (for controllers that take no touches).
    void enterWithoutTouches();

private:
    void registerTouchListener();

    platform::Vec2 headStartPosition_;
    bool isEnding_ = false;
    bool built_ = false;
    platform::Node* readerUIBgNode_ = nullptr;
    platform::Node* readerUINode_ = nullptr;
    platform::Node* callBackNode_ = nullptr;
    platform::Node* clickTargetNode_ = nullptr;
    platform::Sprite* head_ = nullptr;
    bool swallowTouches_ = true;
    platform::RefPtr<platform::EventListenerTouchOneByOne> touchListener_;
};

}  // namespace game
