/*
 * Carries out the styling steps that the tool panel and the magazine ask for, and keeps the scene
 * nodes in the matching state. Progress is mostly held in the nodes themselves: a look or strand
 * at opacity 255 is ready for its next step, and one that is fading ignores further touches. Tool
 * points come in from the panel on every move, so the decode methods must bear being called again
 * and again. The hairstyle number is shared through GameData with the magazine, which writes it
 * and then calls addHair. Timed steps run as actions on the nodes, and leaving the stage undoes
 * the scene lock and the overlay.
 */
#include "game/stages/beauty/HairMask2Mediator.h"

#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/paint/DrawImageManager.h"
#include "game/paint/PaintStroke.h"
#include "game/stages/beauty/HairMask2ButtonMediator.h"
#include "game/stages/beauty/HairZaZhiMediator.h"
#include "platform/actions/Actions.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr int kPages = 3;
constexpr float kCapWaitSeconds = 1.0f;
constexpr float kSteamSeconds = 3.5f;
constexpr float kSteamFadeSeconds = 0.5f;
constexpr float kStrandCutSeconds = 0.5f;
constexpr float kSnipFrameSeconds = 0.2f;
constexpr int kStrandReach = 20;     // side of the square around the scissors' tip
const Vec2 kDyeHintOffset{50, 200};  // the dye's hint hand, either side above the hair

// Number 3 gives "hair3_makeup.png"; its dyed form, 13, gives "hair13_makeup.png".
std::string hairPicture(int number) { return "hair" + std::to_string(number) + "_makeup.png"; }

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A burst that cleans up after itself once its last particle is gone.
platform::ParticleSystem* addBurst(const char* name, Node* parent, const Vec2& at) {
    if (!parent) return nullptr;
    platform::ParticleSystem* system = platform::ParticleSystem::create(GameOther::getPlatformPlist(name));
    if (!system) return nullptr;  // the loader has logged the file
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    system->setPosition(at);
    return system;
}
}  // namespace

HairMask2Mediator* HairMask2Mediator::create() { return platform::createAutoreleased<HairMask2Mediator>(); }

void HairMask2Mediator::onEnter() { enterWithoutTouches(); }

void HairMask2Mediator::onExit() {
    // Cancelling the drag comes first because it may lock the scene through the cap; the unlock
    // further down then covers that lock too.
    if (panel_) panel_->onDropCancel();  // its end hook may still start the cap
    PaintStroke::abandon(getLittleHairLayer());
    closeZaZhi();
    steam_ = nullptr;
    // Left while the cap steams (a second finger on the bar): every touch would stay swallowed.
    GameData::getInstance()->setIsLockScene(false);
    GameMediator::onExit();
}

void HairMask2Mediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("fairMake2.csb", "bottom", GameReaderManager::SCALE_SMALL));
    panel_ = HairMask2ButtonMediator::create();
    if (panel_) {
        // The callback node has to be set before onVirtualPage is called below, or the panel would
        // find no stage and no figure would be chosen.
        panel_->setCallBackNode(this);
        panel_->setPageMaxNum(kPages);
        addChild(panel_);
        panel_->onVirtualPage();
    }
    addHair();
    if (platform::Sprite* cap = getCap()) {
        cap->setVisible(false);
        // The resting place is read before the cap ever moves; decodeDianReMao brings it back to
        // this point each time.
        capHome_ = cap->getPosition();
    }
    // The hair starts wet: only that look is opaque, and the dry and straight ones wait at opacity
    // 0 for changeLook to fade them in.
    const std::pair<const char*, uint8_t> looks[] = {
        {"shi_fair_mask", 255}, {"gan_fair_mask", 0}, {"zhi_fair_mask", 0}};
    for (const auto& [name, opacity] : looks) {
        if (platform::Sprite* look = getHairLook(name)) look->setOpacity(opacity);
    }
    decodeZaFaVisible(false);
}

Node* HairMask2Mediator::child(const char* name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}
Node* HairMask2Mediator::getLittleGirl() const { return child("littleGitl"); }
Node* HairMask2Mediator::getInitHair() const { return child("inithair"); }
Node* HairMask2Mediator::getHairHolder() const { return child("hair"); }
platform::Sprite* HairMask2Mediator::getLittleHairLayer() const {
    return GameReaderManager::getSpriteFromParent(getLittleGirl(), "shabow_touming_mask");
}
platform::Sprite* HairMask2Mediator::getCap() const {
    return GameReaderManager::getSpriteFromParent(getLittleGirl(), "dianremao_mask");
}
platform::Sprite* HairMask2Mediator::getHairLook(const char* name) const {
    return GameReaderManager::getSpriteFromParent(getInitHair(), name);
}

// --- figures

