#include "game/screens/NoOpenMediator.h"

#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/input/Touch.h"

namespace game {

NoOpenMediator* NoOpenMediator::create() { return platform::createAutoreleased<NoOpenMediator>(); }

void NoOpenMediator::onEnter() {
    if (!getReaderUINode()) {
        setReaderUINode(
            GameReaderManager::getNodeReaderFile("noopen.csb", "center", GameReaderManager::SCALE_SMALL));
    }
    GameMediator::onEnter();
}

bool NoOpenMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    platform::Node* go = GameReaderManager::getNodeFromParent(getReaderUINode(), "goBtn");
    // Without its scene file or picture there is no button to press: any touch closes the notice
    // rather than trap the player.
    if (!GameOther::getIsPressable(go) || GameOther::getIsClickNode(go, touch->getLocation())) {
        platform::RefPtr<NoOpenMediator> self(this);  // alive until this handler returns
        GameUiLayer::getInstance()->removeSUI(this);
    }
    return true;
}

}  // namespace game
