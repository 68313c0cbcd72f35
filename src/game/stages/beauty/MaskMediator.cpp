#include "game/stages/beauty/MaskMediator.h"

#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/MaskButtonMediator.h"
#include "platform/actions/Actions.h"
#include "platform/image/Texture.h"  // before ParticleSystem.h, which needs it complete
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
// Tags of the timed actions the stage must recognise later.
constexpr int kFadeTag = 6101;             // a pad, strip or mask place fading or sliding off
constexpr int kPadsTimerTag = 6102;        // the 2 s wait before the pads clear
constexpr float kBlinkHalfSeconds = 0.5f;  // the strip's hints fade out, then back in
constexpr int kSpotSquare = 20;            // sides of the squares the acne tool, swab and tweezers reach
constexpr int kMarkSquare = 60;
constexpr int kHairSquare = 30;
constexpr float kJoltSeconds = 0.1f;
constexpr float kWiggleSeconds = 0.3f;
constexpr const char* kLaySound = "pat.mp3";      // a pad, mask or strip laid on, a mark dabbed away
constexpr const char* kPluckSound = "pluck.mp3";  // a spot or a brow hair gone

void play(const char* sound) { GameSoundManager::getInstance()->playEffect(sound); }
}  // namespace

MaskMediator* MaskMediator::create() { return platform::createAutoreleased<MaskMediator>(); }

void MaskMediator::onEnter() { enterWithoutTouches(); }

void MaskMediator::onExit() {
    // Stamps still queued for the layer would paint over the blank after the reload.
    PaintStroke::abandon(getMianMo());
    // hasInstance is asked first so that leaving the stage does not create the manager merely to
    // blank its image.
    if (DrawImageManager::hasInstance()) DrawImageManager::getInstance()->initDrawImage(kBlankMask);
    GameMediator::onExit();
}

void MaskMediator::onRun() {
    // The count and the set are reset together: a pad left in the set would later release a hold
    // that the new count does not contain.
    setYanPiVisNum(0);
    padsHoldingEyes_.clear();
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("mask.csb", "bottom", GameReaderManager::SCALE_SMALL));
    panel_ = MaskButtonMediator::create();
    panel_->setCallBackNode(this);
    panel_->setPageMaxNum(kPageCount);
    addChild(panel_);
    // With the count at 0 this keeps it at 0 and only brings the nodes into step: lids hidden,
    // eyeliner shown.
    setYanPiVisible(false);
    decodeBiTieBgVisible(false);
    // decodeYanMo accepts a pad only at exactly kPlaceEmpty, so the opacity from the scene file is
    // replaced before the first touch.
    for (const char* name : {"yanmo", "bigyanmo"}) {
        for (Node* place : nodesNamed(name)) place->setOpacity(kPlaceEmpty);
    }
    addHair();
}

// --- scene lookups

Node* MaskMediator::sceneNode(const std::string& name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}

// Gives an empty list when the scene did not load, so the callers' loops simply do nothing. Nodes
// nested deeper than the root's children are not found.
std::vector<Node*> MaskMediator::nodesNamed(const std::string& name) const {
    std::vector<Node*> found;
    if (Node* root = getReaderUINode()) {
        for (Node* child : root->getChildren()) {
            if (child->getName() == name) found.push_back(child);
        }
    }
    return found;
}

platform::Sprite* MaskMediator::getMianMo() const {
    return GameReaderManager::getSpriteFromParent(getReaderUINode(), "mianmo");
}

// Relies on the fades and slides carrying kFadeTag; an untagged action, such as the strip's 3 s
// wait, does not count.
bool MaskMediator::isFading(const Node* node) { return node->getActionByTag(kFadeTag) != nullptr; }

void MaskMediator::fadeTo(Node* node, float seconds, uint8_t opacity) {
    platform::Action* fade = platform::FadeTo::create(seconds, opacity);
    fade->setTag(kFadeTag);
    node->runAction(fade);
}

// --- hair and eyes

void MaskMediator::addHair() {
    Node* holder = sceneNode("hair");
    if (!holder) return;
    // The old hair goes first, so repeated calls never stack two. Hair number 3 loads
    // "hair3_makeup.png"; if that fails, the holder stays empty.
    holder->removeAllChildren();
    const std::string picture =
        "hair" + std::to_string(GameData::getInstance()->getHairNum()) + "_makeup.png";
    if (platform::Sprite* hair = platform::Sprite::create(picture)) holder->addChild(hair, 0, kHairTag);
}

void MaskMediator::setYanPiVisible(bool closed) {
    const int count = getYanPiVisNum();
    // Two closings and one opening run 0, 1, 2, 1, so the lids stay down until a second opening. A
    // surplus opening stops at 0; a count of -1 would swallow the next closing.
    setYanPiVisNum(closed ? count + 1 : (count > 0 ? count - 1 : 0));
    const bool lidsShown = closed || getYanPiVisNum() > 0;
    if (Node* lids = sceneNode("yanpi")) lids->setVisible(lidsShown);
    if (Node* liner = GameReaderManager::getNodeFromParent(sceneNode("girl"), "yanxian_")) {
        liner->setVisible(!lidsShown);
    }
}