void HairMask2Mediator::addHair() {
    // Emptying the holder also removes a dyed picture that is still fading in, so one hairstyle
    // remains. The new sprite carries kHairTag, by which decodeRanFa finds it.
    Node* holder = getHairHolder();
    if (!holder) return;
    holder->removeAllChildren();
    platform::Sprite* hair = platform::Sprite::create(hairPicture(GameData::getInstance()->getHairNum()));
    if (!hair) return;  // the texture cache has logged the picture
    hair->setTag(kHairTag);
    holder->addChild(hair);
    GameOther::changeGRAYNodeToWhite(hair);
}

void HairMask2Mediator::decodeHair(int page) {
    Node* little = getLittleGirl();
    Node* girl = child("girl");
    Node* own = getInitHair();
    Node* styled = getHairHolder();
    // Everything is hidden first, so a page only has to name what it shows. Pages 1 and 2 share
    // the girl and differ in the hair laid on her.
    for (Node* figure : {little, girl, own, styled}) show(figure, false);
    if (page == 0) show(little, true);
    if (page == 1 || page == 2) show(girl, true);
    if (page == 1) show(own, true);
    if (page == 2) show(styled, true);
}

// The sprite on screen and the paint engine's picture are reset together; resetting one alone
// would leave the next stroke working from a picture that differs from the one shown.
void HairMask2Mediator::clearLittleHair() {
    if (platform::Sprite* layer = getLittleHairLayer()) {
        if (platform::Texture* blank = platform::TextureCache::getInstance().addImage(kBlankLayer))
            layer->setTexture(blank);
    }
    DrawImageManager::getInstance()->initDrawImage(kBlankLayer);
}

// --- the bride's own hair

void HairMask2Mediator::changeLook(const char* from, const char* to, const Vec2& point) {
    platform::Sprite* before = getHairLook(from);
    if (!before || before->getOpacity() != 255 || !GameOther::getIsClickNode(before, point)) return;
    before->runAction(platform::FadeTo::create(kHairChangeSeconds, 0));
    if (platform::Sprite* after = getHairLook(to))
        after->runAction(platform::FadeTo::create(kHairChangeSeconds, 255));
}

void HairMask2Mediator::decodeChuiFengJi(const Vec2& point) {
    changeLook("shi_fair_mask", "gan_fair_mask", point);
    // Started on each call, whether or not the look changed. The repeated callbacks only set the
    // same visible flag, and a strand already cut stays unseen because its opacity is 0.
    runAction(platform::Sequence::create({platform::DelayTime::create(kStrandsDelaySeconds),
                                          platform::CallFunc::create([this] { decodeChuiJiaEnd(); })}));
}

void HairMask2Mediator::decodeChuiJiaEnd() { decodeZaFaVisible(true); }

void HairMask2Mediator::decodeZhiBanJia(const Vec2& point) {
    changeLook("gan_fair_mask", "zhi_fair_mask", point);
}

void HairMask2Mediator::decodeZaFaVisible(bool visible) {
    Node* own = getInitHair();
    if (!own) return;
    // Several children share the name "zafa", so the list is walked instead of looking up a single
    // node.
    for (Node* strand : own->getChildren()) {
        if (strand->getName() == "zafa") strand->setVisible(visible);
    }
}

void HairMask2Mediator::decodeZaFa(platform::Sprite* scissors, const Vec2& point) {
    Node* own = getInitHair();
    if (!own) return;
    // A copy: each cut adds its burst to the same parent.
    const std::vector<Node*> children(own->getChildren().begin(), own->getChildren().end());
    bool cut = false;
    for (Node* strand : children) {
        if (strand->getName() != "zafa" || strand->getOpacity() != 255 ||
            !GameOther::getIsClickRectNode(strand, point, kStrandReach))
            continue;
        // The fade takes the strand below 255, so the following moves of the same drag skip it and
        // it is cut once.
        strand->runAction(platform::FadeTo::create(kStrandCutSeconds, 0));
        addBurst("hair", own, strand->getPosition());
        cut = true;
        if (scissors) {
            scissors->runAction(platform::Animate::create(
                platform::Animation::create({"_jiandao_mask.png", "jiandao_mask.png"}, kSnipFrameSeconds)));
        }
    }
    if (cut) GameSoundManager::getInstance()->playEffect("snip.mp3");  // once, however many strands
}

// --- dye

