#include "game/app/GameMain.h"

#include <ctime>

#include "platform/base/Random48.h"

namespace game {

GameMain* GameMain::getInstance() {
    static GameMain* instance = new GameMain();
    return instance;
}

std::optional<uint64_t>& GameMain::seedOverride() {
    static std::optional<uint64_t> seed;
    return seed;
}

void GameMain::setSeedOverride(uint64_t seed) { seedOverride() = seed; }

void GameMain::clearSeedOverride() { seedOverride().reset(); }

void GameMain::onRun() {
    uint64_t seed = seedOverride() ? *seedOverride() : static_cast<uint64_t>(std::time(nullptr));
    platform::Random48::shared().setSeed(seed);
}

void GameMain::onLogo() {}
void GameMain::onHome(bool) {}
void GameMain::onStreet() {}
void GameMain::onHairMask1() {}
void GameMain::onHairMask2() {}
void GameMain::onMask() {}
void GameMain::onMakeUp() {}
void GameMain::onDressUp() {}
void GameMain::onFriendDressup() {}
void GameMain::onManDressUp() {}
void GameMain::onShow() {}

}  // namespace game
