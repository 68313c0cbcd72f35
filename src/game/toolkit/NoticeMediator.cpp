/*
 * Tests the button's area by hand in the touch handler, so a tap closes the card as the finger
 * lands, not when it lifts.
 */
#include "game/toolkit/NoticeMediator.h"

#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/input/Touch.h"

namespace game {

void NoticeMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile(sceneFile_, "center", GameReaderManager::SCALE_SMALL));
}

bool NoticeMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    platform::Node* button = GameReaderManager::getNodeFromParent(getReaderUINode(), buttonName_);
    if (!GameOther::getIsPressable(button) || GameOther::getIsClickNode(button, touch->getLocation())) {
        platform::RefPtr<NoticeMediator> self(this);  // alive until this handler returns
        GameUiLayer::getInstance()->removeSUI(this);
    }
    // True even after the removal, so the touch that closes the card is claimed too.
    return true;
}

}  // namespace game
