/*
 * Turns one finger's touch into a page scroll, a drag, a hop or a request for a rewarded video. A
 * press stores its node as the click target; a later move or the hold timer may make that node the
 * drop target too, after which moves go to the drag base class instead of scrolling the strip.
 * Lifting the finger snaps the strip and settles the press. While either target is set a new press
 * is refused, so a press must end by clearing the click target, if need be when a hop lands.
 */
#include "game/toolkit/ButtonMediator.h"

#include <cmath>
#include <cstdlib>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/core/GameOther.h"
#include "game/core/GameReset.h"
#include "game/core/GameSoundManager.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Touch;
using platform::Vec2;

ButtonMediator* ButtonMediator::makeupButtonInstance = nullptr;

namespace {
// A run that ends with the makeup panel on screen must not hand the next run a panel it never built.
const GameReset::Entry kPanelReset([] { ButtonMediator::makeupButtonInstance = nullptr; });
}  // namespace

namespace {
const char* const kHoldTimer = "ButtonMediator.hold";
const char* const kHopSound = "jump.mp3";
const char* const kPageTurnSound = "pageturn.mp3";
// Travel in design units (the panel scene file's own), whatever the window's size.
constexpr float kPickUpSideways = 49;  // most sideways travel of an upward pick-up swipe
constexpr float kPickUpRise = 50;      // an upward pick-up swipe rises more than this
constexpr int kFlipLeft = 109;         // past this into the next page, a leftward swipe flips
constexpr int kFlipRight = 653;        // short of this, a rightward swipe flips back
const platform::Color3B kCurrentDot{166, 166, 166};

int truncated(float value) { return static_cast<int>(value); }
}  // namespace

Node* ButtonMediator::getPageStrip() const {
    Node* root = getReaderUINode();
    return root ? root->getChildByName("page") : nullptr;
}

// Adds the page's own x, so items on different pages can be compared: x = 100 on a page standing
// at 768 gives 868.
float ButtonMediator::stripX(const Node* item) {
    const Node* page = item->getParent();
    return item->getPositionX() + (page ? page->getPositionX() : 0);
}

bool ButtonMediator::isTool(const Node* node) {
    const std::string& name = node->getName();
    return name != "bg" && name != "pingzi" && name != "noclick" && name != "yingzi";
}

Node* ButtonMediator::stripOf(Node* item) const {
    Node* page = item ? item->getParent() : nullptr;
    Node* strip = page ? page->getParent() : nullptr;
    Node* root = getReaderUINode();
    return strip && root ? root->getChildByName(strip->getName()) : nullptr;
}

void ButtonMediator::onEnter() {
    build();  // the pages are laid out from the scene file
    onInitPage();
    DropMediator::onEnter();
}

// --- touches

bool ButtonMediator::onTouchBegan(Touch* touch, platform::Event*) {
    // Refused before anything is saved: a second finger must not move the pick-up of the first.
    if (getClickTargetNode() || getDropTargetNode()) return false;
    // Kept by reference because the hold timer fires outside a touch event and still needs a touch
    // to start the drag with.
    savedTouch_ = touch;
    Vec2 location = touch->getLocation();
    beginPoint_ = previousPoint_ = currentPoint_ = location;
    if (Node* strip = getPageStrip()) {
        for (Node* page : strip->getChildren()) {
            const auto& items = page->getChildren();
            // Backwards through the children, so where two items of a page overlap the later one
            // takes the press.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                Node* item = *it;
                if (item->getName() == "noclick" || item->getName() == "yingzi") continue;
                if (GameOther::getIsClickNode(item, location)) return pressItem(item);
            }
        }
    }
    Node* background = getReaderUINode() ? getReaderUINode()->getChildByName("bg") : nullptr;
    if (background && GameOther::getIsClickNode(background, location)) {
        setClickTargetNode(background);
        return true;
    }
    return false;
}

