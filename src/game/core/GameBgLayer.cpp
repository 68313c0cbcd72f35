/*
 * Runs the ambient effects from one repeating 0.3 s tick. The effect switches are plain flags that
 * onTick polls, so a change shows at the next tick, while sprites already on screen finish their
 * own animation. Each effect sprite is handed to GameNodeActions::runThenRemove together with its
 * animation, so the layer keeps no list of them. The same tick checks the count of items put on in
 * GameData for the praise voice. The tick and the Back key listener live from onEnter to onExit.
 */
#include "game/core/GameBgLayer.h"

#include <string>

#include "game/core/GameData.h"
#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReset.h"
#include "game/core/GameSoundManager.h"
#include "platform/actions/Actions.h"
#include "platform/app/Director.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Sprite;
using platform::Vec2;

namespace {
constexpr const char* kTickKey = "GameBgLayer.tick";
constexpr float kTickSeconds = 0.3f;
constexpr float kSparkleFadeSeconds = 0.1f;
constexpr int kPraiseAfterItems = 7;
}  // namespace

GameBgLayer* GameBgLayer::getInstance() {
    static GameBgLayer* instance = [] {
        auto* layer = new GameBgLayer();
        layer->init();
        GameReset::addLayer(layer);
        // The switches are members of a layer that is created only once, so a reset needs this
        // hook to turn them off.
        GameReset::add([layer] { layer->switchEffectsOff(); });
        return layer;
    }();
    return instance;
}

void GameBgLayer::onEnter() {
    platform::Layer::onEnter();
    schedule(kTickKey, kTickSeconds, [this](float) { onTick(); });
    // A listener that is still registered is kept, so that one release of the key does not call
    // onBack_ twice.
    if (!keyListener_ || !keyListener_->isRegistered()) {
        keyListener_ = platform::EventListenerKeyboard::create();
        keyListener_->onKeyReleased = [this](platform::KeyCode code, platform::Event*) {
            onKeyReleased(code);
        };
        platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            keyListener_.get(), this);
    }
}

void GameBgLayer::onExit() {
    unschedule(kTickKey);
    // The listener's callback captures this, so it leaves the dispatcher before the reference is
    // dropped.
    if (keyListener_) {
        platform::Director::getInstance().getEventDispatcher().removeEventListener(keyListener_.get());
        keyListener_.reset();
    }
    platform::Layer::onExit();
}

void GameBgLayer::onKeyReleased(platform::KeyCode code) {
    if (code == platform::KeyCode::Back && onBack_) onBack_();
}

void GameBgLayer::setBg(const char* file) {
    Sprite* background = Sprite::create(file);
    if (!background) return;  // the texture cache has logged the picture
    addChild(background, 0);
    background->setScale(GameOther::getWindowBigScale());
    background->setPosition(GameOther::getWindowCenter());
}

void GameBgLayer::switchEffectsOff() {
    setIsShan(false);
    setIsXing(false);
    setIsMeiGui(false);
    setIsCanTing(false);
    setIsCaiDai(false);
}

void GameBgLayer::onTick() {
    if (getIsShan()) addShan();
    if (getIsXing()) addXing();
    if (getIsMeiGui()) addMegiGui();
    if (getIsCaiDai()) addCaiDai();
    addDialog();
}

void GameBgLayer::addDialog() {
    GameData* data = GameData::getInstance();
    // At least, not exactly: two items put on within one tick would otherwise skip 7 for good.
    if (data->getMakeDressNum() < kPraiseAfterItems) return;
    // The count starts again from zero and a surplus is not carried over: at 9 the voice plays
    // once, and the next one needs 7 more items.
    data->setMakeDressNum(0);
    std::string voice = "dialog" + std::to_string(GameRandom::mod(4) + 1) + ".mp3";
    GameSoundManager::getInstance()->playEffect(voice.c_str());
}

void GameBgLayer::addShan() {
    Vec2 at = GameRandom::pointInWindow();
    Sprite* sparkle = Sprite::create("show_hongtan_light.png");
    if (!sparkle) return;
    sparkle->setScale(GameOther::getWindowBigScale());
    addChild(sparkle, 1);
    sparkle->setPosition(at);
    sparkle->setOpacity(0);
    GameNodeActions::runThenRemove(sparkle, platform::Sequence::create({
                                                platform::FadeTo::create(kSparkleFadeSeconds, 255),
                                                platform::FadeTo::create(kSparkleFadeSeconds, 0),
                                            }));
}

void GameBgLayer::addXing() {
    int count = GameRandom::mod(3);
    for (int i = 0; i < count; ++i) {
        // A value from 1.0 to 3.9 in steps of 0.1. Both pictures share the point, and the
        // background one runs at 0.9 of the time: with d = 2.0 it takes 1.8 s per phase and the
        // star 2.0 s, so the background is gone first.
        float d = static_cast<float>(GameRandom::mod(30) + 10) / 10.0f;
        Vec2 at = GameRandom::pointInWindow();
        addStar("starbgeffect.png", at, 0.9f * d);
        addStar("stareffect.png", at, d);
    }
}

void GameBgLayer::addStar(const char* file, const Vec2& at, float seconds) {
    Sprite* star = Sprite::create(file);
    if (!star) return;
    star->setScale(0);
    star->setPosition(at);
    addChild(star);
    // Growing comes first, then turning and fading together, so a star lives for twice `seconds`.
    GameNodeActions::runThenRemove(
        star, platform::Sequence::create({
                  platform::ScaleTo::create(seconds, GameOther::getWindowSmallScale()),
                  platform::Spawn::create(
                      {platform::RotateTo::create(seconds, 180), platform::FadeTo::create(seconds, 0)}),
              }));
}

void GameBgLayer::addMegiGui() { addFalling("huaban_jiejing.png"); }

void GameBgLayer::addCaiDai() {
    std::string ribbon = "caidai" + std::to_string(GameRandom::mod(3) + 1) + ".png";
    addFalling(ribbon.c_str());
}

void GameBgLayer::addFalling(const char* file) {
    const platform::Size window = GameOther::getWindowSize();
    Sprite* piece = Sprite::create(file);
    if (!piece) return;
    piece->setScale(GameOther::getWindowBigScale());
    addChild(piece, 0);
    Vec2 start(static_cast<float>(GameRandom::mod(static_cast<int>(window.width))), window.height);
    piece->setPosition(start);
    float seconds = static_cast<float>(GameRandom::mod(3) + 3);
    float drift = static_cast<float>(GameRandom::mod(static_cast<int>(window.width)));
    // The drift is less than one window width to either side, so a piece may leave the window:
    // from x = 100 with a drift of 300 it heads for -200 or 400.
    float targetX = GameRandom::mod(2) == 1 ? start.x - drift : start.x + drift;
    // A fall of 3 to 5 s against a 0.3 s tick keeps roughly 10 to 17 pieces of one effect alive.
    GameNodeActions::runThenRemove(piece, platform::MoveTo::create(seconds, Vec2(targetX, 0)));
}

}  // namespace game
