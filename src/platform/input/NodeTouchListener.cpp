#include "platform/input/NodeTouchListener.h"

#include "platform/input/EventDispatcher.h"

namespace platform {

void NodeTouchListener::attach(EventDispatcher& dispatcher, Node* owner, Handlers handlers) {
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [began = std::move(handlers.began)](Touch* touch, Event*) {
        return began(touch);
    };
    listener_->onTouchMoved = [moved = std::move(handlers.moved)](Touch* touch, Event*) { moved(touch); };
    listener_->onTouchEnded = [ended = std::move(handlers.ended)](Touch* touch, Event*) { ended(touch); };
    listener_->onTouchCancelled = [cancelled = std::move(handlers.cancelled)](Touch* touch, Event*) {
        cancelled(touch);
    };
    dispatcher_ = &dispatcher;
    dispatcher.addEventListenerWithSceneGraphPriority(listener_.get(), owner);
}

void NodeTouchListener::detach() {
    if (!listener_) return;
    dispatcher_->removeEventListener(listener_.get());
    dispatcher_ = nullptr;
    listener_.reset();
}

}  // namespace platform