bool ButtonMediator::pressItem(Node* item) {
    setClickTargetNode(item);
    if (GameOther::isRewardLock(item)) {
        // touchEnd takes a press on a locked tool as a request only while this is still false.
        moved_ = false;
        unschedule(kHoldTimer);  // never picked up, not even by an earlier press's timer
        return true;
    }
    if (item->getName() != "pingzi" && onVirtualAutoDrop()) {
        decodeTouch();
    } else {
        GameOther::changeGRAYNodeToWhite(item);
    }
    return true;
}

// Subtracting two converted points cancels the panel's position and leaves its scale: at scale
// 0.5, 30 window units make 60 here.
Vec2 ButtonMediator::designTravel(const Vec2& from, const Vec2& to) const {
    Node* root = getReaderUINode();
    if (!root) return to - from;
    return root->convertToNodeSpace(to) - root->convertToNodeSpace(from);
}

void ButtonMediator::onTouchMoved(Touch* touch, platform::Event*) {
    Vec2 location = touch->getLocation();
    Vec2 travel = designTravel(beginPoint_, location);
    // Both axes must have travelled a whole unit: (3, -2) counts as moved, (40, 0.6) does not, so
    // the hold timer can still pick up after a move along one axis.
    if (truncated(travel.x) != 0 && truncated(travel.y) != 0) moved_ = true;
    if (getDropTargetNode()) {
        onDropMove(touch);
        return;
    }
    Node* target = getClickTargetNode();
    if (!target) return;
    // Measured from the start of the press, not from the last move. Travel of (49.8, 51) picks up,
    // since 49.8 truncates to 49; (50, 80) scrolls. With getIsDropHeight() false, a move in any
    // direction is enough.
    bool upward =
        !getIsDropHeight() || (std::abs(truncated(travel.x)) <= kPickUpSideways && travel.y > kPickUpRise);
    if (upward && isTool(target) && !GameOther::isRewardLock(target) && onVirtualDrop()) {
        pickUp(target, touch);
        return;
    }
    Node* strip = getPageStrip();
    if (getPageMaxNum() == 1 || !strip) return;
    currentPoint_ = location;
    float scale = getReaderUINode()->getScale();
    strip->stopAllActions();  // the finger wins over a slide still under way
    // Stopping the slide also drops the callback that would clear this flag; left set, it would
    // make decodePage return early and the strip would stay between pages.
    isSliding_ = false;
    // The finger moves in window units, the strip in panel units: at scale 0.5, a finger moving 20
    // shifts the strip by 40.
    strip->setPositionX(strip->getPositionX() +
                        (currentPoint_.x - previousPoint_.x) / (scale != 0 ? scale : 1));
    previousPoint_ = location;
}

void ButtonMediator::onTouchEnded(Touch* touch, platform::Event*) { touchEnd(touch); }
void ButtonMediator::onTouchCancelled(Touch* touch, platform::Event*) { touchEnd(touch); }

void ButtonMediator::touchEnd(Touch* touch) {
    unschedule(kHoldTimer);  // the hold timer belongs to this press
    Node* target = getClickTargetNode();
    // An icon already flying back is no longer a drag and must not be counted or ended again.
    bool dragging = getDropTargetNode() && !isDropReturning();
    if (!dragging && !moved_ && target && GameOther::isRewardLock(target) && makeupButtonInstance) {
        ADManager::showRewardInterstial();
        setClickTargetNode(nullptr);
        onVirtualRewardLock(target);
        return;
    }
    if (dragging) {
        countDrop();
        onDropEnd(touch);
    }
    moved_ = true;
    if (!target) return;
    Vec2 location = touch->getLocation();
    decodePage(location.x > beginPoint_.x);
    Vec2 travel = designTravel(location, beginPoint_);
    bool tap = std::abs(truncated(travel.x)) < GameOther::kTapTravel &&
               std::abs(truncated(travel.y)) < GameOther::kTapTravel;
    if (tap) {
        if (!getDropTargetNode()) onVirtualEnd();
        if (target->getName() == "pingzi") {
            // The bottle stays the click target until the tool's hop lands; with no tool to hop,
            // no callback would release it, so that is done here.
            if (Node* tool = decodeClickToJump()) {
                onClickToJump(tool);
            } else {
                setClickTargetNode(nullptr);
            }
            return;
        }
        if (target->getName() != "bg") {
            onClickToJump(target);
            return;
        }
    }
    // Reached by scrolls, drags and background presses. The shadow returns after 0.3 s through an
    // action of its own, independent of the click target cleared below.
    if (Node* shadow = decodeYingZi(target, false)) {
        shadow->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kShadowDelaySeconds),
             platform::CallFuncN::create([this](Node* node) { onEndYingzi(node); })}));
    }
    setClickTargetNode(nullptr);
}

