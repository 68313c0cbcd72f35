/*
 * Shows one long street node inside a scrolling table view, with a sky behind it placed at a third
 * of the scroll offset. Entering loads both scenes, detaches the street so that the table's single
 * cell can adopt it, then restores the offset kept in GameData. A timer moves the table's
 * container left until the first touch ends that for good. Touches are not swallowed, so the table
 * can scroll while this mediator remembers the mushroom pressed and opens its stage on release if
 * the finger hardly moved sideways. Leaving unhooks the table from this object before letting it
 * go.
 */
#include "game/screens/StreetMediator.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/GameBgLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameRandom.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameSoundManager.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/NoOpenMediator.h"
#include "game/screens/PhoneMediator.h"
#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/ui/TableViewCell.h"

namespace game {

using platform::Node;
using platform::Size;
using platform::TableView;
using platform::TableViewCell;
using platform::Vec2;

namespace {
constexpr const char* kUpdateKey = "StreetMediator.update";
constexpr const char* kMushroom = "mogu_jiejing";
constexpr float kCloudSeconds = 30;
constexpr float kMushroomTurnSeconds = 1;
constexpr float kLanternSeconds = 2;
constexpr float kLanternSwing = 20;  // degrees either side
constexpr float kBalloonRise = 100;
constexpr float kBlinkOnSeconds = 2;
constexpr int kBridesmaidShop = 4;

// Every direct child of `parent` named `name`.
std::vector<Node*> childrenNamed(Node* parent, const char* name) {
    std::vector<Node*> found;
    if (!parent) return found;
    for (Node* child : parent->getChildren()) {
        if (child->getName() == name) found.push_back(child);
    }
    return found;
}

// The parent's own position is left alone: for the sky, decodeBgMove overwrites it.
void shiftChildrenLeft(Node* parent, float distance) {
    for (Node* child : parent->getChildren()) child->setPositionX(child->getPositionX() - distance);
}

// Dark for `before`, lit for 2 s, dark for `after`, forever.
void blinkForever(Node* light, float before, float after) {
    GameNodeActions::blinkForever(light, before, kBlinkOnSeconds, after);
}

// Turns to `first`, then to `second` degrees, `seconds` each, forever.
void turnForever(Node* node, float first, float second, float seconds) {
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::RotateTo::create(seconds, first), platform::RotateTo::create(seconds, second)})));
}
}  // namespace

StreetMediator* StreetMediator::create() { return platform::createAutoreleased<StreetMediator>(); }

void StreetMediator::onEnter() {
    schedule(kUpdateKey, kUpdateSeconds, [this](float dt) { update(dt); });
    run();
    setSwallowTouches(false);  // the table view scrolls under the same touches
    GameMediator::onEnter();
}

void StreetMediator::onExit() {
    unschedule(kUpdateKey);
    if (tableView_) {
        // The view keeps plain pointers to its source and delegate.
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
        tableView_.reset();
    }
    streetNode_.reset();
    GameMediator::onExit();
}

// --- building ------------------------------------------------------------------------------------

void StreetMediator::run() {
    buildSky();
    buildStreet();
    buildTableView();
    addChild(PhoneMediator::create());
    // The offset is set last, after buildTableView has filled the view, so there is content to
    // scroll.
    if (tableView_) tableView_->setContentOffset(GameData::getInstance()->getStreetVec2());
}

void StreetMediator::buildSky() {
    Node* sky =
        GameReaderManager::getNodeReaderFile("jiejingbg.csb", "bottom_left", GameReaderManager::SCALE_HEIGHT);
    setReaderUIBgNode(sky);
    if (!sky) return;
    shiftChildrenLeft(sky, kSkyShift);
    float skyWidth = 0;
    for (Node* child : sky->getChildren()) skyWidth += child->getBoundingBox().size.width;
    if (Node* clouds = sky->getChildByName("yun_jiejing")) {
        const Vec2 p = clouds->getPosition();
        GameNodeActions::swingForever(clouds, p, Vec2(p.x + skyWidth, p.y), kCloudSeconds);
    }
}

void StreetMediator::buildStreet() {
    Node* street =
        GameReaderManager::getNodeReaderFile("jiejing.csb", "bottom_left", GameReaderManager::SCALE_HEIGHT);
    if (!street) return;
    setReaderUINode(street);
    // The reference is taken before the node leaves its parent, which could otherwise free it. The
    // missing parent later tells tableCellAtIndex that the decorations haven't started.
    streetNode_ = street;
    street->removeFromParentAndCleanup(false);
    shiftChildrenLeft(street, kStreetShift);
    float width = 0;
    for (Node* segment : childrenNamed(street, "street")) width += segment->getBoundingBox().size.width;
    // The segments lose 300 units at each end, and the scale turns the rest into window pixels:
    // 5000 units at scale 0.5 give (5000 - 600) x 0.5 = 2200.
    streetWidth_ = (width - 2 * kStreetShift) * street->getScale();
}

