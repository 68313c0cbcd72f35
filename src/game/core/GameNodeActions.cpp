#include "game/core/GameNodeActions.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace game {

void GameNodeActions::runThenRemove(platform::Node* node, platform::IntervalAction* action) {
    if (!node || !action) return;
    node->runAction(platform::Sequence::create(
        {action, platform::CallFuncN::create([](platform::Node* done) { removeSafely(done); })}));
}

void GameNodeActions::pulse(platform::Node* node, float scale) {
    if (!node) return;
    node->setScale(scale);
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(2.0f), platform::ScaleTo::create(0.1f, 0.9f * scale),
         platform::ScaleTo::create(0.1f, 1.1f * scale), platform::ScaleTo::create(0.1f, scale)})));
}

void GameNodeActions::removeSafely(platform::Node* node) {
    if (!node) return;
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

}  // namespace game