void ButtonMediator::countDrop() {
    GameData* data = GameData::getInstance();
    data->setMakeDressNum(data->getMakeDressNum() + 1);
}

void ButtonMediator::onDropCancel() {
    unschedule(kHoldTimer);
    if (getDropTargetNode() && !isDropReturning()) countDrop();  // as at a lifted finger
    Node* target = getClickTargetNode();
    DropMediator::onDropCancel();
    moved_ = true;
    if (!target || target == hoppingNode_) return;  // a hop frees the panel when it lands
    decodeYingZi(target, true);
    setClickTargetNode(nullptr);
}

// --- picking up

void ButtonMediator::decodeTouch() {
    moved_ = false;
    unschedule(kHoldTimer);
    schedule(kHoldTimer, kHoldSeconds, [this](float dt) { decodeTouchTimer(dt); });
}

void ButtonMediator::decodeTouchTimer(float) {
    unschedule(kHoldTimer);
    // Still; and not already picked up by a perfectly straight upward swipe in the meantime.
    if (moved_ || getDropTargetNode()) return;
    Node* target = getClickTargetNode();
    if (target && savedTouch_ && !GameOther::isRewardLock(target)) pickUp(target, savedTouch_.get());
}

// The click target stays set beside the drop target, for touchEnd. Later moves no longer reach the
// strip, so decodePage settles a half-scrolled one here.
void ButtonMediator::pickUp(Node* target, Touch* touch) {
    setDropTargetNode(target);
    decodeYingZi(target, false);
    onDropBegin(touch);
    decodePage(touch->getLocation().x > beginPoint_.x);
}

// --- shadows and hops

Node* ButtonMediator::decodeYingZi(Node* node, bool visible) {
    if (!node || node->getName() == "bg") return nullptr;
    Node* strip = stripOf(node);
    if (!strip) return nullptr;
    float x = stripX(node);
    Node* shadow = nullptr;
    // A shadow is tied to its tool by position alone: the strip x must be exactly equal, on
    // whichever page it lies. If several match, the last one found is used.
    for (Node* page : strip->getChildren()) {
        for (Node* item : page->getChildren()) {
            if (item != node && item->getName() == "yingzi" && stripX(item) == x) shadow = item;
        }
    }
    if (shadow) shadow->setVisible(visible);
    return shadow;
}