void HairMask2Mediator::decodeRanFa(const Vec2& point) {
    Node* holder = getHairHolder();
    Node* old = holder ? holder->getChildByTag(kHairTag) : nullptr;
    GameData* data = GameData::getInstance();
    // Undyed styles are numbered 1 to 10 and dyed ones 11 to 20, so a number above 10 means the
    // dye is already in. Style 10 still passes and becomes 20; a second touch with 20 stops here.
    if (!old || !GameOther::getIsClickNode(old, point) || data->getHairNum() > kDyeOffset) return;
    data->setHairNum(data->getHairNum() + kDyeOffset);
    GameSoundManager::getInstance()->playEffect("squirt.mp3");
    if (platform::Sprite* dyed = platform::Sprite::create(hairPicture(data->getHairNum()))) {
        // Added after the old picture and so drawn over it. The old one stays opaque beneath
        // during the 5 s fade, which keeps the head from showing through. The dyed sprite gets no
        // tag, as it is not to be dyed again.
        holder->addChild(dyed);
        dyed->setOpacity(0);
        dyed->runAction(platform::FadeTo::create(kHairChangeSeconds, 255));
    }
    // The old picture goes by itself: a magazine choice or leaving the stage may free it first.
    old->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kHairChangeSeconds), platform::RemoveSelf::create()}));
}

void HairMask2Mediator::addRanFaHead() {
    Node* holder = getHairHolder();
    if (!holder) return;
    // With the holder at (300, 400) the hint hand goes between (250, 600) and (350, 600), both in
    // the space of the holder's parent.
    const Vec2 at = holder->getPosition();
    addMoveHead(getReaderUINode(), Vec2(at.x - kDyeHintOffset.x, at.y + kDyeHintOffset.y),
                Vec2(at.x + kDyeHintOffset.x, at.y + kDyeHintOffset.y));
}

void HairMask2Mediator::removeRanFaHead() { removeHead(); }

// --- heated cap

float HairMask2Mediator::capTopY() const {
    platform::Sprite* cap = getCap();
    Node* parent = cap ? cap->getParent() : nullptr;
    const Vec2 top(0, GameOther::getWindowSize().height);
    return parent ? parent->convertToNodeSpace(top).y : top.y;
}

void HairMask2Mediator::decodeDianReMao() {
    platform::Sprite* cap = getCap();
    if (!cap) return;
    GameData::getInstance()->setIsLockScene(true);
    const float top = capTopY();
    // A second treatment may end while the cap is still moving; stopping its actions keeps two
    // sequences from pulling at it, and the run starts again from the top.
    cap->stopAllActions();
    cap->setPositionY(top);
    // The cap lands at 0.5 s, steam starts at 1.5 s and stops at 5.0 s, which is also when the
    // scene is unlocked. The cap leaves at 5.5 s, after the steam has had time to thin out, and is
    // hidden at 6.0 s.
    cap->runAction(platform::Sequence::create({
        platform::Show::create(),
        platform::MoveTo::create(kCapMoveSeconds, capHome_),
        platform::DelayTime::create(kCapWaitSeconds),
        platform::CallFunc::create([this] { addDianReMaoEffect(); }),
        platform::DelayTime::create(kSteamSeconds),
        platform::CallFunc::create([this] { remoceDianreMaoEffectPar(); }),
        platform::DelayTime::create(kSteamFadeSeconds),
        platform::MoveTo::create(kCapMoveSeconds, Vec2(capHome_.x, top)),
        platform::Hide::create(),
    }));
}

// A burst still held in steam_ is kept, so a restarted cap does not add a second one. The steam
// hangs on the cap's parent and so does not travel up with the cap.
void HairMask2Mediator::addDianReMaoEffect() {
    platform::Sprite* cap = getCap();
    if (steam_ || !cap) return;
    steam_ = addBurst("zhenglianqi", cap->getParent(), cap->getPosition());
}

void HairMask2Mediator::remoceDianreMaoEffectPar() {
    // Stopping ends the emission and lets the particles in the air die out; the system then
    // removes itself. The pointer is dropped at once because nothing here would learn of that
    // removal.
    if (steam_) steam_->stopSystem();
    steam_ = nullptr;
    GameData::getInstance()->setIsLockScene(false);
}

// --- magazine

void HairMask2Mediator::addZaZhi() {
    // Clears away an earlier magazine first, so at most one is held. The callback node is set
    // before the magazine goes on the overlay, since a choice reaches the stage through it.
    closeZaZhi();
    HairZaZhiMediator* magazine = HairZaZhiMediator::create();
    if (!magazine) return;
    magazine->setCallBackNode(this);
    magazine_ = magazine;
    GameUiLayer::getInstance()->addSUI(magazine);
}

void HairMask2Mediator::closeZaZhi() {
    if (!magazine_) return;
    GameUiLayer* overlay = GameUiLayer::getInstance();
    // After closing itself the magazine is off the overlay but still referenced here; then only
    // the reference is dropped, and the background and bar, which may by now serve something else,
    // are left alone.
    if (magazine_->getParent() == overlay) {
        overlay->removeBg();
        magazine_->removeFromParent();
        // The bar comes back only over a bare stage; a curtain shows it itself when it goes.
        if (overlay->getChildrenCount() == 0) overlay->removeUI(nullptr);
    }
    magazine_.reset();
}

}  // namespace game
