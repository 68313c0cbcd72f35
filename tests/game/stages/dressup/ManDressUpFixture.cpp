/*
 * Drives the real game on the groom stage for the test classes built on it. The stage and the room
 * are looked up from the core layer on each call, so a rebuilt stage is found without keeping
 * pointers. Taps go through the harness at the node's place on screen and then let game time pass,
 * since panels slide and must come to rest before the next step. enterStage() has to run first,
 * because the category and slot helpers dereference the stage unchecked.
 */
#include "game/stages/dressup/ManDressUpFixture.h"

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/ListScroll.h"

namespace gametest {

using platform::Node;
using platform::Vec2;

namespace {
testsupport::GameHarness::Options sized(int width, int height) {
    testsupport::GameHarness::Options options;
    options.width = width;
    options.height = height;
    return options;
}
}  // namespace

// The size is handed to the harness and also kept, because isOffScreen() and the tests compare
// positions with it.
ManDressUpFixture::ManDressUpFixture(int width, int height)
    : GameFixture(Start::TitleScreen, sized(width, height)), width_(width), height_(height) {}

void ManDressUpFixture::enterStage() {
    ASSERT_TRUE(game.enterStage(game::SCENE_MANDRESSUP));
    ASSERT_NE(stage(), nullptr);
    game.advance(2.0);  // the last button slides in for 1.8 s
}

game::ManDressUpMediator* ManDressUpFixture::stage() const {
    return dynamic_cast<game::ManDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
}

// Null when the current UI node is not the groom stage, as stage() is null then.
game::JiaJuMediator* ManDressUpFixture::room() const { return stage() ? stage()->getRoom() : nullptr; }

void ManDressUpFixture::tapNode(const Node& node, double seconds) {
    const Vec2 at = game.screenCentre(node);
    game.tap(at.x, at.y);
    game.advance(seconds);
}

void ManDressUpFixture::pressCategory(int tag) {
    Node* root = stage()->getButtonPanel()->getReaderUINode();
    for (Node* child : root->getChildren()) {
        // The normal and the pressed look of a button share one tag, so the name is needed to pick
        // the one to tap.
        if (child->getName() == "dressbutton" && child->getTag() == tag) {
            tapNode(*child, 0.6);
            return;
        }
    }
    // This ends only the helper. The calling test goes on with no page opened.
    FAIL() << "no category button " << tag;
}

// An icon of another class would come out as null instead of being left out, so positions here
// match the indexes scrollTo() takes. A missing panel or list gives no icons.
std::vector<game::DressIconMediator*> ManDressUpFixture::icons(const game::DressListMediator* panel) {
    std::vector<game::DressIconMediator*> found;
    if (!panel || !panel->getList()) return found;
    for (const auto& icon : panel->getList()->getIcons()) {
        found.push_back(dynamic_cast<game::DressIconMediator*>(icon.get()));
    }
    return found;
}

void ManDressUpFixture::scrollTo(const game::DressListMediator* panel, int index) {
    gametest::centreIcon(*panel->getList(), index);
    // One frame runs so the list can catch up with its new position before icons are looked at or
    // tapped.
    game.frames(1);
}

std::string ManDressUpFixture::slotPicture(const std::string& slot) const {
    Node* girl = stage()->getGirl();
    Node* node = girl ? girl->getChildByName(slot) : nullptr;
    if (!node || node->getChildren().empty()) return "";
    return node->getChildren().front()->getPictureName();
}

// Two opposite corners are converted, and min and abs put them in order for a mirrored node. For a
// node turned at a slant this would not be its full bounding box.
platform::Rect ManDressUpFixture::worldBox(const Node& node) {
    const platform::Size size = node.getContentSize();
    const Vec2 a = node.convertToWorldSpace(Vec2());
    const Vec2 b = node.convertToWorldSpace(Vec2(size.width, size.height));
    return platform::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Touching the border counts as outside: in a window 768 wide, a box starting exactly at x = 768
// is off screen.
bool ManDressUpFixture::isOffScreen(const Node& node) const {
    const platform::Rect box = worldBox(node);
    return box.getMaxX() <= 0 || box.getMinX() >= static_cast<float>(width_) || box.getMaxY() <= 0 ||
           box.getMinY() >= static_cast<float>(height_);
}

}  // namespace gametest
