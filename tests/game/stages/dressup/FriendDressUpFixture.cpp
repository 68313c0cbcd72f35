/*
 * Drives the bridesmaid's stage for the tests and reads back what it shows. The stage is looked up
 * afresh from the core layer on each call, so nothing here keeps a pointer across a stage change.
 * Wardrobe steps build on each other: a category button opens a page, and only then can an icon of
 * that page be found, scrolled to and tapped. Bubbles are reduced to strings so that a test can
 * compare a whole dialogue by value.
 */
#include "game/stages/dressup/FriendDressUpFixture.h"

#include <algorithm>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameUiLayer.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "game/stages/dressup/TaskFlagMediator.h"
#include "game/support/StageProbe.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "platform/scene/MenuItemImage.h"

namespace gametest {

using platform::Node;

void FriendDressUpFixture::enterStage(int task) {
    game::GameData::getInstance()->setTaskNum(task);
    ASSERT_TRUE(game.enterStage(game::SCENE_FRIENDDRESSUP));
    ASSERT_NE(stage(), nullptr);
    game.advance(2.0);  // the last button slides in for 1.8 s
}

game::FriendDressUpMediator* FriendDressUpFixture::stage() const {
    // Null while another stage is current, because the cast fails; enterStage() asserts on that
    // and wear() checks for it.
    return dynamic_cast<game::FriendDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
}

void FriendDressUpFixture::wear(std::initializer_list<std::pair<game::DRESSTYPE, int>> items) {
    // The number is stored before the redraw of its category. Without the stage only GameData
    // changes.
    for (const auto& [type, num] : items) {
        game::GameData::getInstance()->setItemNum(type, num);
        if (stage()) stage()->addDressUpDress(type);
    }
}

void FriendDressUpFixture::pressCategory(int tag) {
    const auto& buttons = stage()->getButtonPanel()->getReaderUINode()->getChildren();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [tag](const Node* child) {
        return child->getName() == game::CategoryButtonMediator::kButtonName && child->getTag() == tag;
    });
    // A failed ASSERT leaves this helper, not the test, so the tap below never dereferences end().
    ASSERT_NE(found, buttons.end()) << "no category button " << tag;
    tapNode(**found, 0.6);
}

void FriendDressUpFixture::pressShow() {
    ASSERT_NE(stage()->getShowButton(), nullptr);
    const platform::Vec2 at = game.screenCentre(*stage()->getShowButton());
    game.tap(at.x, at.y);
}

std::vector<game::DressIconMediator*> FriendDressUpFixture::pageIcons() const {
    return icons(stage()->getListPanel());
}

void FriendDressUpFixture::choose(game::DRESSTYPE type, int num) {
    const auto all = pageIcons();
    const auto found = std::find_if(all.begin(), all.end(), [&](const game::DressIconMediator* icon) {
        return icon->getDressType() == type && icon->getNum() == num;
    });
    ASSERT_NE(found, all.end()) << "no icon " << type << " " << num;
    // The 0-based place on the page: on page 3 the shoes follow ten bags, so shoes 3 are index 12.
    scrollTo(stage()->getListPanel(), static_cast<int>(found - all.begin()));
    tapNode(**found, 0.3);
}

std::string FriendDressUpFixture::lineOf(const Node* bubble) {
    if (!bubble || !bubble->isVisible()) return "hidden";
    std::string line;
    for (const Node* child : bubble->getChildren()) {
        const std::string& name = child->getName();
        // The length test comes first because size() - 4 would wrap around on a shorter name.
        const bool frame = name.size() > 4 && name.compare(name.size() - 4, 4, "huak") == 0;
        if (child->isVisible() && !frame) line += name;
    }
    return line;
}

std::string FriendDressUpFixture::brideLine() const {
    return stage()->getBride() ? lineOf(stage()->getBride()->getBubble()) : "no bride";
}

std::string FriendDressUpFixture::friendLine() const { return lineOf(stage()->getBubble()); }

game::TaskFlagMediator* FriendDressUpFixture::verdictPanel() const {
    return childOf<game::TaskFlagMediator>(game::GameUiLayer::getInstance());
}

game::HeZiMediator* FriendDressUpFixture::giftBox() const {
    return childOf<game::HeZiMediator>(game::GameUiLayer::getInstance());
}

}  // namespace gametest
