/*
 * Builds the groom's stage and switches it between two views by sliding its parts sideways. The
 * parts are added back to front, and the two view buttons share one corner, with one of them shown
 * at a time. Both view handlers end in decodeVisible, which turns a single flag into target
 * positions for the panels and the groom. Show mode stops after the figure, so the room and button
 * pointers stay null there.
 */
#include "game/stages/dressup/ManDressUpMediator.h"

#include "game/core/GameNodeActions.h"
#include "game/core/GameOther.h"
#include "game/core/GameReaderManager.h"
#include "game/stages/dressup/JiaJuMediator.h"
#include "game/stages/dressup/ManDressUpButtonMediator.h"
#include "game/stages/dressup/ManDressUpListMediator.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "platform/actions/MoveTo.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {

constexpr int kSwitchTag = 8501;  // a view switch's move, so that the next switch replaces it

// The groom's outfit, drawn in this order.
constexpr DRESSTYPE kOutfit[] = {DT_MAN_COAT,    DT_MAN_PANTS, DT_MAN_SHOES,
                                 DT_MAN_SHOUCHI, DT_MAN_TIE,   DT_MAN_WAITAO};

constexpr FigureStageMediator::DropSquare kDropSquares[] = {
    {DT_MAN_COAT, "coat", 300},       {DT_MAN_PANTS, "pants", 400}, {DT_MAN_SHOES, "shoes", 200},
    {DT_MAN_SHOUCHI, "shouchi", 500}, {DT_MAN_TIE, "tie", 200},     {DT_MAN_WAITAO, "waitao", 500},
};

}  // namespace

ManDressUpMediator* ManDressUpMediator::create() {
    return platform::createAutoreleased<ManDressUpMediator>();
}

std::span<const FigureStageMediator::DropSquare> ManDressUpMediator::dropSquares() const {
    return kDropSquares;
}

void ManDressUpMediator::onRun() {
    if (!getIsShow()) {
        room_ = JiaJuMediator::create();
        addChild(room_);  // first, so that it lies below the groom
    }
    setReaderUINode(GameReaderManager::getNodeReaderFile("man.csb", "bottom", GameReaderManager::SCALE_BIG));
    for (DRESSTYPE type : kOutfit) addDressUpDress(type);
    if (getIsShow()) return;
    addWardrobe(ManDressUpListMediator::create(), ManDressUpButtonMediator::create());
    addViewButtons();
    // Read before the first switch starts a move: both views compute the groom's target from this
    // point, and a later reading could catch him halfway.
    if (Node* girl = getGirl()) homePosition_ = girl->getPosition();
    // Opens through the same path as a press on the groom button. The handler ignores its sender,
    // so null will do.
    onMan(nullptr);
}

void ManDressUpMediator::addViewButtons() {
    roomButton_ = addViewButton(kRoomButton, &ManDressUpMediator::onJiaJu);
    groomButton_ = addViewButton(kGroomButton, &ManDressUpMediator::onMan);
    platform::Menu* menu = platform::Menu::create({roomButton_, groomButton_});
    // A menu at the origin adds no offset, so the buttons keep the corner position computed for
    // them.
    menu->setPosition(0, 0);
    addChild(menu);
}

platform::MenuItemImage* ManDressUpMediator::addViewButton(
    const char* picture, void (ManDressUpMediator::*onPress)(platform::Ref*)) {
    platform::MenuItemImage* button = platform::MenuItemImage::create(
        picture, picture, picture, [this, onPress](platform::Ref* sender) { (this->*onPress)(sender); });
    const float s = GameOther::getWindowSmallScale();
    // With a scale of 0.8 and a window 1000 wide, the centre lies at (960, 40).
    button->setPosition(GameOther::getWindowSize().width - kCornerInset * s, kCornerInset * s);
    GameNodeActions::pulse(button, s);
    return button;
}

// --- the two views --------------------------------------------------------------------------------

void ManDressUpMediator::onMan(platform::Ref*) {
    if (groomButton_) groomButton_->setVisible(false);
    if (roomButton_) roomButton_->setVisible(true);
    if (room_) room_->decodeVisible(false);
    decodeVisible(true);
}

void ManDressUpMediator::onJiaJu(platform::Ref*) {
    if (groomButton_) groomButton_->setVisible(true);
    if (roomButton_) roomButton_->setVisible(false);
    if (room_) room_->decodeVisible(true);
    decodeVisible(false);
}

void ManDressUpMediator::decodeVisible(bool showGroom) {
    // Each panel leaves by its own width at its own scale, so hidden means off screen on any window.
    if (CategoryButtonMediator* buttons = getButtonPanel()) {
        // The column leaves to the left and the list to the right, hence the opposite signs: a
        // hide distance of 200 gives x = -200 here and +200 for the list.
        moveTo(buttons, Vec2(showGroom ? 0 : -buttons->getHideDistance(), 0));
    }
    if (DressListMediator* list = getListPanel()) {
        moveTo(list, Vec2(showGroom ? 0 : list->getHideDistance(), 0));
    }
    if (Node* girl = getGirl()) {
        // Away is the home position mirrored at x = 0: a groom at x = 300 goes to -300, at the
        // same height.
        moveTo(girl, showGroom ? homePosition_ : Vec2(-homePosition_.x, homePosition_.y));
    }
}

void ManDressUpMediator::moveTo(Node* node, const Vec2& to) {
    // Without this, two quick presses would leave two moves pulling the node to different places.
    // The new move starts from wherever the old one had got to.
    node->stopActionByTag(kSwitchTag);
    platform::Action* move = platform::MoveTo::create(kSwitchSeconds, to);
    move->setTag(kSwitchTag);
    node->runAction(move);
}

}  // namespace game
