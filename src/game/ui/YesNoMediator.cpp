/*
 * Shows the exit question and turns one touch into its answer. The button under the finger is
 * remembered when the touch begins, its node name is read when the touch ends, and close() takes
 * the dialog down and leaves for the street on "yes".
 */
#include "game/ui/YesNoMediator.h"

#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/input/Touch.h"

namespace game {

YesNoMediator* YesNoMediator::create() { return platform::createAutoreleased<YesNoMediator>(); }

void YesNoMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("yesno.csb", "center", GameReaderManager::SCALE_SMALL));
}

bool YesNoMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    platform::Node* dialog = getReaderUINode();
    bool hasButtons = false;
    for (const char* name : {"yes", "no"}) {
        platform::Node* button = GameReaderManager::getNodeFromParent(dialog, name);
        hasButtons = hasButtons || GameOther::getIsPressable(button);
        if (GameOther::getIsClickNode(button, touch->getLocation())) {
            setClickTargetNode(button);
            break;
        }
    }
    // Without its scene file or its pictures there is nothing to press: any touch answers "no" rather
    // than trap the player.
    if (!hasButtons) close(false);
    return true;
}

void YesNoMediator::onTouchEnded(platform::Touch*, platform::Event*) {
    // Null when the touch began beside both buttons; the dialog then stays open.
    platform::Node* target = getClickTargetNode();
    if (target) close(target->getName() == "yes");
}

void YesNoMediator::close(bool leave) {
    // The dialog goes before the stage changes. After this call only the argument is read, no
    // member, so nothing here depends on the dialog still being alive.
    GameUiLayer::getInstance()->removeSUI(this);
    if (leave) GameMain::getInstance()->onStreet();
}

}  // namespace game
