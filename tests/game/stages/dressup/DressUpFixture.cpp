/*
 * Plays the dress-up stage through simulated touches and reads the outcome back from the live
 * scene. enterDressUp comes first, because most helpers use the stage without checking for it. The
 * stage is looked up again on every call, so tests may leave it and come back. A category button
 * opens a page, whose icons are then found by type and number and scrolled into view before being
 * touched. Screen centres are window pixels counted from the top, while the drag helpers take
 * world points counted from the bottom.
 */
#include "game/stages/dressup/DressUpFixture.h"

#include <algorithm>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameOther.h"
#include "game/stages/dressup/DressUpButtonMediator.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/ListScroll.h"

namespace gametest {

using platform::Node;
using platform::Vec2;

void DressUpFixture::enterDressUp() {
    ASSERT_TRUE(game.enterStage(game::SCENE_DRESSUP));
    ASSERT_NE(stage(), nullptr);
    game.advance(2.0);  // the buttons' slide-in
}

game::DressUpMediator* DressUpFixture::stage() const {
    // The cast gives null while another stage is showing, which tests use to see that the bride's
    // stage has been left.
    return dynamic_cast<game::DressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
}

Node* DressUpFixture::slot(const std::string& name) const {
    Node* girl = stage() ? stage()->getGirl() : nullptr;
    return girl ? girl->getChildByName(name) : nullptr;
}

std::string DressUpFixture::slotPicture(const std::string& name) const {
    Node* node = slot(name);
    if (!node || node->getChildren().empty()) return "";
    return node->getChildren().front()->getPictureName();
}

Vec2 DressUpFixture::slotCentre(const std::string& name) const {
    Node* node = slot(name);
    // The slot's position is relative to its parent, so the parent does the conversion. A missing
    // slot gives the origin.
    return node ? node->getParent()->convertToWorldSpace(node->getPosition()) : Vec2();
}

float DressUpFixture::sceneScale() const { return stage()->getReaderUINode()->getScaleX(); }

Node* DressUpFixture::button(const std::string& name, int tag) const {
    Node* root = stage()->getButtonPanel()->getReaderUINode();
    for (Node* child : root->getChildren()) {
        // Category buttons share one name, so the tag is needed to tell them apart.
        if (child->getName() == name && child->getTag() == tag) return child;
    }
    return nullptr;
}

void DressUpFixture::pressButton(int tag) {
    Node* pressed = button("dressbutton", tag);
    ASSERT_NE(pressed, nullptr);
    const Vec2 at = game.screenCentre(*pressed);
    game.tap(at.x, at.y);
    game.advance(0.7);
}

std::vector<game::DressIconMediator*> DressUpFixture::icons() const {
    std::vector<game::DressIconMediator*> found;
    game::ListMediator* list = stage()->getList()->getList();
    if (!list) return found;
    for (const auto& icon : list->getIcons())
        found.push_back(dynamic_cast<game::DressIconMediator*>(icon.get()));
    return found;
}

game::DressIconMediator* DressUpFixture::icon(game::DRESSTYPE type, int num) const {
    for (game::DressIconMediator* found : icons()) {
        if (found && found->getDressType() == type && found->getNum() == num) return found;
    }
    return nullptr;
}

void DressUpFixture::scrollTo(const game::DressIconMediator* wanted) {
    game::ListMediator* list = stage()->getList()->getList();
    const std::vector<game::DressIconMediator*> all = icons();
    const auto at = std::find(all.begin(), all.end(), wanted);
    ASSERT_NE(at, all.end());
    centreIcon(*list, static_cast<int>(at - all.begin()));
    game.frames(1);
}

void DressUpFixture::tapIcon(game::DressIconMediator* wanted) {
    ASSERT_NE(wanted, nullptr);
    scrollTo(wanted);
    // Read after the scroll, since scrolling moves the icon.
    const Vec2 at = game.screenCentre(*wanted);
    game.tap(at.x, at.y);
    game.advance(0.1);
}

void DressUpFixture::dragIconTo(game::DressIconMediator* wanted, const Vec2& world) {
    ASSERT_NE(wanted, nullptr);
    scrollTo(wanted);
    const Vec2 at = game.screenCentre(*wanted);
    // Flips y from window to world: a window y of 300 becomes 1024 - 300 = 724.
    const Vec2 start(at.x, kWindowHeight - at.y);
    down(start);
    game.frames(1);
    moveTo(Vec2(start.x - 30, start.y));
    game.frames(1);
    moveTo(Vec2(start.x - 80, start.y));  // far enough to the left: the icon comes out
    game.frames(1);
    moveTo(world);
    game.frames(1);
    up(world);
    game.frames(1);
}

bool DressUpFixture::heardEffect(const std::string& file) const {
    // The trailing space makes the whole file name match, and the search below accepts it only at
    // the start of a line.
    const std::string start = "audio effect " + file + " ";
    return std::any_of(game.audioLines().begin(), game.audioLines().end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

void DressUpFixture::swipe(const Vec2& from, const Vec2& to) {
    down(from);
    game.frames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Runs from 1/8 to exactly 1, so the last move lands on the end point. From x 100 to 20
        // the moves are 10 apart, starting at 90.
        const float t = static_cast<float>(i) / kSteps;
        moveTo(Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        game.frames(1);
    }
    up(to);
    game.frames(1);
}

}  // namespace gametest
