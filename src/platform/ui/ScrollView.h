#pragma once
// A window onto a larger container node that the finger drags, flings and bounces.
// Offsets follow one rule: the content offset is the container's position, the
// maximum offset is (0, 0), the minimum is view size − container size × zoom; so
// with a tall container the minimum shows its top and the maximum its bottom.
//
// Offsets and sizes are in the view's own units (window pixels when nothing above it
// is scaled). The view draws its container clipped to its own rectangle, claims one
// touch at a time that begins inside that rectangle, and swallows it. Its content
// size is the view size. Slides, flings and bounces advance on a per-frame timer,
// so they wait while the view is out of the running scene.

#include "platform/base/Geometry.h"
#include "platform/input/NodeTouchListener.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {

class Touch;

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // A view of `viewSize` showing `container` (null: an empty node of its own).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);

    // --- size and content
    const Size& getViewSize() const { return viewSize_; }
    // Also becomes the view's content size.
    virtual void setViewSize(const Size& size);
    Node* getContainer() const { return container_; }
    // Replaces the container (kept at the current offset).
    void setContainer(Node* container);
    // The scrolled area: the container's content size, unscaled.
    Size getContainerSize() const;
    void setContainerSize(const Size& size);

    // --- offsets: the container's position
    Vec2 getContentOffset() const;
    // Jumps (or slides in a short time when `animated`) to `offset`; kept in bounds when
    // the view does not bounce. Stops any running slide or fling.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Slides to `offset` in `seconds` (0 jumps).
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 maxContainerOffset() const;
    Vec2 minContainerOffset() const;
    // Stops a slide, fling or bounce where it is.
    void stopScrolling();
    // A slide, fling or bounce is under way.
    bool isScrolling() const;

    // --- zoom (programmatic only: the view reads no pinch)
    float getZoomScale() const;
    void setZoomScale(float scale);

    // --- behaviour
    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    // A bouncing view can be dragged past its bounds and springs back on release.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off: the view claims no touches (and lets go of one it holds).
    void setTouchEnabled(bool enabled);
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: an owner that goes first clears it.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    // The finger has moved the content since it touched down.
    bool isTouchMoved() const { return touchMoved_; }
    // A finger is on the view.
    bool isTouching() const { return touching_; }
    // Whether `worldPoint` lies inside the view's rectangle (and the view is shown).
    bool containsWorldPoint(const Vec2& worldPoint) const;

    // --- touches (the view's own listener calls these)
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    // --- node
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const VisitState& state) override;

    // Tuning, in view units and seconds.
    static constexpr float kAnimatedDuration = 0.15f;  // setContentOffset(…, true)
    static constexpr float kBounceDuration = 0.2f;     // back inside the bounds after a release
    static constexpr float kMoveThreshold = 7;         // finger travel before the content follows
    static constexpr float kMinFlingSpeed = 100;       // slower releases do not fling
    static constexpr float kStopSpeed = 20;            // a fling ends below this speed
    static constexpr float kFlingDamping = 0.95f;      // speed kept per 1/60 s while flinging

protected:
    ScrollView() = default;

    // Where the content's reading start shows: the left edge and the top of the content.
    // Also where the content rests along an axis that it does not fill.
    virtual Vec2 startOffset() const;
    // The nearest offset inside the bounds.
    Vec2 clampOffset(const Vec2& offset) const;
    // Moves the container, runs offsetChanged() and tells the delegate.
    void applyOffset(const Vec2& offset);
    // Called after every change of the offset, before the delegate hears of it.
    virtual void offsetChanged() {}
    // Whether the touch currently held is `touch`.
    bool isHeldTouch(const Touch* touch) const;
    // The held finger is kMoveThreshold or more from where it came down, in any direction
    // (even across a list that only scrolls the other way): it is no tap any more.
    bool hasLeftTapRange(const Touch* touch) const;
    // Lets go of the held touch: fling when `mayFling` and the finger was moving, else
    // spring back inside the bounds.
    void finishTouch(bool mayFling);

private:
    Vec2 projectOnDirection(const Vec2& delta) const;
    void dragTo(const Vec2& worldPoint);
    void startSlide(const Vec2& target, float seconds);
    void stepSlide(float dt);
    void startFling(const Vec2& velocity);
    void stepFling(float dt);
    void trackVelocity(float dt);
    Vec2 releaseVelocity() const;
    void step(float dt);
    void followContainer();
    void relocate();
    void releaseTouch();

    Size viewSize_;
    Node* container_ = nullptr;  // a child of the view
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    NodeTouchListener touches_;
    Vec2 shownOffset_;  // the offset last applied, to notice moves made by others (actions)

    // the held touch
    bool touching_ = false;
    int touchId_ = -1;
    bool touchMoved_ = false;
    Vec2 touchStart_;     // world point where the finger came down
    Vec2 touchLast_;      // world point the content last followed
    Vec2 trackOffset_;    // offset at the last frame of the touch
    Vec2 trackVelocity_;  // units per second over the last frame
    float trackDt_ = 1.0f / 60;

    // slide (animated offset)
    Vec2 slideFrom_, slideTo_;
    float slideTime_ = 0, slideDuration_ = 0;
    bool sliding_ = false;

    // fling
    Vec2 flingVelocity_;
    bool flinging_ = false;
};

}  // namespace platform