void StreetMediator::buildTableView() {
    // Configured before it has a source, so the street's one cell is made only once.
    TableView* view = TableView::create(nullptr, GameOther::getWindowSize());
    if (!view) return;
    // Stored before the source is set, because numberOfCellsInTableView reads it through
    // decodeBgMove.
    tableView_ = view;
    view->setDirection(TableView::Direction::Horizontal);
    view->setPosition(0, 0);
    view->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    view->setDataSource(this);
    view->setDelegate(this);
    GameBgLayer::getInstance()->addChild(view);
    view->reloadData();
}

// --- the table view ------------------------------------------------------------------------------

int StreetMediator::numberOfCellsInTableView(TableView*) {
    // Within this class only this query and the drift move the sky, and the drift stops at the
    // first touch, so scrolling by hand relies on this call.
    decodeBgMove();
    return 1;
}

Size StreetMediator::tableCellSizeForIndex(TableView*, int) {
    return Size(streetWidth_, GameOther::getWindowSize().height);
}

TableViewCell* StreetMediator::tableCellAtIndex(TableView* view, int index) {
    // A node has one parent, so the street can fill one cell only; a cell already on show is
    // handed back instead of losing the street to a new one.
    if (TableViewCell* shown = view ? view->cellAtIndex(index) : nullptr) return shown;
    TableViewCell* cell = TableViewCell::create();
    cell->setContentSize(tableCellSizeForIndex(view, index));
    if (!streetNode_) return cell;
    // Moved from an older cell the street keeps its running decorations.
    const bool first = streetNode_->getParent() == nullptr;
    streetNode_->removeFromParentAndCleanup(false);
    if (first) {
        decodeMoGu();
        decodeTwoLight();
        decodeThreeLight();
        decodeRotationLight();
        decodeQiQiu();
    }
    cell->addChild(streetNode_.get());
    return cell;
}

// Left empty: presses are handled by the mediator's own touch methods below, not through the
// view's notices.
void StreetMediator::tableCellTouched(TableView*, TableViewCell*) {}
void StreetMediator::scrollViewDidScroll(platform::ScrollView*) {}
void StreetMediator::scrollViewDidZoom(platform::ScrollView*) {}
void StreetMediator::scrollOnTouchBegin(TableView*, TableViewCell*, platform::Touch*) {}
void StreetMediator::scrollOnTouchMoved(TableView*, TableViewCell*, platform::Touch*) {}
void StreetMediator::scrollOnTouchEnd(TableView*, TableViewCell*, platform::Touch*) {}

void StreetMediator::decodeBgMove() {
    Node* sky = getReaderUIBgNode();
    if (!tableView_ || !sky) return;
    // A container at -900 puts the sky at -300, which makes it look farther away.
    sky->setPositionX(tableView_->getContainer()->getPositionX() / 3);
}

// --- drift ---------------------------------------------------------------------------------------

void StreetMediator::update(float) {
    if (getIsAutoStreet() || !tableView_) return;
    Node* container = tableView_->getContainer();
    const Vec2 at = container->getPosition();
    const float step = kDriftStep * streetScale();
    // Tests the position after the step, so the window stays filled: with window 640, street 2200
    // and step 5, the street still moves from -1555 to -1560, then stops.
    if (GameOther::getWindowSize().width - (at.x - step) > streetWidth_) return;  // the end shows
    // The move lasts exactly one update, so the steps join into an even glide.
    container->runAction(platform::MoveTo::create(kUpdateSeconds, Vec2(at.x - step, at.y)));
    decodeBgMove();
}

// --- touches -------------------------------------------------------------------------------------

bool StreetMediator::onTouchBegan(platform::Touch* touch, platform::Event*) {
    // Only the first touch stops the container's actions; later ones leave alone whatever
    // scrolling the view itself has running.
    if (!getIsAutoStreet() && tableView_)
        tableView_->getContainer()->stopAllActions();  // no drift under the finger
    setIsAutoStreet(true);
    beginPoint_ = touch->getLocation();
    for (Node* mushroom : childrenNamed(streetNode_.get(), kMushroom)) {
        if (GameOther::getIsClickNode(mushroom, beginPoint_)) {
            setClickTargetNode(mushroom);
            return true;
        }
    }
    // Clears the target of an earlier press so that decodeEnd can't open its shop.
    setClickTargetNode(nullptr);
    return false;
}

