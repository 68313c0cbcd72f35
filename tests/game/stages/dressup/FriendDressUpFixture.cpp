#include "game/stages/dressup/FriendDressUpFixture.h"

#include <algorithm>
#include <cmath>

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
#include "game/toolkit/DressListMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/scene/MenuItemImage.h"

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

FriendDressUpFixture::FriendDressUpFixture(int width, int height)
    : game(sized(width, height)), width_(width), height_(height) {}

void FriendDressUpFixture::SetUp() {
    ASSERT_TRUE(game.boot());
    game.advance(2.0);  // the title screen
}

void FriendDressUpFixture::enterStage(int task) {
    game::GameData::getInstance()->setTaskNum(task);
    game::GameMain::getInstance()->onFriendDressup();
    game.advance(1.1);
    ASSERT_NE(stage(), nullptr);
    game.advance(2.0);  // the last button slides in for 1.8 s
}

game::FriendDressUpMediator* FriendDressUpFixture::stage() const {
    return dynamic_cast<game::FriendDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
}

void FriendDressUpFixture::wear(std::initializer_list<std::pair<game::DRESSTYPE, int>> items) {
    for (const auto& [type, num] : items) {
        game::GameData::getInstance()->setItemNum(type, num);
        if (stage()) stage()->addDressUpDress(type);
    }
}

void FriendDressUpFixture::tapNode(const Node& node, double seconds) {
    const Vec2 at = game.screenCentre(node);
    game.tap(at.x, at.y);
    game.advance(seconds);
}

void FriendDressUpFixture::pressCategory(int tag) {
    Node* root = stage()->getButtonPanel()->getReaderUINode();
    for (Node* child : root->getChildren()) {
        if (child->getName() == game::CategoryButtonMediator::kButtonName && child->getTag() == tag) {
            tapNode(*child, 0.6);
            return;
        }
    }
    FAIL() << "no category button " << tag;
}

void FriendDressUpFixture::pressShow() {
    ASSERT_NE(stage()->getShowButton(), nullptr);
    const Vec2 at = game.screenCentre(*stage()->getShowButton());
    game.tap(at.x, at.y);
}

std::vector<game::DressIconMediator*> FriendDressUpFixture::icons() const {
    std::vector<game::DressIconMediator*> found;
    const game::DressListMediator* panel = stage()->getListPanel();
    if (!panel || !panel->getList()) return found;
    for (const auto& icon : panel->getList()->getIcons()) {
        found.push_back(dynamic_cast<game::DressIconMediator*>(icon.get()));
    }
    return found;
}

std::string FriendDressUpFixture::lineOf(const Node* bubble) {
    if (!bubble || !bubble->isVisible()) return "hidden";
    std::string line;
    for (const Node* child : bubble->getChildren()) {
        const std::string& name = child->getName();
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

bool FriendDressUpFixture::isOffScreen(const Node& node) const {
    const platform::Size size = node.getContentSize();
    const Vec2 a = node.convertToWorldSpace(Vec2());
    const Vec2 b = node.convertToWorldSpace(Vec2(size.width, size.height));
    return std::max(a.x, b.x) <= 0 || std::min(a.x, b.x) >= static_cast<float>(width_) ||
           std::max(a.y, b.y) <= 0 || std::min(a.y, b.y) >= static_cast<float>(height_);
}

}  // namespace gametest
