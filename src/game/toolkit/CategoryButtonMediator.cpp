/*
 * Runs the column of category buttons: loads it, slides it in, and turns a press into a rebuilt
 * wardrobe page. The click target holds the chosen button between touches; onClick derives the
 * looks of the buttons from it, then buildPage empties the icon and badge lists in GameData and
 * has the stage refill them. A press takes effect when the touch ends, wherever the finger then
 * is.
 */
#include "game/toolkit/CategoryButtonMediator.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/toolkit/CategoryStage.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"

namespace game {

using platform::Node;

void CategoryButtonMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile(sceneFile(), "left_center", GameReaderManager::SCALE_HEIGHT));
    Node* root = getReaderUINode();
    if (!root) return;
    // Must come before the slides: onInit goes through onClick, which stops running actions and
    // puts the children at x = 31, and would cut the slides short.
    onInit();
    for (Node* child : root->getChildren()) {
        if (child->getName() == kButtonName) {
            child->setVisible(true);
            slideIn(child, kSlideInSecondsPerTag * static_cast<float>(child->getTag()));
        } else if (child->getName() == kPressedName) {
            child->setVisible(false);
        }
    }
}

void CategoryButtonMediator::slideIn(Node* node, float seconds) {
    node->setPositionX(-node->getContentSize().width);
    node->runAction(platform::EaseBackOut::create(
        platform::MoveTo::create(seconds, platform::Vec2(kButtonX, node->getPositionY()))));
}

float CategoryButtonMediator::getHideDistance() const {
    Node* root = getReaderUINode();
    if (!root) return 0;
    float right = 0;
    for (Node* child : root->getChildren()) {
        // Taking off the child's current x and adding 31 gives its edge at rest: at x = -100 with
        // an edge at 20, 20 + 100 + 31 = 151.
        right = std::max(right, child->getBoundingBox().getMaxX() - child->getPositionX() + kButtonX);
    }
    return root->convertToWorldSpace(platform::Vec2(right, 0)).x - convertToWorldSpace(platform::Vec2()).x;
}

void CategoryButtonMediator::onInit() {
    setClickTargetNode(nullptr);
    onClick();
}

void CategoryButtonMediator::onClick() {
    Node* root = getReaderUINode();
    if (!root) return;
    Node* target = getClickTargetNode();
    for (Node* child : root->getChildren()) {
        child->stopAllActions();
        child->setPositionX(kButtonX);
        if (child->getName() == kButtonName) {
            child->setVisible(child != target);
        } else if (child->getName() == kPressedName) {
            // The two looks of a button are paired by tag; with no target, no pressed look shows.
            const bool pressed = target && child->getTag() == target->getTag();
            child->setVisible(pressed);
            if (pressed) slideIn(child, kPressedSlideSeconds);
        }
    }
    if (target) buildPage(target->getTag());
}

void CategoryButtonMediator::buildPage(int tag) {
    // The previous page's icons and badges go: the page is being replaced.
    GameData* data = GameData::getInstance();
    // Emptied even when the callback node is no CategoryStage and nothing refills them.
    data->wardrobeIconList.clear();
    data->rewardBadgeList.clear();
    auto* stage = dynamic_cast<CategoryStage*>(getCallBackNode());
    if (!stage) return;
    for (DRESSTYPE type : getWardrobe().pageOf(tag)) stage->addDressIcon(type);
    stage->addDressIconEnd();
}

bool CategoryButtonMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    Node* root = getReaderUINode();
    if (!root) return false;
    for (Node* child : root->getChildren()) {
        if (child->getName() == kButtonName && GameOther::getIsClickNode(child, touch->getLocation())) {
            setClickTargetNode(child);
            return true;
        }
    }
    return false;
}

void CategoryButtonMediator::onTouchEnded(platform::Touch*, platform::Event*) {
    GameSoundManager::getInstance()->playEffect(kPressSound);
    onClick();
}

// onTouchBegan has already replaced the target, so the looks and the page must follow here too.
void CategoryButtonMediator::onTouchCancelled(platform::Touch*, platform::Event*) { onClick(); }

}  // namespace game
