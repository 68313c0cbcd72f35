/*
 * Scrolls a container node inside a view-sized window by moving its position, which is the content
 * offset. A touch drags it directly; letting go starts a fling, or a slide back when the content
 * lies outside its bounds, and one per-frame timer advances both. Drags, slides, flings and moves
 * made from outside pass through applyOffset, which notes the offset shown and tells the delegate.
 * Touches and the timer are hooked up in onEnter, so a slide asked for earlier waits until then.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Touch.h"
#include "platform/render/Renderer.h"
#include "platform/scene/NodeTree.h"
#include "platform/scene/ShownInTree.h"

namespace platform {

namespace {

// One per-frame timer drives the finger's speed, slides, flings and bounces.
const char* const kFrameTimer = "scroll_frame";

// Past the bounds a fling loses speed much faster, so the overshoot stays short.
constexpr float kOutOfBoundsDamping = 0.7f;

// The reversed case must be caught first, because std::clamp is undefined for it. Content 200 wide
// in a view 300 wide has the bounds 100 and 0, so the resting offset is returned whatever the
// value.
float clampAxis(float value, float lo, float hi, float resting) {
    if (lo > hi) return resting;  // the content does not fill the view along this axis
    return std::clamp(value, lo, hi);
}

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    return container_ != nullptr;
}

// --- size and content ------------------------------------------------------

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    Node::setContentSize(size);
}

// Null and the container already held are ignored. A new container takes over the old one's
// offset, so swapping the content does not scroll the view.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    Vec2 offset = container_ ? container_->getPosition() : Vec2();
    if (container_) removeChild(container_);
    container_ = container;
    container_->removeFromParentAndCleanup(false);
    // With the anchor at the lower-left corner, the position is the offset that the bounds are
    // computed for.
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(offset);
    shownOffset_ = offset;
    addChild(container_);
}

Size ScrollView::getContainerSize() const { return container_->getContentSize(); }

void ScrollView::setContainerSize(const Size& size) { container_->setContentSize(size); }

// --- offsets -----------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kAnimatedDuration : 0);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // A slide or fling still running would move the content away from the new offset in the next
    // frame.
    stopScrolling();
    Vec2 target = bounceable_ ? offset : clampOffset(offset);
    if (seconds > 0) {
        startSlide(target, seconds);
    } else {
        applyOffset(target);
    }
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

// The offset at which the content's top right corner meets the view's. Content 1000 high in a view
// 400 high gives -600, or -100 at scale 0.5.
Vec2 ScrollView::minContainerOffset() const {
    Size size = getContainerSize();
    return Vec2(viewSize_.width - size.width * container_->getScaleX(),
                viewSize_.height - size.height * container_->getScaleY());
}

// Left and top edges aligned: y grows upwards, so the lowest offset shows the top of the content.
Vec2 ScrollView::startOffset() const { return Vec2(maxContainerOffset().x, minContainerOffset().y); }

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    Vec2 rest = startOffset();
    return Vec2(clampAxis(offset.x, lo.x, hi.x, rest.x), clampAxis(offset.y, lo.y, hi.y, rest.y));
}

// The state is stored before the callbacks run, so they read the new offset. If they move the
// container themselves, it differs from shownOffset_ and followContainer notices in the next
// frame.
void ScrollView::applyOffset(const Vec2& offset) {
    container_->setPosition(offset);
    shownOffset_ = offset;
    offsetChanged();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopScrolling() {
    sliding_ = false;
    flinging_ = false;
}

bool ScrollView::isScrolling() const { return sliding_ || flinging_; }

// --- zoom --------------------------------------------------------------------

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::setZoomScale(float scale) {
    container_->setScale(scale);
    offsetChanged();
    if (delegate_) delegate_->scrollViewDidZoom(this);
}

// --- behaviour ---------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled && touching_) {
        releaseTouch();
        relocate();
    }
}

bool ScrollView::containsWorldPoint(const Vec2& worldPoint) const {
    if (!isShownInTree(this)) return false;
    return Rect(Vec2(), viewSize_).containsPoint(convertToNodeSpace(worldPoint));
}

// --- touches -----------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch) {
    // One finger scrolls at a time; a second is refused while the first is held.
    if (!touchEnabled_ || touching_ || !isRunning()) return false;
    Vec2 location = touch->getLocation();
    if (!containsWorldPoint(location)) return false;
    // A finger put down catches moving content. If that leaves it out of bounds, the release sends
    // it back even without a drag.
    stopScrolling();
    touching_ = true;
    touchId_ = touch->getId();
    touchMoved_ = false;
    touchStart_ = touchLast_ = location;
    trackOffset_ = getContentOffset();
    trackVelocity_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    dragTo(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    finishTouch(true);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (!isHeldTouch(touch)) return;
    finishTouch(false);
}

bool ScrollView::isHeldTouch(const Touch* touch) const { return touching_ && touch->getId() == touchId_; }

// Measures travel along both axes, while dragTo counts only the scroll direction: a sideways swipe
// over a vertical view can leave the tap range without scrolling.
bool ScrollView::hasLeftTapRange(const Touch* touch) const {
    Vec2 travel = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touchStart_);
    return travel.length() >= kMoveThreshold;
}

void ScrollView::finishTouch(bool mayFling) {
    Vec2 velocity = releaseVelocity();
    releaseTouch();
    if (mayFling && touchMoved_ && velocity.length() >= kMinFlingSpeed) {
        startFling(velocity);
    } else {
        relocate();
    }
}

void ScrollView::releaseTouch() { touching_ = false; }

void ScrollView::dragTo(const Vec2& worldPoint) {
    if (!touchMoved_) {
        // A finger never lies perfectly still: small wobbles are still a tap.
        Vec2 travel = projectOnDirection(convertToNodeSpace(worldPoint) - convertToNodeSpace(touchStart_));
        if (travel.length() < kMoveThreshold) return;
        touchMoved_ = true;
    }
    // On the first step touchLast_ is still the start point, so the content catches up with the
    // travel spent on passing the threshold. Both points are converted afresh, so movement of the
    // view itself adds nothing to the step.
    Vec2 step = projectOnDirection(convertToNodeSpace(worldPoint) - convertToNodeSpace(touchLast_));
    touchLast_ = worldPoint;
    // A view squeezed to scale 0 under the finger has no steps to take.
    if (!std::isfinite(step.x) || !std::isfinite(step.y)) return;
    Vec2 offset = getContentOffset() + step;
    applyOffset(bounceable_ ? offset : clampOffset(offset));
}

Vec2 ScrollView::projectOnDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return Vec2(delta.x, 0);
        case Direction::Vertical:
            return Vec2(0, delta.y);
        case Direction::Both:
            break;
    }
    return delta;
}

// The finger's speed is measured once per frame; moves that came in since the last
// frame count as one more frame, so a release right after a quick swipe still flings.
void ScrollView::trackVelocity(float dt) {
    // dt is a divisor here and, kept in trackDt_, in releaseVelocity as well.
    if (dt <= 0) return;
    Vec2 offset = getContentOffset();
    trackVelocity_ = (offset - trackOffset_) / dt;
    trackOffset_ = offset;
    trackDt_ = dt;
}

Vec2 ScrollView::releaseVelocity() const {
    // 8 units pending after a frame of 0.016 s give 500 units per second. With nothing pending the
    // last measured speed holds, which is zero if the content rested for that frame.
    Vec2 pending = getContentOffset() - trackOffset_;
    if (pending == Vec2()) return trackVelocity_;
    return pending / trackDt_;
}

// --- slides, flings, bounces -----------------------------------------------

void ScrollView::startSlide(const Vec2& target, float seconds) {
    slideFrom_ = getContentOffset();
    slideTo_ = target;
    slideTime_ = 0;
    slideDuration_ = seconds;
    sliding_ = true;
}

void ScrollView::stepSlide(float dt) {
    slideTime_ += dt;
    float t = std::min(1.0f, slideTime_ / slideDuration_);
    // Cleared before applyOffset, so that a new slide started by the delegate during that call is
    // not cancelled.
    if (t >= 1) sliding_ = false;
    applyOffset(slideFrom_ + (slideTo_ - slideFrom_) * t);
}

void ScrollView::startFling(const Vec2& velocity) {
    flingVelocity_ = velocity;
    flinging_ = true;
}

void ScrollView::stepFling(float dt) {
    Vec2 offset = getContentOffset() + flingVelocity_ * dt;
    Vec2 inside = clampOffset(offset);
    float frames = dt * 60;
    // The damping constants are per sixtieth of a second, so the slowdown hardly depends on the
    // frame rate.
    float damping = std::pow(kFlingDamping, frames);
    if (!bounceable_) {
        // Stop dead at an edge: the axis that hit it loses its speed.
        if (inside.x != offset.x) flingVelocity_.x = 0;
        if (inside.y != offset.y) flingVelocity_.y = 0;
        offset = inside;
    } else if (inside != offset) {
        // For a frame of 1/30 s the exponent is 2, so the speed keeps 0.7 squared, or 0.49, of its
        // value.
        damping = std::pow(kOutOfBoundsDamping, frames);
    }
    flingVelocity_ = flingVelocity_ * damping;
    bool done = flingVelocity_.length() < kStopSpeed;
    if (done) flinging_ = false;
    applyOffset(offset);
    // Comes after applyOffset because the slide back starts from the offset just set.
    if (done) relocate();
}

void ScrollView::relocate() {
    Vec2 offset = getContentOffset();
    Vec2 inside = clampOffset(offset);
    if (inside != offset) startSlide(inside, kBounceDuration);
}

void ScrollView::step(float dt) {
    // Runs first so that a move from outside is taken in before speed and motion are worked out.
    // Slides step before flings, so a bounce begun by a finished fling takes its first step in the
    // next frame.
    followContainer();
    if (touching_) trackVelocity(dt);
    if (sliding_) stepSlide(dt);
    if (flinging_) stepFling(dt);
}

// Someone else (an action, the game) moved the container: the view catches up.
void ScrollView::followContainer() {
    if (getContentOffset() != shownOffset_) applyOffset(getContentOffset());
}

// --- node --------------------------------------------------------------------

void ScrollView::onEnter() {
    Node::onEnter();
    touches_.attach(NodeTree::get().getEventDispatcher(), this);
    schedule(kFrameTimer, 0, [this](float dt) { step(dt); });
}

void ScrollView::onExit() {
    touches_.detach();
    // Once detached, the end of this touch cannot arrive, and a touching_ left set would refuse
    // later touches.
    if (touching_) releaseTouch();
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const VisitState& state) {
    // Leaves before the clip is pushed, so pushes and pops stay paired.
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(renderer, state);
        return;
    }
    AffineTransform toTarget = state.parentToWorld.concat(getNodeToParentTransform());
    renderer.pushClip(toTarget.applyRect(Rect(Vec2(), viewSize_)));
    Node::visit(renderer, state);
    renderer.popClip();
}

}  // namespace platform
