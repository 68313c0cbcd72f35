/*
 * Keeps one host-supplied factory and makes autoreleased views through it.
 */
#include "platform/app/WindowView.h"

namespace platform {

namespace {
WindowView::Factory& factory() {
    // Built on first use, so registering a factory does not depend on the initialisation order of
    // globals.
    static WindowView::Factory* current = new WindowView::Factory();
    return *current;
}
}  // namespace

void WindowView::setFactory(Factory newFactory) { factory() = std::move(newFactory); }

WindowView* WindowView::create(const std::string& title) {
    if (!factory()) return nullptr;
    WindowView* view = factory()(title);
    if (view) view->autorelease();
    return view;
}

}  // namespace platform