// --- small eye pads

bool MaskMediator::decodeYanMo(const Vec2& point) {
    Node* placed = nullptr;
    for (Node* pad : nodesNamed("yanmo")) {
        // Only an empty place takes a pad: one fading out still belongs to the last round.
        if (pad->getOpacity() != kPlaceEmpty || isFading(pad) || !GameOther::getIsClickNode(pad, point))
            continue;
        pad->setOpacity(kPlaceOn);
        play(kLaySound);
        padsHoldingEyes_.insert(pad);
        setYanPiVisible(true);
        placed = pad;
    }
    if (placed && allPadsOn()) onAllPadsOn(placed);
    return placed != nullptr;
}

bool MaskMediator::allPadsOn() const {
    for (Node* pad : nodesNamed("yanmo")) {
        if (pad->getOpacity() != kPlaceOn) return false;
    }
    return true;
}

void MaskMediator::onAllPadsOn(Node* lastPad) {
    // The wait runs on the stage node, not on a pad, which is what lets clearYanMo drop it.
    platform::Action* wait = platform::Sequence::create(
        {platform::DelayTime::create(kPadsClearDelay), platform::CallFunc::create([this] { clearYanMo(); })});
    wait->setTag(kPadsTimerTag);
    runAction(wait);
    if (Node* bags = sceneNode("yandai")) bags->setVisible(false);
    // This is the one opening the full set makes at once; the last pad's own fade then opens
    // nothing more, so every pad closes and opens the eyes once.
    padsHoldingEyes_.erase(lastPad);
    // With two pads the count falls from 2 to 1 here, the first pad's callback brings it to 0, and
    // the last pad's callback finds itself already erased.
    setYanPiVisible(false);
}

void MaskMediator::clearYanMo() {
    // A pad put back within the wait starts a second one: neither is to fire after this.
    while (getActionByTag(kPadsTimerTag)) stopActionByTag(kPadsTimerTag);
    for (Node* pad : nodesNamed("yanmo")) {
        if (pad->getOpacity() != kPlaceOn || isFading(pad)) continue;
        platform::Action* fade = platform::Sequence::create(
            {platform::FadeTo::create(kFadeSeconds, kPlaceEmpty),
             platform::CallFuncN::create([this](Node* node) { clearYanMoCallBack(node); })});
        fade->setTag(kFadeTag);
        pad->runAction(fade);
    }
}

void MaskMediator::clearYanMoCallBack(Node* pad) {
    if (padsHoldingEyes_.erase(pad) > 0) setYanPiVisible(false);
}

// --- big eye mask

bool MaskMediator::decodeBigYanMo(const Vec2& point) {
    for (Node* mask : nodesNamed("bigyanmo")) {
        if (mask->getOpacity() == kPlaceOn || !GameOther::getIsClickNode(mask, point)) continue;
        mask->setOpacity(kPlaceOn);
        play(kLaySound);
        setYanPiVisible(true);
        return true;
    }
    return false;
}

void MaskMediator::clearBigYanMo() {
    // The pads' pending clear is theirs: it is not dropped here.
    for (Node* mask : nodesNamed("bigyanmo")) {
        // A mask already sliding off opens the eyes once, at the end of its own slide.
        if (mask->getOpacity() != kPlaceOn || isFading(mask)) continue;
        platform::Action* slide = platform::Sequence::create(
            {platform::MoveBy::create(kFadeSeconds, Vec2(0, -kBigMaskDrop)),
             platform::CallFuncN::create([this](Node* node) { clearBigYanMoCallBack(node); })});
        slide->setTag(kFadeTag);
        mask->runAction(slide);
    }
}

void MaskMediator::clearBigYanMoCallBack(Node* mask) {
    mask->setOpacity(kPlaceEmpty);
    // MoveBy shifted the place itself, so it is lifted back: y 300 slides to 200 and returns to
    // 300. Without this, each use would leave the place 100 units lower.
    mask->setPosition(mask->getPosition() + Vec2(0, kBigMaskDrop));
    setYanPiVisible(false);
}

// --- nose strip

bool MaskMediator::decodeBiTie(const Vec2& point) {
    decodeBiTieBgVisible(true);
    for (Node* strip : nodesNamed("bitie")) {
        if (strip->getOpacity() == kPlaceOn || isFading(strip) || !GameOther::getIsClickNode(strip, point))
            continue;
        strip->setOpacity(kPlaceOn);
        play(kLaySound);
        decodeBiTieBgVisible(false);
        strip->runAction(platform::Sequence::create({platform::DelayTime::create(kStripOffDelay),
                                                     platform::CallFunc::create([this] { clearBiTie(); })}));
        return true;
    }
    return false;
}

