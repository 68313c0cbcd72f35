/*
 * Composes short action sequences and starts them on the node passed in, ignoring a null node.
 * Nothing is stored here: the node itself runs the sequence, so an endless one lasts until the
 * node's actions are stopped.
 */
#include "game/core/GameNodeActions.h"

#include <vector>

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace game {

void GameNodeActions::runThenRemove(platform::Node* node, platform::IntervalAction* action) {
    if (!node || !action) return;
    node->runAction(platform::Sequence::create({action, platform::RemoveSelf::create()}));
}

void GameNodeActions::pulse(platform::Node* node, float scale) {
    if (!node) return;
    node->setScale(scale);
    // The targets are multiples of the given scale, not of the current one, so rounds do not
    // drift: scale 2 goes to 1.8, 2.2 and back to 2, in a round of 2.3 s.
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(2.0f), platform::ScaleTo::create(0.1f, 0.9f * scale),
         platform::ScaleTo::create(0.1f, 1.1f * scale), platform::ScaleTo::create(0.1f, scale)})));
}

void GameNodeActions::blinkForever(platform::Node* node, float before, float shown, float after) {
    if (!node) return;
    // The sequence hides the node only after it has shown it, so the first wait needs this. With
    // 1, 2 and 3 the node is dark for 1 s, visible for 2 s and dark for 3 s.
    if (before > 0) node->setVisible(false);
    std::vector<platform::IntervalAction*> steps;
    if (before > 0) steps.push_back(platform::DelayTime::create(before));
    steps.push_back(platform::Show::create());
    steps.push_back(platform::DelayTime::create(shown));
    steps.push_back(platform::Hide::create());
    if (after > 0) steps.push_back(platform::DelayTime::create(after));
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(steps)));
}

void GameNodeActions::swingForever(platform::Node* node, const platform::Vec2& from, const platform::Vec2& to,
                                   float seconds) {
    if (!node) return;
    // The first leg starts wherever the node stands, as it is not moved to `from` beforehand.
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveTo::create(seconds, to), platform::MoveTo::create(seconds, from)})));
}

}  // namespace game
