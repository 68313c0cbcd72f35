/*
 * Starts a run and routes stage changes through one path. onRun() seeds the random generator,
 * hooks up the back key, puts the long-lived layers into a new scene and shows the logo. The named
 * stage methods go through onStage(), which adds a GameLoader to the overlay layer; the loader
 * builds the stage later, in its own steps. The loaders among that layer's children are the record
 * of a change under way, so no separate flag is kept.
 */
#include "game/app/GameMain.h"

#include <ctime>

#include "game/app/GameLoader.h"
#include "game/app/StageTable.h"
#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameUiLayer.h"
#include "platform/app/Director.h"
#include "platform/base/Random48.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Whether a curtain is changing the stage now (the logo's quick swap is no curtain).
bool curtainUp() {
    for (platform::Node* child : GameUiLayer::getInstance()->getChildren()) {
        auto* loader = dynamic_cast<GameLoader*>(child);
        if (loader && loader->getIsLogo()) return true;
    }
    return false;
}

// False when a curtain is already up: two fingers lifted from one button would otherwise build
// two stages side by side.
bool addLoader(SCENETYPE type, bool isLogo = true) {
    if (curtainUp()) return false;
    GameLoader* loader = GameLoader::create();
    if (!loader) return false;
    // Both are set before addUI(), since the loader's onEnter() picks its sequence and its
    // pictures from them.
    loader->setIsLogo(isLogo);
    loader->setLoaderType(type);
    GameUiLayer::getInstance()->addUI(loader);
    return true;
}

}  // namespace

GameMain* GameMain::getInstance() {
    // Made on first use and never deleted, so a bar handed over once serves later runs too.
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
    // The override is tested for being set, not for its value, so a seed of 0 counts as well.
    uint64_t seed = seedOverride() ? *seedOverride() : static_cast<uint64_t>(std::time(nullptr));
    platform::Random48::shared().setSeed(seed);
    ADManager::registerRewardCallback();
    GameBgLayer::getInstance()->setOnBack([] {
        // The overlay layer is offered the back key first; the alert comes only when it declines.
        if (!GameUiLayer::getInstance()->offerBackKey()) ADManager::showAlert();
    });

    platform::Scene* scene = platform::Scene::create();
    platform::Director::getInstance().runWithScene(scene);
    // The layers live for the process; a new run finds them empty (GameReset) and adds them to its scene.
    for (platform::Node* layer : {static_cast<platform::Node*>(GameBgLayer::getInstance()),
                                  static_cast<platform::Node*>(GameCoreLayer::getInstance()),
                                  buttonBar_.layer, static_cast<platform::Node*>(GameUiLayer::getInstance()),
                                  static_cast<platform::Node*>(GameEffectLayer::getInstance())}) {
        // The bar's entry is null when no bar was handed over.
        if (!layer) continue;
        // On a later run the layer may still hang in the previous scene, and it has to leave that
        // parent before it gets a new one.
        if (layer->getParent()) layer->removeFromParent();
        scene->addChild(layer, 0);
    }
    onLogo();
}

void GameMain::onLogo() {
    ADManager::hideBanner();
    showButtons(SCENE_LOGO);
    const StageRow* logo = StageTable::find(SCENE_LOGO);
    GameUiLayer::getInstance()->addUI(logo && logo->create ? logo->create() : nullptr);
}

void GameMain::showButtons(SCENETYPE type) {
    if (buttonBar_.setButtonType) buttonBar_.setButtonType(type);
}

void GameMain::onStage(SCENETYPE type, bool isLogo) {
    // A refused change ends here, so the bar keeps the buttons of the stage that stays or is
    // already on its way.
    if (!addLoader(type, isLogo)) return;
    const StageRow* row = StageTable::find(type);
    // For other rows the bar changes only when GameLoader::addNew() builds the stage.
    if (row && row->barBeforeCurtain) showButtons(type);
}

bool GameMain::isChangingStage() { return curtainUp(); }

void GameMain::onHome(bool isLogo) { onStage(SCENE_HOME, isLogo); }

void GameMain::onStreet() { onStage(SCENE_STREET); }

void GameMain::onHairMask1() { onStage(SCENE_HAIRMASK1); }

void GameMain::onHairMask2() { onStage(SCENE_HAIRMASK2); }

void GameMain::onMask() { onStage(SCENE_MASK); }

void GameMain::onMakeUp() { onStage(SCENE_MAKEUP); }

void GameMain::onDressUp() { onStage(SCENE_DRESSUP); }

void GameMain::onFriendDressup() { onStage(SCENE_FRIENDDRESSUP); }

void GameMain::onManDressUp() { onStage(SCENE_MANDRESSUP); }

void GameMain::onShow() { onStage(SCENE_SHOW); }

}  // namespace game