void MaskMediator::decodeBiTieBgVisible(bool visible) {
    for (Node* hint : nodesNamed("bitie_bg")) {
        // Visibility is read before it is changed below: a hint already shown keeps its blink, so
        // repeated calls do not pile up endless actions.
        if (visible && !hint->isVisible()) {
            hint->runAction(platform::RepeatForever::create(
                platform::Sequence::create({platform::FadeTo::create(kBlinkHalfSeconds, 0),
                                            platform::FadeTo::create(kBlinkHalfSeconds, kPlaceOn)})));
        } else if (!visible) {
            hint->stopAllActions();
        }
        hint->setVisible(visible);
    }
}

void MaskMediator::clearBiTie() {
    for (Node* strip : nodesNamed("bitie")) {
        if (strip->getOpacity() == kPlaceOn && !isFading(strip)) fadeTo(strip, kFadeSeconds, kPlaceEmpty);
    }
    // Hidden as the fade starts, not when it ends.
    if (Node* blackheads = sceneNode("heitou")) blackheads->setVisible(false);
}

// --- freckles, spots, marks and brow hairs

void MaskMediator::decodeQueBan(const Vec2& point) {
    for (Node* freckle : nodesNamed("queban")) {
        // A freckle partly faded or gone fails the opacity test, so the search moves on to another
        // one under the point.
        if (freckle->getOpacity() == kPlaceOn && GameOther::getIsClickNode(freckle, point)) {
            fadeTo(freckle, kFreckleFadeSeconds, 0);
            return;
        }
    }
}

void MaskMediator::decodeFenCi(const Vec2& point, Node* tool) {
    for (Node* spot : nodesNamed("fenci")) {
        if (spot->getOpacity() == kPlaceOn && GameOther::getIsClickRectNode(spot, point, kSpotSquare)) {
            fadeTo(spot, kFadeSeconds, 0);
            play(kPluckSound);
            jolt(tool);
            return;
        }
    }
}

void MaskMediator::decodeFenCiBg(const Vec2& point, Node* tool) {
    Node* mark = nullptr;
    for (Node* candidate : nodesNamed("fencibg")) {
        if (candidate->getOpacity() == kPlaceOn &&
            GameOther::getIsClickRectNode(candidate, point, kMarkSquare)) {
            mark = candidate;
            break;
        }
    }
    if (!mark) return;
    // Only once the spot on it has gone completely.
    for (Node* spot : nodesNamed("fenci")) {
        if (spot->getOpacity() == 0 && spot->getPosition() == mark->getPosition()) {
            fadeTo(mark, kFadeSeconds, 0);
            play(kLaySound);
            jolt(tool);
            return;
        }
    }
}

void MaskMediator::decodeZaMei(const Vec2& point, Node* tool) {
    for (Node* hair : nodesNamed("zamei")) {
        if (!GameOther::getIsClickRectNode(hair, point, kHairSquare)) continue;
        hair->setVisible(false);
        play(kPluckSound);
        if (platform::ParticleSystem* pop =
                platform::ParticleSystem::create(GameOther::getPlatformPlist("eyebrow"))) {
            pop->setAutoRemoveOnFinish(true);  // a burst: gone once its stars have faded
            hair->getParent()->addChild(pop, hair->getLocalZOrder());
            pop->setPosition(hair->getPosition());
        }
        wiggle(tool);
        return;
    }
}

void MaskMediator::jolt(Node* tool) {
    if (!tool) return;
    // Both targets are fixed from the position at the call: y 200 goes to 198, then to 204, in 0.2
    // s.
    const Vec2 at = tool->getPosition();
    tool->runAction(platform::Sequence::create({platform::MoveTo::create(kJoltSeconds, at + Vec2(0, -2)),
                                                platform::MoveTo::create(kJoltSeconds, at + Vec2(0, 4))}));
}

void MaskMediator::wiggle(Node* tool) {
    if (!tool) return;
    // Works as jolt does, but sideways: x 200 goes to 197, then to 203, in 0.6 s.
    const Vec2 at = tool->getPosition();
    tool->runAction(platform::Sequence::create({platform::MoveTo::create(kWiggleSeconds, at + Vec2(-3, 0)),
                                                platform::MoveTo::create(kWiggleSeconds, at + Vec2(3, 0))}));
}

// --- mask layer

void MaskMediator::clearMianMo() {
    // The visible sprite and the manager's image are reset separately, from the same file; the
    // manager is reset even when the layer sprite is absent.
    if (platform::Sprite* layer = getMianMo()) layer->setTexture(std::string(kBlankMask));
    DrawImageManager::getInstance()->initDrawImage(kBlankMask);
}

}  // namespace game