Node* ButtonMediator::decodeClickToJump() {
    Node* bottle = getClickTargetNode();
    Node* strip = stripOf(bottle);
    if (!strip) return nullptr;
    float bottleX = stripX(bottle);
    Node* nearest = nullptr;
    int nearestDistance = 0;
    for (Node* page : strip->getChildren()) {
        for (Node* item : page->getChildren()) {
            // The x compared here is the one within a page, so an item at the bottle's x on
            // another page is passed over too.
            if (item == bottle || item->getName() == "yingzi" ||
                item->getPositionX() == bottle->getPositionX())
                continue;
            // Distances are whole units and a tie keeps the item found first: 40.2 and 40.7 both
            // count as 40.
            int distance = std::abs(truncated(stripX(item) - bottleX));
            if (!nearest || distance < nearestDistance) {
                nearest = item;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// The node is remembered apart from the click target, which may be the tapped bottle. It lands
// where it stood, so its x still matches its shadow; the click target holds off new presses
// meanwhile.
void ButtonMediator::onClickToJump(Node* node) {
    hoppingNode_ = node;
    decodeYingZi(node, false);
    GameSoundManager::getInstance()->playEffect(kHopSound);
    node->runAction(
        platform::Sequence::create({platform::JumpTo::create(kHopSeconds, node->getPosition(), 10, 1),
                                    platform::CallFunc::create([this] { onClickToJumpCallBack(); })}));
}

void ButtonMediator::onClickToJumpCallBack() {
    decodeYingZi(hoppingNode_, true);
    hoppingNode_ = nullptr;
    setClickTargetNode(nullptr);
}

void ButtonMediator::onEndYingzi(Node* node) {
    if (node) node->setVisible(true);
}

// --- pages

void ButtonMediator::onInitPage() {
    Node* strip = getPageStrip();
    if (getPageMaxNum() == 1 || !strip) return;
    // The strip starts on the last page and runs to the first: with three pages, from (1 - 3) *
    // 768 = -1536 to 0.
    strip->setPositionX((1 - getPageMaxNum()) * kPageWidth);
    isSliding_ = true;
    strip->runAction(
        platform::Sequence::create({platform::MoveTo::create(kSlideInSeconds, Vec2(0, strip->getPositionY())),
                                    platform::CallFunc::create([this] { isSliding_ = false; })}));
    currentPageValue_ = 0;
    // Removing the old row makes decodePageFlag build a new one for the current page count instead
    // of recolouring the old.
    if (pageIndicator_) pageIndicator_->removeFromParent();
    pageIndicator_ = nullptr;
    decodePageFlag();
}

void ButtonMediator::decodePageFlag() {
    if (getPageMaxNum() == 1) return;
    if (!pageIndicator_) {
        pageIndicator_ = platform::Layer::create();
        addChild(pageIndicator_);
        float scale = GameOther::getWindowSmallScale();
        float x = 0;
        for (int i = 0; i < getPageMaxNum(); ++i) {
            platform::Sprite* dot = platform::Sprite::create("dotBlue.png");
            // An empty sprite replaces an image that fails to load, so dot i still belongs to page
            // i.
            if (!dot) dot = platform::Sprite::create();
            dot->setAnchorPoint(Vec2(0.5f, 0));
            dot->setPosition(x, dot->getContentSize().height);
            dot->setScale(scale);
            pageIndicator_->addChild(dot);
            x += dot->getContentSize().width * scale;
        }
        pageIndicator_->setContentSize(platform::Size(x, 0));
        pageIndicator_->setPosition((GameOther::getWindowSize().width - x) / 2, 0);
    }
    const auto& dots = pageIndicator_->getChildren();
    for (size_t i = 0; i < dots.size(); ++i) {
        bool current = static_cast<int>(i) == -currentPageValue_;
        dots[i]->setColor(current ? kCurrentDot : platform::Color3B::white());
    }
}

void ButtonMediator::decodePage(bool toRight) {
    Node* strip = getPageStrip();
    int pages = getPageMaxNum();
    // A tap or a pick-up keeps the entry slide, which ends on page 0; only a page drag stops it.
    if (pages == 1 || !strip || isSliding_) return;
    float x = strip->getPositionX();
    int value;
    if (x > 0) {
        value = 0;
    } else if (x < -kPageWidth * static_cast<float>(pages - 1)) {
        value = -(pages - 1);
    } else {
        // At x = -880, page is -1 and into is 112: a finger that went left passes 109 and gets -2,
        // one that went right stays short of 653 and gets -1.
        int whole = truncated(x);
        int into = (-whole) % static_cast<int>(kPageWidth);
        int page = whole / static_cast<int>(kPageWidth);
        value = into > (toRight ? kFlipRight : kFlipLeft) ? page - 1 : page;
    }
    strip->stopAllActions();
    strip->runAction(platform::MoveTo::create(
        kSnapSeconds, Vec2(kPageWidth * static_cast<float>(value), strip->getPositionY())));
    // The value is stored before the hook runs, so getCurrentPage() already gives the new page
    // there, while the strip is still moving.
    if (value != currentPageValue_) {
        currentPageValue_ = value;
        GameSoundManager::getInstance()->playEffect(kPageTurnSound);
        onVirtualPage();
    }
    decodePageFlag();
}

}  // namespace game