void StreetMediator::onTouchMoved(platform::Touch*, platform::Event*) {
    // Depends only on the street's length: the street node itself never moves.
    const float x = streetNode_ ? streetNode_->getPositionX() : 0;
    const float window = GameOther::getWindowSize().width;
    GameBgLayer::getInstance()->setIsShan(streetWidth_ - 5 * window <= -x);
}

void StreetMediator::onTouchEnded(platform::Touch* touch, platform::Event*) { decodeEnd(touch); }

void StreetMediator::onTouchCancelled(platform::Touch* touch, platform::Event*) { decodeEnd(touch); }

void StreetMediator::decodeEnd(platform::Touch* touch) {
    // Saved before the swipe test, so a swipe that opens nothing is remembered too.
    if (tableView_) GameData::getInstance()->setStreetVec2(tableView_->getContainer()->getPosition());
    // Measured in design units, so the limit scales with the window: 60 pixels at scale 0.5 are
    // 120 units, a swipe. The fraction is cut off below, so 100.9 counts as 100 and is still a
    // press.
    const float sideways = (touch->getLocation().x - beginPoint_.x) / streetScale();
    if (std::abs(static_cast<int>(sideways)) > kSwipeDistance) return;
    Node* target = getClickTargetNode();
    if (!target || target->getName() != kMushroom) return;
    GameSoundManager::getInstance()->playEffect("mogu.mp3");
    openShop(target->getTag());
}

void StreetMediator::openShop(int tag) {
    // The shops by mushroom tag, 1 to 6.
    using Opening = void (*)(GameMain*);
    // Ordered by tag, with tag 5 at index 4; a new shop needs a row here, and the range check
    // follows the array's size. Lambdas that capture nothing convert to plain function pointers.
    static constexpr Opening kShops[] = {
        [](GameMain* main) { main->onHairMask1(); },  [](GameMain* main) { main->onMask(); },
        [](GameMain* main) { main->onDressUp(); },    [](GameMain* main) { main->onFriendDressup(); },
        [](GameMain* main) { main->onManDressUp(); }, [](GameMain* main) { main->onShow(); }};
    if (tag < 1 || tag > static_cast<int>(std::size(kShops))) return;
    if (tag == kBridesmaidShop && GameData::getInstance()->getTaskNum() == 0) {
        GameUiLayer::getInstance()->addSUI(NoOpenMediator::create());
        return;
    }
    kShops[tag - 1](GameMain::getInstance());
}

// --- decorations ---------------------------------------------------------------------------------

float StreetMediator::streetScale() const {
    // decodeEnd divides by this, so a missing street or a scale of zero or less yields 1.
    const float scale = streetNode_ ? streetNode_->getScale() : 1;
    return scale > 0 ? scale : 1;
}

Node* StreetMediator::streetChild(const char* name) const {
    return GameReaderManager::getNodeFromParent(streetNode_.get(), name);
}

void StreetMediator::decodeMoGu() {
    for (Node* mushroom : childrenNamed(streetNode_.get(), kMushroom)) {
        // Aims at 180 and then 360 degrees, 1 s each, which makes one round every 2 s.
        turnForever(mushroom, 180, 360, kMushroomTurnSeconds);
    }
}

void StreetMediator::decodeRotationLight() {
    Node* lantern = streetChild("street_rotation_light");
    if (!lantern) return;
    // The swing is centred on the angle set in the scene: 10 degrees gives 30 and -10.
    const float r = lantern->getRotation();
    turnForever(lantern, r + kLanternSwing, r - kLanternSwing, kLanternSeconds);
}

void StreetMediator::decodeQiQiu() {
    for (Node* balloon : childrenNamed(streetNode_.get(), "qiqiu")) {
        const Vec2 p = balloon->getPosition();
        // Draws of 0 to 29 give 1.0 to 3.9 s, so the balloons bob out of step. The cast comes
        // before the division, which would otherwise drop the tenths.
        const float seconds = static_cast<float>(GameRandom::mod(30) + 10) / 10;
        GameNodeActions::swingForever(balloon, p, Vec2(p.x, p.y + kBalloonRise), seconds);
    }
}

void StreetMediator::decodeTwoLight() {
    // The pair blinks alternately.
    blinkForever(streetChild("street_two_light_1"), 0, 2);
    // Each light's times add up to 4 s, so the pair keeps alternating.
    blinkForever(streetChild("street_two_light_2"), 2, 0);
}

// Dark and lit times add up to 6 s for each light; unequal sums would let them drift out of turn.
void StreetMediator::decodeThreeLight() {
    // The three light in turn, 2 s each.
    blinkForever(streetChild("street_three_light_1"), 0, 4);
    blinkForever(streetChild("street_three_light_2"), 2, 2);
    blinkForever(streetChild("street_three_light_3"), 4, 0);
}

}  // namespace game
