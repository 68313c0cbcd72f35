#include "game/core/GameNodeActions.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace game {

void GameNodeActions::runThenRemove(platform::Node* node, platform::IntervalAction* action) {
    if (!node || !action) return;
    node->runAction(platform::Sequence::create(
        {action, platform::CallFuncN::create([](platform::Node* done) { removeSafely(done); })}));
}

void GameNodeActions::removeSafely(platform::Node* node) {
    if (!node) return;
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

}  // namespace game
