/*
 * Drives a menu with simulated touches and checks clicks, swallowing and the picture shown. The
 * fixture puts one image button in a menu on the running scene; down(), move() and up() send the
 * touches, the button's callback records clicks and sender, and look() reads back which picture is
 * visible. A separate test without the fixture covers a button whose picture can't be loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TouchScene.h"

using namespace platform;

namespace {

class MenuTest : public test::TouchScene {
protected:
    // One button centred on (100, 100): it spans x 80..120 and y 90..110.
    void SetUp() override {
        // The base class comes first: the scene used at the end of this method is its work.
        TouchScene::SetUp();
        // Button pictures of 40 × 20 put straight into the texture cache.
        for (const char* name : {"btn.png", "btn_down.png", "btn_off.png"})
            platform::testing::makeTexture(name, 40, 20);
        item = MenuItemImage::create("btn.png", "btn_down.png", "btn_off.png", [this](Ref* sender) {
            ++clicks;
            this->sender = sender;
        });
        item->setPosition(100, 100);
        menu = Menu::create({item});
        scene->addChild(menu);
    }
    // The pressed picture is asked first, then the disabled one, so if two were visible at once
    // the result names the earlier. It reads the pictures' own flags, so a hidden item or menu
    // still reports "normal".
    std::string look() const {
        if (item->getSelectedImage()->isVisible()) return "pressed";
        if (item->getDisabledImage()->isVisible()) return "disabled";
        return item->getNormalImage()->isVisible() ? "normal" : "none";
    }

    // Plain pointers that own nothing: the scene holds the menu and the menu holds the item.
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    int clicks = 0;
    Ref* sender = nullptr;
};

}  // namespace

TEST_F(MenuTest, PressAndRelease) {
    struct Case {
        const char* name;
        bool itemShown;
        bool itemEnabled;
        bool menuShown;
        Vec2 press;
        Vec2 release;
        bool claimed;
        int clicks;
    };
    // With the button at x 80..120 and y 90..110, (90, 95) and (115, 105) are on it, while (130,
    // 100) is 10 past its right edge.
    const Case cases[] = {
        {"released over the item", true, true, true, {90, 95}, {115, 105}, true, 1},
        {"released off the item", true, true, true, {90, 95}, {130, 100}, true, 0},
        {"pressed off the item", true, true, true, {130, 100}, {100, 100}, false, 0},
        {"disabled item", true, false, true, {100, 100}, {100, 100}, false, 0},
        {"hidden item", false, true, true, {100, 100}, {100, 100}, false, 0},
        {"hidden menu", true, true, false, {100, 100}, {100, 100}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one button, so the count restarts and all three flags are set again for
        // each.
        clicks = 0;
        item->setVisible(c.itemShown);
        item->setEnabled(c.itemEnabled);
        menu->setVisible(c.menuShown);
        EXPECT_EQ(down(c.press), c.claimed);
        // Sent even when the press wasn't claimed, so that no touch is left open for the next row.
        up(c.release);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(look(), c.itemEnabled ? "normal" : "disabled");
    }
}

// Moving to (150, 100) leaves the button without giving up the touch: coming back presses it
// again, and the release there still clicks.
TEST_F(MenuTest, ShowsThePressedPictureWhileTheFingerIsOverTheItem) {
    down({100, 100});
    EXPECT_EQ(look(), "pressed");
    move({150, 100});
    EXPECT_EQ(look(), "normal");
    move({105, 95});
    EXPECT_EQ(look(), "pressed");
    up({105, 95});
    EXPECT_EQ(look(), "normal");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, item);
}

TEST_F(MenuTest, ClaimedTouchesAreSwallowed) {
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The comma counts the touch and then returns true to claim it. The count stays 0 as long as
    // the menu gets the touch first and swallows it.
    listener->onTouchBegan = [&below](Touch*, Event*) { return ++below, true; };
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(below, 0);
    down({300, 300});
    up({300, 300});
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, TheTopmostShownItemTakesTheTouch) {
    // As in the button bar, two buttons share a place and only one of them is shown.
    int topClicks = 0;
    // Added later at the same z and place, so it lies above the fixture's button until it is
    // hidden.
    auto* top = MenuItemImage::create("btn.png", "btn.png", [&topClicks](Ref*) { ++topClicks; });
    top->setPosition(100, 100);
    menu->addChild(top);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 0);
    top->setVisible(false);
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(clicks, 1);
}

// The menu leaves the scene while its own touch handling is still running. The frame run
// afterwards must cope with that, and neither menu nor item is used after it, as the scene's hold
// on them is gone.
TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    item->setCallback([this](Ref*) {
        ++clicks;
        menu->removeFromParent();
    });
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tick();
}

// One log line for two names: the empty name of the pressed picture logs nothing. The size check
// on the lines is an ASSERT because lines[0] is read next.
TEST(MenuItemImageTest, MissingPictureLogsAndLeavesAnEmptyButton) {
    testscratch::LogCapture logs;
    MenuItemImage* item = MenuItemImage::create("no_such_button.png", "", nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(0, 0));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("no_such_button.png"), std::string::npos);
}
