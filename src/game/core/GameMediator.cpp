/*
 * Carries a controller node through its life: the first entry builds it through onRun, onEnter
 * sees that a touch listener is registered, and onExit drops that listener again. What onRun built
 * outlives an exit, so a controller that is taken out and put back gets a new listener but not a
 * second build. The hint hand, the pop-in and the close are actions run on nodes, which later
 * calls find again through the head and the scene-file root kept here.
 */
#include "game/core/GameMediator.h"

#include "game/core/GameBgLayer.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr float kHeadMoveSeconds = 1.6f;
constexpr float kHeadFadeSeconds = 0.5f;
// Above anything a scene file puts in the hand's parent: a hint hidden behind the bride shows nothing.
constexpr int kHeadZOrder = 1000;
constexpr float kPopSeconds = 0.5f;
}  // namespace

void GameMediator::onEnter() {
    build();
    // Comes after build() because the listener takes its swallow setting on registration, so a
    // setSwallowTouches made in onRun still counts.
    registerTouchListener();
    Node::onEnter();
}

void GameMediator::enterWithoutTouches() {
    build();
    Node::onEnter();
}

void GameMediator::build() {
    if (built_) return;
    built_ = true;  // first, so that an enter step reached from inside onRun does not build again
    onRun();
}

GameMediator::~GameMediator() = default;

void GameMediator::onExit() {
    if (touchListener_) {
        platform::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    Node::onExit();
}

void GameMediator::registerTouchListener() {
    // A listener that is held but no longer registered does not stop here: a new one takes its
    // place.
    if (touchListener_ && touchListener_->isRegistered()) return;
    auto* listener = platform::EventListenerTouchOneByOne::create();
    using platform::Event;
    using platform::Touch;
    // The four lambdas hold a bare `this` and call virtual handlers, so a subclass override is
    // what runs. The controller must therefore not die while the listener is registered, which is
    // why onExit removes it.
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    listener->setSwallowTouches(getSwallowTouches());
    touchListener_ = listener;
}

bool GameMediator::onTouchBegan(platform::Touch*, platform::Event*) { return false; }
void GameMediator::onTouchMoved(platform::Touch*, platform::Event*) {}
void GameMediator::onTouchEnded(platform::Touch*, platform::Event*) {}
void GameMediator::onTouchCancelled(platform::Touch*, platform::Event*) {}

void GameMediator::setReaderUINode(Node* node) {
    if (!node) return;
    // Handing in the current root again is refused too, so it is never added as a child twice.
    if (readerUINode_) {
        platform::log("MEDIATOR: a second scene-file root (\"%s\") for \"%s\" is refused",
                      node->getName().c_str(), getName().c_str());
        return;
    }
    readerUINode_ = node;
    addChild(node, 0);
}

void GameMediator::setReaderUIBgNode(Node* node) {
    readerUIBgNode_ = node;
    if (node) GameBgLayer::getInstance()->addChild(node);
}

void GameMediator::decodeNodeVisibleTrue(Node* node) {
    if (node) node->setVisible(true);
}

void GameMediator::decodeNodeVisibleFalse(Node* node) {
    if (node) node->setVisible(false);
}

void GameMediator::addHead(Node* parent, const Vec2& at) {
    if (getHead() || !parent) return;
    platform::Sprite* hand = platform::Sprite::create("head.png");
    if (!hand) return;  // the texture cache has logged the picture
    hand->setAnchorPoint(Vec2(0, 0.5f));
    parent->addChild(hand, kHeadZOrder);
    hand->setPosition(at);
    setHead(hand);
}

void GameMediator::addMoveHead(Node* parent, const Vec2& a, const Vec2& b) {
    addHead(parent, a);
    // addHead leaves no hand when the parent is null or the picture fails to load.
    if (!getHead()) return;
    // A new hand already stands at a, so its first leg covers the full distance and one round
    // takes 3.2 s.
    getHead()->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(kHeadMoveSeconds, b), platform::MoveTo::create(kHeadMoveSeconds, a)})));
}

void GameMediator::addOneMoveHead(Node* parent, const Vec2& a, const Vec2& b) {
    addHead(parent, a);
    if (!getHead()) return;
    headStartPosition_ = a;
    // One round takes 1.6 s of travel and 0.5 s of fading. The callback then puts the hand back at
    // a, opaque; without it the next round would start at b with the hand still invisible.
    getHead()->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(kHeadMoveSeconds, b), platform::FadeTo::create(kHeadFadeSeconds, 0),
         platform::CallFuncN::create([this](Node* hand) { changeOneMoveHead(hand); })})));
}

void GameMediator::changeOneMoveHead(Node* hand) {
    if (!hand) return;
    hand->setOpacity(255);
    hand->setPosition(headStartPosition_);
}

void GameMediator::removeHead() {
    if (!getHead()) return;
    // The hand is detached while getHead() can still find it. Clearing the pointer afterwards is
    // what lets addHead make a new one.
    getHead()->removeFromParent();
    setHead(nullptr);
}

void GameMediator::onAction() {
    if (!readerUINode_) return;
    readerUINode_->stopAllActions();
    // Both axes: a file stretched to the window (scale type 4) keeps its stretch.
    const float scaleX = readerUINode_->getScaleX();
    const float scaleY = readerUINode_->getScaleY();
    // The scale had to be read before this line wipes it: a root at 1.5 by 1.25 drops to 0 and
    // grows back to 1.5 by 1.25.
    readerUINode_->setScale(0);
    readerUINode_->runAction(platform::ScaleTo::create(kPopSeconds, scaleX, scaleY));
}

void GameMediator::onEnd() {
    // A second call during the 0.5 s shrink, such as another tap on a close button, would
    // otherwise stop the running sequence and start the wait over.
    if (isEnding_) return;
    isEnding_ = true;
    // This runs inside an action of the controller or of its child, so the removal has to be the
    // one that keeps the node alive until the frame ends.
    auto removeSelf = platform::CallFunc::create([this] { removeFromParentSafely(); });
    if (!readerUINode_) {
        // With no scene file to shrink, the controller waits the same 0.5 s, so closing takes
        // equally long either way.
        runAction(platform::Sequence::create({platform::DelayTime::create(kPopSeconds), removeSelf}));
        return;
    }
    // A pop-in still under way would go on setting the scale against the shrink.
    readerUINode_->stopAllActions();
    readerUINode_->runAction(
        platform::Sequence::create({platform::ScaleTo::create(kPopSeconds, 0), removeSelf}));
}

}  // namespace game
