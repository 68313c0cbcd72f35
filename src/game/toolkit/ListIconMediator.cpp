/*
 * Assembles a list icon from child sprites and changes its look through the tags they carry.
 * addFileName() comes first: the main picture gives the icon its size, the other pictures are
 * placed from that size, and the look methods find the main picture by kMainTag. onClickVisi() and
 * onClickAlpha() are both undone by onNoClick(), while the tick has its own pair of methods and is
 * independent of them.
 */
#include "game/toolkit/ListIconMediator.h"

#include "game/core/GameData.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Vec2;

namespace {
constexpr int kDecorationZ = 1;
constexpr int kBackZ = 2;
constexpr int kMainZ = 3;
constexpr int kBadgeZ = 4;
constexpr int kTickZ = 100;
constexpr uint8_t kDimmedOpacity = 100;
constexpr uint8_t kGhostOpacity = 70;  // the worn item's faint likeness on its empty shelf
const Vec2 kCentred(0.5f, 0.5f);
}  // namespace

ListIconMediator* ListIconMediator::create() { return platform::createAutoreleased<ListIconMediator>(); }

void ListIconMediator::onEnter() { enterWithoutTouches(); }

void ListIconMediator::onExit() { GameMediator::onExit(); }

void ListIconMediator::onClick() {}

void ListIconMediator::decodeClickEffect() {}

Node* ListIconMediator::addPicture(const std::string& file, int z, const Vec2& anchor, const Vec2& at) {
    platform::Sprite* picture = platform::Sprite::create(file);
    if (!picture) return nullptr;  // the texture cache has logged the file
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    addChild(picture, z);
    return picture;
}

// Without a picture the icon keeps the size it had, and only its anchor changes. Otherwise a
// picture of 100 by 80 is put at (50, 40), which centres it because its own anchor is the middle.
void ListIconMediator::takeSizeOf(Node* picture) {
    setAnchorPoint(kCentred);
    if (!picture) return;
    setContentSize(picture->getContentSize());
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void ListIconMediator::addFileName(const std::string& fileName, const std::string& badgeName,
                                   const std::string& backName, const std::string& topName,
                                   const std::string& bottomName) {
    setFileName(fileName);
    Node* main = fileName.empty() ? nullptr : addPicture(fileName, kMainZ, kCentred, Vec2());
    if (main) main->setTag(kMainTag);
    // Must come before width and height are read, or the decorations would be placed from the old
    // size.
    takeSizeOf(main);
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    const Vec2 centre(width / 2, height / 2);
    if (!backName.empty()) addPicture(backName, kBackZ, kCentred, centre);
    if (badgeName == kBadgeFile) addRewardBadge();
    if (!topName.empty()) addPicture(topName, kDecorationZ, Vec2(0.5f, 1), Vec2(width / 2, height));
    // Anchored at 0.3 of its height on the icon's lower edge: a decoration 100 high reaches from
    // 30 below the edge to 70 above it.
    if (!bottomName.empty()) addPicture(bottomName, kDecorationZ, Vec2(0.5f, 0.3f), Vec2(width / 2, 0));
}

Node* ListIconMediator::addRewardBadge() {
    Node* main = mainPicture();
    const Vec2 at =
        main ? main->getPosition() : Vec2(getContentSize().width / 2, getContentSize().height / 2);
    Node* badge = addPicture(kBadgeFile, kBackZ, kCentred, at);
    if (!badge) return nullptr;
    // Raised above the main picture but kept below the tick.
    badge->setLocalZOrder(kBadgeZ);
    badge->setTag(kBadgeTag);
    // Each call adds a badge and an entry without looking for an earlier one, so a caller
    // refreshing an icon checks kBadgeTag first, as DressListMediator::addRewardBadges() does.
    GameData::getInstance()->rewardBadgeList.emplace_back(badge);
    return badge;
}

void ListIconMediator::addFadeFileNmae(const std::string& fileName, const std::string& overlayName) {
    // This picture gets no kMainTag, so the hiding and dimming looks do not touch it.
    Node* picture = addPicture(fileName, 0, kCentred, Vec2());
    takeSizeOf(picture);
    if (overlayName.empty()) return;
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    addPicture(overlayName, 1, kCentred, centre);
}

Node* ListIconMediator::mainPicture() const { return getChildByTag(kMainTag); }

void ListIconMediator::onClickVisi() {
    Node* main = mainPicture();
    if (!main) return;
    main->setVisible(false);
    // The shelf keeps a faint likeness of what was taken from it, rather than a hole.
    if (getChildByTag(kGhostTag) || main->getPictureName().empty()) return;
    // Takes the main picture's anchor and position, so the likeness lies exactly where the hidden
    // picture was. The check above keeps repeated calls from stacking several.
    if (Node* ghost =
            addPicture(main->getPictureName(), kBackZ, main->getAnchorPoint(), main->getPosition())) {
        ghost->setTag(kGhostTag);
        ghost->setOpacity(kGhostOpacity);
    }
}

void ListIconMediator::onClickAlpha() {
    if (Node* main = mainPicture()) main->setOpacity(kDimmedOpacity);
}

// Likenesses are removed before the main picture is looked up, so they go even when there is none.
void ListIconMediator::onNoClick() {
    while (getChildByTag(kGhostTag)) removeChildByTag(kGhostTag);
    Node* main = mainPicture();
    if (!main) return;
    main->setVisible(true);
    main->setOpacity(255);
}

void ListIconMediator::onAddClickIcon() {
    // Clearing first keeps a single tick however often the look is refreshed.
    onNoClickIcon();
    Node* tick = addPicture(kTickFile, kTickZ, Vec2(1, 0), Vec2(getContentSize().width, 0));
    if (tick) tick->setTag(kTickTag);
}

void ListIconMediator::addLockIcon() {
    // Carries no tag, so onNoClickIcon() leaves the padlock in place when it removes the tick.
    addPicture(kLockFile, kTickZ, Vec2(1, 0), Vec2(getContentSize().width, 0));
}

void ListIconMediator::onNoClickIcon() {
    while (getChildByTag(kTickTag)) removeChildByTag(kTickTag);
}

}  // namespace game
