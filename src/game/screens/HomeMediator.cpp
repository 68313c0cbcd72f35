/*
 * Plays the title screen as independent timed actions plus a repeating confetti timer. onRun
 * stores the background and front scenes before it starts any action, because the slide-ins, the
 * balloons and the touch test find their nodes by name in the stored front scene; the title has a
 * scene file of its own. The actions share no state and line up only through their delays. A touch
 * claimed in onTouchBegan ends in onTouchEnded, which hands over to GameMain.
 */
#include "game/screens/HomeMediator.h"

#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "platform/actions/Actions.h"
#include "platform/image/Texture.h"  // before ParticleSystem.h, which needs it complete
#include "platform/image/TextureCache.h"
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr const char* kConfettiKey = "HomeMediator.confetti";
constexpr float kConfettiSeconds = 1.0f;
constexpr float kSlideSeconds = 1.0f;
constexpr float kTitleDelaySeconds = 2.0f;
constexpr float kTitleDropSeconds = 0.5f;
constexpr float kBobSeconds = 1.0f;
constexpr float kBobDistance = 25;  // design units
constexpr float kBalloonDelaySeconds = 2.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kConfettiMargin = 50;  // pixels beyond the window's side
constexpr const char* kBalloons[] = {"qiqiu1_start", "qiqiu2_start", "qiqiu3_start"};
}  // namespace

HomeMediator* HomeMediator::create() { return platform::createAutoreleased<HomeMediator>(); }

void HomeMediator::onEnter() {
    // The key links this timer to the unschedule in onExit, so both must name the same one.
    schedule(kConfettiKey, kConfettiSeconds, [this](float) { onConfetti(); });
    GameMediator::onEnter();
}

void HomeMediator::onExit() {
    unschedule(kConfettiKey);
    GameMediator::onExit();
}

void HomeMediator::onRun() {
    setReaderUIBgNode(
        GameReaderManager::getNodeReaderFile("startBg.csb", "bottom", GameReaderManager::SCALE_BIG));
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("start.csb", "bottom", GameReaderManager::SCALE_SMALL));
    ManAction();
    GirlAction();
    TitleAction();
    GoAction();
}

// May return null; the animation methods then return or skip that node, so a missing picture costs
// only its own effect.
Node* HomeMediator::frontNode(const char* name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}

void HomeMediator::ManAction() {
    Node* man = frontNode("man_start");
    if (!man) return;
    // The position laid out in the scene file is the goal, so it is read before the node is moved.
    // With a rest x of 300 the node starts at 600 and slides 300 to the left.
    const Vec2 rest = man->getPosition();
    man->setPosition(2 * rest.x, rest.y);
    man->runAction(platform::EaseBackInOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
}

void HomeMediator::GirlAction() {
    Node* girl = frontNode("girl_start");
    if (!girl) return;
    const Vec2 rest = girl->getPosition();
    girl->setPosition(-rest.x, rest.y);
    // The delay equals the length of the man's slide, so this one starts as his ends.
    girl->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kSlideSeconds),
         platform::EaseBackInOut::create(platform::MoveTo::create(kSlideSeconds, rest))}));
}

void HomeMediator::TitleAction() {
    Node* title = GameReaderManager::getNodeReaderFile("title.csb", "bottom", GameReaderManager::SCALE_SMALL);
    if (!title) return;
    addChild(title);
    const platform::Size window = GameOther::getWindowSize();
    const float s = GameOther::getWindowSmallScale();
    const float halfDesign = GameOther::kDesignHeight / 2;
    title->setPosition(window.width / 2, window.height + halfDesign * s);
    // Half the design height is in both the start and the rest position, so it cancels out of the
    // drop, which is 0.1 of the window height plus 160 scaled units: for a height of 960 and a
    // scale of 1, 96 + 160 = 256.
    const Vec2 rest(window.width / 2, 0.9f * window.height + halfDesign * s - 160 * s);
    title->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kTitleDelaySeconds),
         platform::EaseBackOut::create(platform::MoveTo::create(kTitleDropSeconds, rest)),
         platform::CallFuncN::create([this](Node* node) { onTitleEnd(node); })}));
}

void HomeMediator::onTitleEnd(Node* title) {
    if (!title) return;
    // Read once the drop is over, so this is the place the title came to rest.
    const Vec2 rest = title->getPosition();
    const Vec2 bob(0, kBobDistance * GameOther::getWindowSmallScale());
    // Both targets are fixed points around rest, so repeating adds no drift. The very first leg
    // covers one bob distance, each later one two, in the same second.
    title->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::MoveTo::create(kBobSeconds, rest - bob),
                                    platform::MoveTo::create(kBobSeconds, rest + bob)})));
}

void HomeMediator::GoAction() {
    for (const char* name : kBalloons) {
        Node* balloon = frontNode(name);
        if (!balloon) continue;
        balloon->setVisible(false);
        // Compares pointers, not text: name is copied from the array itself, so it equals the
        // first entry only on the first pass.
        const bool pulses = name != kBalloons[0];
        balloon->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kBalloonDelaySeconds),
             platform::CallFuncN::create([pulses](Node* shown) {
                 shown->setVisible(true);
                 if (!pulses) return;
                 shown->runAction(platform::RepeatForever::create(
                     platform::Sequence::create({platform::ScaleTo::create(kPulseSeconds, 1.1f),
                                                 platform::ScaleTo::create(kPulseSeconds, 0.9f)})));
             })}));
    }
}

void HomeMediator::onConfetti() {
    platform::ParticleSystem* confetti =
        platform::ParticleSystem::create(GameOther::getPlatformPlist("lipao"));
    if (!confetti) return;  // the loader has logged the file
    addChild(confetti);
    // A burst goes once its pieces have fallen, or a title shown for minutes would hold hundreds.
    confetti->setAutoRemoveOnFinish(true);
    const float s = GameOther::getWindowSmallScale();
    // Sets both axes, so it has to come before the setScaleX below, or it would undo the
    // mirroring.
    confetti->setScale(s);
    // A mod result of 0 to 14 picks pictures 1 to 15. If the picture does not load, the burst
    // keeps the texture it already has.
    std::string piece = "pian" + std::to_string(GameRandom::mod(15) + 1) + "_start.png";
    if (platform::Texture* texture = platform::TextureCache::getInstance().addImage(piece)) {
        confetti->setTexture(texture);
    }
    const platform::Size window = GameOther::getWindowSize();
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    float x = static_cast<float>(width) + kConfettiMargin;
    if (GameRandom::mod(2) == 0) {
        // From the left side, mirrored so that it bursts towards the middle.
        confetti->setScaleX(-s);
        x = -kConfettiMargin;
    }
    // For a height of 960 and a mod result of 0 to 959, y runs from 480 to 1439, so bursts start
    // in the upper half or above the top edge.
    confetti->setPosition(x, static_cast<float>(GameRandom::mod(height) + height / 2));
}

bool HomeMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    Node* balloon = frontNode("qiqiu3_start");
    // Without the balloon (its scene file or picture did not load) any touch leads on, so the
    // player is never held on the title.
    return !GameOther::getIsPressable(balloon) || GameOther::getIsClickNode(balloon, touch->getLocation());
}

// The release point is not tested: once the touch is claimed, lifting the finger anywhere leads
// on.
void HomeMediator::onTouchEnded(platform::Touch*, platform::Event*) {
    GameSoundManager::getInstance()->playEffect("start.wav");
    GameMain::getInstance()->onStreet();
}

}  // namespace game
