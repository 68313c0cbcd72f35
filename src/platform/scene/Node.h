#pragma once
// The scene graph's element: a transform, a look (visibility, opacity, colour),
// an ordered list of children, and the hooks for actions, timers and drawing.
//
// Coordinates: a node's position is where its anchor point lies in the parent's
// space; local transform = translate(position) · rotate(clockwise degrees) ·
// scale(sx, sy) · translate(−anchor × contentSize). World space is window pixels,
// origin lower-left, y up. Default anchor (0, 0); sprites use (0.5, 0.5).
//
// Ownership: a parent retains its children. removeFromParent() with clean-up
// stops the actions and timers of the whole subtree and drops its listeners.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Action;
class Renderer;

// What a parent passes down while drawing.
struct VisitState {
    AffineTransform parentToWorld;  // into the current target's pixels
    uint8_t parentOpacity = 255;    // already cascaded
    Color3B parentColor = Color3B::white();
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // --- identity
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- hierarchy (children kept ordered by local z, then order of arrival)
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // First direct child with that name / tag, or null.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // The one way for a node to take itself away from inside its own touch handler, action or
    // timer: it leaves the tree now (with clean-up, so the picture the same handler takes next no
    // longer shows it) and lives until the pool drains at the end of the frame, so the code still
    // running on it stays valid. No caller keeps it alive by hand.
    void removeFromParentSafely();

    // --- transform
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    // The anchor in the node's own units (anchor × content size).
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    float getScale() const { return scaleX_; }  // the x scale, as for uniform scaling
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getRotation() const { return rotation_; }  // degrees, clockwise
    virtual void setRotation(float degrees);
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setLocalZOrder(int z);

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- look
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    // Own value multiplied by the cascading ancestors'.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- life cycle: enter goes parent first, exit children first
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers and drops listeners, for the whole subtree.
    virtual void cleanup();
    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }

    // --- actions (wait while the node is not running; they do not keep the node alive)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers: the callback receives the seconds since its last call.
    using TimerCallback = std::function<void(float)>;
    // interval 0 = every frame; repeats until unscheduled or the node is cleaned up.
    // Scheduling an existing key replaces its interval and callback.
    void schedule(const std::string& key, float interval, TimerCallback callback);
    void scheduleOnce(const std::string& key, float delay, TimerCallback callback);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void unscheduleAllCallbacks();

    // --- drawing
    // Draws negative-z children, the node itself, then the rest, under `state`.
    virtual void visit(Renderer& renderer, const VisitState& state);
    // The node's own picture, with its full transform into the target (none for a plain node).
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
                      const Color3B& color);
    // The file name of the picture this node shows, for scene dumps; empty for none.
    virtual std::string getPictureName() const { return {}; }

protected:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    Node() = default;
    ~Node() override;

    // The look handed to children, as visit() cascades it.
    VisitState childState(const VisitState& state, const AffineTransform& nodeToTarget) const;

private:
    void insertChild(Node* child, int localZOrder);
    void sortChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }
    // Drops this node from the action manager, scheduler and event dispatcher.
    void forgetRegistrations();

    std::string name_;
    int tag_ = kInvalidTag;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    unsigned arrival_ = 0;  // order of arrival among siblings, for stable z ordering
    unsigned nextArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int localZOrder_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;

    mutable AffineTransform transform_;  // cached node-to-parent transform
    mutable bool transformDirty_ = true;
};

}  // namespace platform
