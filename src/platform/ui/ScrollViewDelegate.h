#pragma once
// What a scroll view tells its owner: the content moved or was zoomed.
// The view does not own its delegate; an owner that dies first clears it.

namespace platform {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed (finger, fling, bounce, animation or a direct set).
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // The zoom scale changed.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace platform
