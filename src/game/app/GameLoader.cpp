#include "game/app/GameLoader.h"

#include <array>
#include <initializer_list>

#include "game/app/StageRegistry.h"
#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Sequence.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.2f;

enum AdCall { AD_NONE, AD_HIDE_BANNER, AD_SHOW_BANNER, AD_CHARTBOOST, AD_ADMOB };

// Ambient effects of the background layer.
enum Effect { FX_NONE = 0, FX_XING = 1, FX_CAIDAI = 2, FX_MEIGUI = 4 };

// How each stage is set up, column by column in the order they are applied.
struct StageSetup {
    SCENETYPE type;
    const char* music;       // null: the current track goes on
    const char* background;  // null: the stage places its own
    std::array<AdCall, 2> ads;
    int effects;
};

constexpr std::array<StageSetup, 10> kStages = {{
    {SCENE_HOME, "bg1.mp3", nullptr, {AD_HIDE_BANNER, AD_NONE}, FX_XING | FX_CAIDAI},
    {SCENE_STREET, "bg.mp3", nullptr, {AD_HIDE_BANNER, AD_CHARTBOOST}, FX_NONE},
    {SCENE_HAIRMASK1, nullptr, "back_mask1.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_NONE},
    {SCENE_HAIRMASK2, nullptr, "back_mask2.jpg", {AD_SHOW_BANNER, AD_NONE}, FX_NONE},
    {SCENE_MASK, nullptr, "back_mask.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING},
    {SCENE_MAKEUP, nullptr, "back_mask.jpg", {AD_SHOW_BANNER, AD_ADMOB}, FX_XING},
    {SCENE_DRESSUP, nullptr, "back_dressup.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING},
    {SCENE_FRIENDDRESSUP, nullptr, "back_friend.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING},
    {SCENE_MANDRESSUP, nullptr, "background_man.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_XING},
    {SCENE_SHOW, "bg1.mp3", "back_dressup.jpg", {AD_SHOW_BANNER, AD_CHARTBOOST}, FX_MEIGUI},
}};

const StageSetup* findStage(SCENETYPE type) {
    for (const StageSetup& stage : kStages) {
        if (stage.type == type) return &stage;
    }
    return nullptr;
}

void callAd(AdCall call) {
    switch (call) {
        case AD_HIDE_BANNER:
            ADManager::hideBanner();
            break;
        case AD_SHOW_BANNER:
            ADManager::showBanner();
            break;
        case AD_CHARTBOOST:
            ADManager::showCBInterstial();
            break;
        case AD_ADMOB:
            ADManager::showAmobInterstial();
            break;
        case AD_NONE:
            break;
    }
}

platform::CallFunc* step(std::function<void()> function) {
    return platform::CallFunc::create(std::move(function));
}

platform::DelayTime* stepDelay() { return platform::DelayTime::create(kStepSeconds); }

}  // namespace

GameLoader* GameLoader::create() { return platform::createAutoreleased<GameLoader>(); }

void GameLoader::onEnter() {
    // The picture of the old screen is taken before anything changes; the actions wait for the enter step.
    if (getIsLogo()) {
        ADManager::hideBanner();
        addCurtain();
        runFullSequence();
    } else {
        runQuickSequence();
    }
    GameMediator::onEnter();
}

void GameLoader::addCurtain() {
    const platform::Size window = GameOther::getWindowSize();
    platform::RenderTexture* frozen =
        platform::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (frozen) {
        addChild(frozen);
        frozen->setPosition(GameOther::getWindowCenter());
        platform::Scene* scene = platform::Director::getInstance().getRunningScene();
        frozen->begin();
        if (scene) frozen->drawNode(scene);
        frozen->end();
    }
    platform::Sprite* loading = platform::Sprite::create("loading.png");
    if (loading) {
        addChild(loading);
        loading->setScale(GameOther::getWindowBigScale());
        loading->setPosition(GameOther::getWindowCenter());
    }
}

void GameLoader::runFullSequence() {
    runAction(platform::Sequence::create({
        stepDelay(),
        step([this] { saveFace(); }),
        stepDelay(),
        step([this] { removeOld(); }),
        stepDelay(),
        step([this] { purgeCache(); }),
        stepDelay(),
        step([this] { addNew(); }),
        stepDelay(),
        step([this] { removeThis(); }),
    }));
}

void GameLoader::runQuickSequence() {
    runAction(platform::Sequence::create({
        step([this] { addNew(); }),
        stepDelay(),
        step([this] { removeThis(); }),
    }));
}

bool GameLoader::onTouchBegan(platform::Touch*, platform::Event*) { return true; }

void GameLoader::saveFace() { StageRegistry::saveFace(GameCoreLayer::getInstance()->getUINode()); }

void GameLoader::removeOld() {
    // Off before emptying, so no star or ribbon born under the curtain outlives the old stage.
    GameBgLayer::getInstance()->switchEffectsOff();
    GameBgLayer::getInstance()->removeAllChildren();
    GameCoreLayer::getInstance()->removeAllChildren();
}

void GameLoader::purgeCache() {
    platform::Director::getInstance().purgeCachedData();
    // The wardrobe lists draw their reward-lock badges from it at any time.
    platform::TextureCache::getInstance().addImage("getfree.png");
}

void GameLoader::addNew() {
    GameBgLayer* background = GameBgLayer::getInstance();
    background->switchEffectsOff();
    const StageSetup* stage = findStage(loaderType_);
    if (!stage) return;
    if (stage->music) GameSoundManager::getInstance()->playBgSound(stage->music);
    if (stage->background) background->setBg(stage->background);
    GameCoreLayer::getInstance()->addScene(StageRegistry::createStage(stage->type));
    GameButtonLayer::getInstance()->setButtonType(stage->type);
    for (AdCall call : stage->ads) callAd(call);
    background->setIsXing((stage->effects & FX_XING) != 0);
    background->setIsCaiDai((stage->effects & FX_CAIDAI) != 0);
    background->setIsMeiGui((stage->effects & FX_MEIGUI) != 0);
}

void GameLoader::removeThis() {
    // Removed from inside its own sequence: kept alive until the frame ends.
    retain();
    autorelease();
    GameUiLayer::getInstance()->removeUI(this);
}

}  // namespace game
