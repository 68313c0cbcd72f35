#pragma once
// The real game booted headless and brought to the facial mask stage, for its
// tests: the face and its panel, pages turned by swipes, tools picked up by a
// hold and moved along world points, the mask layer's pixels and the eyes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameCoreLayer.h"
#include "game/paint/DrawImageManager.h"
#include "game/stages/beauty/MaskButtonMediator.h"
#include "game/stages/beauty/MaskMediator.h"
#include "platform/app/Director.h"
#include "platform/image/Image.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

namespace gametest {

class MaskFixture : public testsupport::GameFixture {
protected:
    MaskFixture() : GameFixture(Start::TitleScreen) {}
    void SetUp() override {
        GameFixture::SetUp();
        enterMask();
    }

    // Changes to the facial mask stage through the curtain and waits for the panel's slide-in.
    void enterMask() {
        ASSERT_TRUE(game.enterStage(game::SCENE_MASK));
        face = dynamic_cast<game::MaskMediator*>(game::GameCoreLayer::getInstance()->getUINode());
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->getReaderUINode(), nullptr) << "mask.csb did not load: are the assets built?";
        panel = face->getButtonPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getReaderUINode(), nullptr) << "mask_UI.csb did not load";
        game.advance(3.1);  // the strip slides to page 0
    }

    // --- the face
    platform::Node* node(const std::string& name) const { return face->nodesNamed(name).at(0); }
    std::vector<platform::Node*> nodes(const std::string& name) const { return face->nodesNamed(name); }
    static platform::Vec2 worldOf(const platform::Node* n) {
        return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    }
    bool eyesClosed() const {
        const bool lids = node("yanpi")->isVisible();
        const bool liner = node("girl")->getChildByName("yanxian_")->isVisible();
        EXPECT_NE(lids, liner) << "the eyeliner shows exactly when the eyelids do not";
        return lids;
    }
    // Alpha of the mask layer's working image at the world point.
    uint8_t maskAlpha(const platform::Vec2& world) const {
        platform::Sprite* layer = face->getMianMo();
        const platform::Vec2 p = layer->convertToNodeSpace(world);
        platform::Image* image =
            game::DrawImageManager::getInstance()->getInitImageIcon(game::MaskMediator::kBlankMask);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        EXPECT_TRUE(x >= 0 && x < image->getWidth() && y >= 1 && y <= image->getHeight());
        return image->getData()[4 * (x + image->getWidth() * (image->getHeight() - y)) + 3];
    }
    // A point on the mask layer, by fractions of its size from the lower-left corner.
    platform::Vec2 onLayer(float fx, float fy) const {
        platform::Sprite* layer = face->getMianMo();
        const platform::Size& size = layer->getContentSize();
        return layer->convertToWorldSpace({size.width * fx, size.height * fy});
    }

    // --- the panel
    platform::Node* tool(const std::string& name) const {
        for (platform::Node* page : panel->getPageStrip()->getChildren())
            for (platform::Node* item : page->getChildren())
                if (item->getName() == name) return item;
        ADD_FAILURE() << "no tool " << name;
        return nullptr;
    }
    // Swipes the panel to the next page (leftwards) or back.
    void swipePage(bool forward) {
        const float y = 30;
        const float from = forward ? 700.0f : 100.0f, to = forward ? 250.0f : 550.0f;
        down({from, y});
        for (int i = 1; i <= 15; ++i) move({from + (to - from) * static_cast<float>(i) / 15, y});
        up({to, y});
        game.advance(0.3);
    }
    void turnToPage(int page) {
        for (int i = 0; i < 8 && panel->getCurrentPage() < page; ++i) swipePage(true);
        for (int i = 0; i < 8 && panel->getCurrentPage() > page; ++i) swipePage(false);
        ASSERT_EQ(panel->getCurrentPage(), page);
    }
    // Presses the tool and holds it until it is picked up (the finger stays down).
    platform::Vec2 pickUp(const std::string& name) {
        const platform::Vec2 at = worldOf(tool(name));
        down(at);
        game.advance(0.55);
        EXPECT_EQ(panel->getDropTargetNode(), tool(name)) << name << " was not picked up";
        return at;
    }
    // Moves the finger from `from` through `path`, a frame per step of at most 8 units.
    platform::Vec2 moveAlong(platform::Vec2 from, const std::vector<platform::Vec2>& path) {
        for (const platform::Vec2& to : path) {
            const float length = (to - from).length();
            const int steps = std::max(1, static_cast<int>(length / 8));
            for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
            from = to;
        }
        return from;
    }
    // Picks the tool up, moves it along the path, lifts the finger at its end and lets the tool
    // fly back to the panel.
    void useTool(const std::string& name, const std::vector<platform::Vec2>& path) {
        up(moveAlong(pickUp(name), path));
        game.advance(0.4);
    }

    // --- touches at world points
    void down(const platform::Vec2& w) { game.touchDown(w.x, height() - w.y); }
    void move(const platform::Vec2& w) {
        game.touchMove(w.x, height() - w.y);
        game.frames(1);
    }
    void up(const platform::Vec2& w) { game.touchUp(w.x, height() - w.y); }
    static float height() { return platform::Director::getInstance().getWinSize().height; }

    game::MaskMediator* face = nullptr;
    game::MaskButtonMediator* panel = nullptr;
};

}  // namespace gametest
