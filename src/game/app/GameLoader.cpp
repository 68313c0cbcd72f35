#include "game/app/GameLoader.h"

#include <chrono>
#include <initializer_list>
#include <optional>

#include "game/app/CurtainProgress.h"
#include "game/app/GameMain.h"
#include "game/app/StagePictures.h"
#include "game/app/StageTable.h"
#include "game/bridge/ADManager.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Sequence.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/files/AssetPackages.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr const char* kDecodeKey = "decodeAhead";
constexpr const char* kWaitKey = "waitForFiles";

// A fresh run in the same process starts with no picture decoded, as a new process does, so
// it reads every file again (and logs a broken one again).
const GameReset::Entry kForgetPictures([] { platform::TextureCache::getInstance().purge(); });

// The stage the last curtain built, whose leave step runs when the next one takes it down.
std::optional<SCENETYPE>& stageOnScreen() {
    static std::optional<SCENETYPE> type;
    static const GameReset::Entry reset([] { type.reset(); });
    return type;
}

void callAd(StageAd call) {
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
        // Decoded while the curtain closes: the build, 0.8 s from now, finds them cached.
        platform::TextureCache& cache = platform::TextureCache::getInstance();
        if (cache.isPrefetching()) {
            cache.prefetch(upcomingPictures());
        } else {
            decodesAhead_ = true;
            schedule(kDecodeKey, 0, [this](float) { decodeAhead(); });
        }
        runFullSequence();
    } else {
        runQuickSequence();
    }
    GameMediator::onEnter();
}

const char* GameLoader::packageFor(SCENETYPE type) {
    switch (type) {
        case SCENE_LOGO:
        case SCENE_HOME:
        case SCENE_STREET:
            return "first";
        default:
            return "*";
    }
}

bool GameLoader::isReadyToBuild() const {
    if (!platform::AssetPackages::isIn(packageFor(loaderType_))) return false;
    return !decodesAhead_ || (upcomingPictures_ && decoded_ >= upcomingPictures_->size());
}

void GameLoader::decodeAhead() {
    if (!platform::AssetPackages::isIn(packageFor(loaderType_))) return;
    const std::vector<std::string>& pictures = upcomingPictures();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    platform::TextureCache& cache = platform::TextureCache::getInstance();
    platform::Renderer* renderer = platform::Director::getInstance().getRenderer();
    do {
        if (decoded_ >= pictures.size()) {
            unschedule(kDecodeKey);
            return;
        }
        // Uploaded here too: the first draw of the new stage would otherwise upload them all at once.
        platform::Texture* texture = cache.addImage(pictures[decoded_++]);
        if (texture && renderer) renderer->prepare(texture);
    } while (std::chrono::duration<double>(Clock::now() - start).count() < kDecodeBudgetSeconds);
}

const std::vector<std::string>& GameLoader::upcomingPictures() {
    if (!upcomingPictures_) upcomingPictures_ = StagePictures::of(loaderType_);
    return *upcomingPictures_;
}

void GameLoader::buildWhenReady() {
    if (isReadyToBuild()) {
        addNew();
        built_ = true;
        return;
    }
    // Built late: the curtain then comes down a step after the build, on its own.
    if (!platform::AssetPackages::isIn(packageFor(loaderType_))) {
        CurtainProgress* progress = CurtainProgress::create();
        if (progress) {
            progress->setPosition(GameOther::getWindowCenter() -
                                  platform::Vec2(0, 0.3f * GameOther::getWindowSize().height));
            addChild(progress, 1);
            progress_ = progress;
        }
        platform::logInfo("LOADER: waiting for the files of the next stage");
    }
    schedule(kWaitKey, 0, [this](float) { followDownload(); });
}

void GameLoader::removeWhenBuilt() {
    if (built_) removeThis();
}

void GameLoader::followDownload() {
    if (progress_) static_cast<CurtainProgress*>(progress_)->setProgress(platform::AssetPackages::progress());
    if (!isReadyToBuild()) return;
    unschedule(kWaitKey);
    if (progress_) {
        progress_->removeFromParent();
        progress_ = nullptr;
    }
    addNew();
    runAction(platform::Sequence::create({stepDelay(), step([this] { removeThis(); })}));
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
        step([this] { trimCache(); }),
        stepDelay(),
        step([this] { buildWhenReady(); }),
        stepDelay(),
        step([this] { removeWhenBuilt(); }),
    }));
}

void GameLoader::runQuickSequence() {
    runAction(platform::Sequence::create({
        step([this] { buildWhenReady(); }),
        stepDelay(),
        step([this] { removeWhenBuilt(); }),
    }));
}

bool GameLoader::onTouchBegan(platform::Touch*, platform::Event*) { return true; }

void GameLoader::saveFace() {
    if (!stageOnScreen()) return;
    const StageRow* row = StageTable::find(*stageOnScreen());
    platform::Node* stage = GameCoreLayer::getInstance()->getUINode();
    if (row && row->onLeave && stage) row->onLeave(stage);
}

void GameLoader::removeOld() {
    // Drags under way end as their fingers lifted (end hooks stop loops and strokes), and nothing
    // of them (floating icons, dragged copies, particles that followed a tool) outlives the stage.
    GameEffectLayer::getInstance()->onStageLeave();
    // Off before emptying, so no star or ribbon born under the curtain outlives the old stage.
    GameBgLayer::getInstance()->switchEffectsOff();
    GameBgLayer::getInstance()->removeAllChildren();
    GameCoreLayer::getInstance()->removeAllChildren();
    // A stage that locks the scene for an animation (the hair styling's heated cap) may go before it
    // unlocks; the lock would swallow every touch of every stage after it.
    GameData::getInstance()->setIsLockScene(false);
}

void GameLoader::trimCache() {
    // Within its budget the cache keeps the pictures of the stages seen last, so going back
    // decodes nothing; the old stage's textures are unused now and go first if it is over. Room
    // is left for the new stage's pictures, so that with them in it stays within its budget.
    platform::TextureCache::getInstance().trim(upcomingPictures());
    // The wardrobe lists draw their reward-lock badges from it at any time.
    platform::TextureCache::getInstance().addImage("getfree.png");
}

void GameLoader::addNew() {
    GameBgLayer* background = GameBgLayer::getInstance();
    background->switchEffectsOff();
    const StageRow* stage = StageTable::find(loaderType_);
    if (!stage || !stage->built) return;
    if (stage->music) GameSoundManager::getInstance()->playBgSound(stage->music);
    if (stage->background) background->setBg(stage->background);
    GameCoreLayer::getInstance()->addScene(stage->create ? stage->create() : nullptr);
    stageOnScreen() = stage->type;
    GameMain::getInstance()->showButtons(stage->type);
    for (StageAd call : stage->ads) callAd(call);
    background->setIsXing((stage->effects & FX_XING) != 0);
    background->setIsCaiDai((stage->effects & FX_CAIDAI) != 0);
    background->setIsMeiGui((stage->effects & FX_MEIGUI) != 0);
}

void GameLoader::removeThis() { GameUiLayer::getInstance()->removeUI(this); }

}  // namespace game
