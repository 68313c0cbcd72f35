#include "support/GameStateReset.h"

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameSoundManager.h"
#include "game/stages/makeup/MakeUpButtonMediator.h"

namespace testsupport {

void resetGameState() {
    game::GameData::resetForNewRun();
    game::GameSoundManager::getInstance()->setIsPauseSound(false);
    game::ADManager::_isRewardCacheDone = false;
    game::ADManager::rewardCount = 0;
    game::MakeUpButtonMediator::resetUnlockedTools();
}

}  // namespace testsupport
