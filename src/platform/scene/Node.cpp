/*
 * Keeps a tree of nodes and derives their transforms, looks and drawing order from it. Adding a
 * child retains it, files it by z and arrival, and enters it if the parent is running; detaching
 * runs the exit step, then any clean-up, then unlinks and releases. Setters only mark the cached
 * local transform stale, and the next read rebuilds it. Drawing hands a state down from parent to
 * child, while world transforms and displayed looks are found by walking up. Actions, timers and
 * listeners are held through the NodeTree, so a node withdraws them on clean-up and destruction.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "platform/base/RefPtr.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/NodeTree.h"

namespace platform {

namespace {

// Scales by b / 255 with rounding, so 255 is neutral: 200 and 255 give (51000 + 127) / 255 = 200,
// while 128 and 128 give 16511 / 255 = 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color3B multiply(const Color3B& a, const Color3B& b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

// Children may add or remove siblings from their enter and exit steps: walk a retained copy.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// A child may outlive its parent through another reference, so its back pointer is cleared before
// the release. Children get neither an exit step nor clean-up here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    forgetRegistrations();
}

void Node::forgetRegistrations() {
    NodeTree& tree = NodeTree::get();
    tree.removeAllActionsFromTarget(this);
    tree.unscheduleAll(this);
    tree.getEventDispatcher().removeEventListenersForTarget(this);
}

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    assert(child && "addChild of null");
    assert(child != this && !child->parent_ && "child already has a parent");
    // Repeats the asserted conditions for builds without assertions: a bad child is then ignored.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    // Comes last, so the child's enter step already finds its parent and its place among the
    // siblings.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the child is added, so its enter step can already read the tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // The counter only grows, so a newcomer sorts behind the siblings that share its z.
    child->arrival_ = nextArrival_++;
    sortChild(child);
}

void Node::sortChild(Node* child) {
    // Taking the child out first lets one routine place newcomers and move existing children, and
    // leaves the rest sorted for the binary search. With siblings at z 0, 0 and 5, a newcomer at z
    // 0 lands at index 2, before the 5.
    std::erase(children_, child);
    auto before = [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->arrival_ < b->arrival_;
    };
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, before), child);
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeFromParentSafely() {
    if (!parent_) return;
    // The retain is paid back by the pool, so the parent's release during removal cannot be the
    // last one.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive through its own exit and clean-up steps, which may drop other
    // references to it.
    RefPtr<Node> keep(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The exit step may already have taken it away.
    if (child->parent_ != this) return;
    // Unlinking waits until after the hooks, so they can still reach the parent and its ancestors.
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->release();
}

// --- transform

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    // Without a parent the value is just stored, and addChild(child) uses it later.
    localZOrder_ = z;
    if (parent_) {
        // A new z counts as a new arrival among the siblings of that z.
        arrival_ = parent_->nextArrival_++;
        parent_->sortChild(this);
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        Vec2 anchor = getAnchorPointInPoints();
        // The rightmost step applies to a point first. With size 100 × 40, anchor (0.5, 0.5),
        // scale 2, no rotation and position (300, 200), the corner (0, 0) becomes (-50, -20), then
        // (-100, -40), then (200, 160).
        transform_ = AffineTransform::translation(position_.x, position_.y)
                         .concat(AffineTransform::rotationClockwise(rotation_))
                         .concat(AffineTransform::scaling(scaleX_, scaleY_))
                         .concat(AffineTransform::translation(-anchor.x, -anchor.y));
        // The cache depends on this node's own values alone, so moving a parent does not make it
        // stale.
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_) {
        // Each ancestor goes on the left, so a point passes through the nearest parent first and
        // the root last.
        transform = node->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // Shifts to corner-based coordinates first, so (0, 0) maps to where the anchor lies in the
    // world.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- look

uint8_t Node::getDisplayedOpacity() const {
    // The climb stops at the first parent that does not cascade. With opacity 128 here and on a
    // cascading parent whose own parent does not cascade, the result is 64.
    if (parent_ && parent_->cascadeOpacity_) return multiply(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) return multiply(color_, parent_->getDisplayedColor());
    return color_;
}

// --- life cycle

void Node::onEnter() {
    // Set before the children are walked, so a child added by an enter step is entered by addChild
    // at once; the check below then keeps it from entering twice.
    running_ = true;
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    auto children = snapshot(children_);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // An earlier exit step may have moved or already stopped this sibling, so both are checked
        // again.
        if ((*it)->parent_ == this && (*it)->running_) (*it)->onExit();
    }
    running_ = false;
}

void Node::cleanup() {
    // Runs whether or not the node is running, since registrations can be made before it enters a
    // scene.
    forgetRegistrations();
    for (auto& child : snapshot(children_)) child->cleanup();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    NodeTree::get().addAction(action, this);
    return action;
}

void Node::stopAllActions() { NodeTree::get().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) NodeTree::get().removeAction(action);
}

void Node::stopActionByTag(int tag) { NodeTree::get().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return NodeTree::get().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return NodeTree::get().getNumberOfRunningActionsInTarget(this);
}

// --- timers

void Node::schedule(const std::string& key, float interval, TimerCallback callback) {
    NodeTree::get().scheduleRepeating(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delay, TimerCallback callback) {
    NodeTree::get().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(const std::string& key) { NodeTree::get().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return NodeTree::get().isScheduled(this, key); }

void Node::scheduleUpdate() { NodeTree::get().scheduleUpdate(this); }

void Node::unscheduleUpdate() { NodeTree::get().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::unscheduleAllCallbacks() { NodeTree::get().unscheduleAll(this); }

// --- drawing

void Node::visit(Renderer& renderer, const VisitState& state) {
    // Hides the whole subtree, as the children are never reached.
    if (!visible_) return;
    AffineTransform nodeToTarget = state.parentToWorld.concat(getNodeToParentTransform());
    VisitState forChildren = childState(state, nodeToTarget);
    uint8_t opacity = multiply(opacity_, state.parentOpacity);
    Color3B color = multiply(color_, state.parentColor);

    // Children are sorted by z, so one index serves both loops: with z of -2, -1, 0 and 3, two are
    // drawn, then the node itself, then the other two.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, forChildren);
    draw(renderer, nodeToTarget, opacity, color);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, forChildren);
}

void Node::draw(Renderer&, const AffineTransform&, uint8_t, const Color3B&) {}

VisitState Node::childState(const VisitState& state, const AffineTransform& nodeToTarget) const {
    VisitState child;
    child.parentToWorld = nodeToTarget;
    // Without cascading, children start afresh at 255, which cuts off the ancestors' fading as
    // well as this node's. This matches getDisplayedOpacity().
    child.parentOpacity = cascadeOpacity_ ? multiply(opacity_, state.parentOpacity) : 255;
    child.parentColor = cascadeColor_ ? multiply(color_, state.parentColor) : Color3B::white();
    return child;
}

}  // namespace platform
