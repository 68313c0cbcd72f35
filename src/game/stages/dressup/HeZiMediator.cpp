/*
 * Runs the gift box from wrapped to open, then hands over to the street. The stored kind and
 * number become a prize picture while the panel builds, placed inside the still hidden open box.
 * The first tap starts a chain of delayed callbacks, each step scheduling the next, while
 * boxState_ decides what a tap may do. A tap on the open box and its timer both finish through
 * onEnd, where only the first one acts.
 */
#include "game/stages/dressup/HeZiMediator.h"

#include "game/app/GameMain.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "platform/actions/Actions.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;

namespace {
// Shared by the timer's start and its cancelling, so both must use the same key.
const std::string kEndKey = "giftBoxEnd";
constexpr const char* kOpenSound = "giftopen.mp3";  // the tap that lifts the lid
constexpr const char* kPrizeSound = "prize.mp3";    // the prize comes into sight
}  // namespace

HeZiMediator* HeZiMediator::create() { return platform::createAutoreleased<HeZiMediator>(); }

// The picture is made once, in onRun; a later call changes the getters but not the prize shown.
void HeZiMediator::decodeType(DRESSTYPE type, int num) {
    rewardType_ = type;
    rewardNum_ = num;
}

std::string HeZiMediator::prizePicture(DRESSTYPE type, int num) {
    switch (type) {
        case DT_JIAJU_BED:
            return "bed" + std::to_string(num) + "_hezi.png";
        case DT_JIAJU_CARPET:
            return "carpet" + std::to_string(num) + "_hezi.png";
        case DT_JIAJU_CURTAIN:  // curtain picture 1 is the bare window
            // Piece 2 gives "curtain3_hezi.png".
            return "curtain" + std::to_string(num + 1) + "_hezi.png";
        case DT_JIAJU_DRESSER:
            return "dresser" + std::to_string(num) + "_hezi.png";
        case DT_JIAJU_WARDROBE:
            return "wardrobe" + std::to_string(num) + "_hezi.png";
        default:
            return "";
    }
}

Node* HeZiMediator::node(const char* name) const {
    return GameReaderManager::getNodeFromParent(getReaderUINode(), name);
}

// A name the scene lacks is skipped, so the opening still runs its course without that part.
void HeZiMediator::setShown(const char* name, bool shown) const {
    if (Node* found = node(name)) found->setVisible(shown);
}

void HeZiMediator::onRun() {
    setReaderUINode(
        GameReaderManager::getNodeReaderFile("hezi.csb", "center", GameReaderManager::SCALE_SMALL));
    addPrize();
    setShown("guanbi", true);
    if (Node* closed = node("guanbi")) {
        if (Node* lifting = closed->getChildByName("libao2_hezi2")) lifting->setVisible(false);
    }
    setShown("gang2_hezi", false);
    setShown("dakai", false);
    setShown("hezi_all", false);
    if (Node* rays = node("guang_show")) {
        // Two half turns of 1 s each end at -360, which looks like the start, so the repeat shows
        // no jump.
        rays->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::RotateTo::create(kRaySeconds, -180), platform::RotateTo::create(kRaySeconds, -360)})));
    }
}

void HeZiMediator::addPrize() {
    Node* open = node("dakai");
    Node* holder = open ? open->getChildByName("gang1_hezi") : nullptr;
    const std::string picture = prizePicture(rewardType_, rewardNum_);
    // Without a holder, or with a kind that is not furniture, prize_ stays null and the box still
    // opens, empty.
    if (!holder || picture.empty()) return;
    prize_ = platform::Sprite::create(picture);
    if (!prize_) return;  // the texture cache has logged the picture
    const platform::Size size = holder->getContentSize();
    prize_->setPosition(size.width * 0.5f, size.height * 0.5f);
    holder->addChild(prize_);
    // The first swing goes from upright to -10 degrees; after that each goes the full 20 between
    // -10 and 10.
    prize_->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::RotateTo::create(kRockSeconds, -kRockDegrees),
                                    platform::RotateTo::create(kRockSeconds, kRockDegrees)})));
}

bool HeZiMediator::onTouchBegan(platform::Touch*, platform::Event*) {
    if (boxState_ == BOX_CLOSED) {
        // Set before the animation starts, so a second tap finds neither closed nor open and
        // cannot start another chain.
        boxState_ = BOX_OPENING;
        onAction();
    } else if (boxState_ == BOX_OPENED) {
        onEnd();
    }
    return true;
}

// --- the opening ----------------------------------------------------------------------------------

void HeZiMediator::onAction() {
    GameSoundManager::getInstance()->playEffect(kOpenSound);
    setShown("guang_show", false);
    setShown("hezi_tip", false);
    if (Node* flash = node("gang2_hezi")) {
        flash->setVisible(true);
        flash->setScale(0);
        flash->runAction(platform::ScaleTo::create(kFlashSeconds, 1));
    }
    // Timed on the box itself, so that a scene file without the flash still opens.
    runAction(platform::Sequence::create({platform::DelayTime::create(kFlashSeconds),
                                          platform::CallFunc::create([this] { onGaiZiAction(); })}));
}

void HeZiMediator::onGaiZiAction() {
    // Both lid pictures sit under the closed box, so it must stay visible until onEffectAction
    // swaps it for the open one.
    if (Node* closed = node("guanbi")) {
        if (Node* shut = closed->getChildByName("libao2_hezi1")) shut->setVisible(false);
        if (Node* lifting = closed->getChildByName("libao2_hezi2")) lifting->setVisible(true);
    }
    runAction(platform::Sequence::create({platform::DelayTime::create(kLidSeconds),
                                          platform::CallFunc::create([this] { onEffectAction(); })}));
}

void HeZiMediator::onEffectAction() {
    setShown("guanbi", false);
    setShown("gang2_hezi", false);
    setShown("dakai", true);
    setShown("hezi_all", !isNewPiece_);
    GameSoundManager::getInstance()->playEffect(kPrizeSound);
    // Only from here can a tap end the box, once the prize is in sight.
    boxState_ = BOX_OPENED;
    scheduleOnce(kEndKey, kStreetSeconds, [this](float) { onEnd(); });
}

void HeZiMediator::onEnd() {
    if (isEnded_) return;
    isEnded_ = true;
    // After a tap the timer is still pending; after the timer itself this changes nothing.
    unschedule(kEndKey);
    // Removing the panel may drop its last reference while this method is still running.
    platform::RefPtr<HeZiMediator> self(this);  // alive until this call returns
    GameUiLayer::getInstance()->removeSUI(this);
    GameMain::getInstance()->onStreet();
}

}  // namespace game
