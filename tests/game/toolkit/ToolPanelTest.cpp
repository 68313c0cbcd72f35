// The paged tool panel in a small test stage: tools picked up by a hold or an
// upward swipe, dragged, painted and flown back; taps, hops, shadows and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/GameEffectLayer.h"
#include "game/core/GameOther.h"
#include "game/paint/DrawImageManager.h"
#include "game/support/JavaCallRecorder.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/ButtonMediator.h"
#include "platform/app/Director.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using game::ButtonMediator;
using game::DrawImageManager;
using platform::Node;
using platform::RefPtr;
using platform::Sprite;
using platform::Vec2;

namespace {

// Presses, holds, swipes and releases tools on a small panel built in code, then reads back the
// panel's state, the strip's position, the sounds and the painted pixels. openPanelWith lays the
// items out on pages 768 units apart and normally waits for the entry slide; a test then
// alternates touches with advance, because holds, hops and snaps need time to pass. TestPanel's
// drag hooks count themselves and pass the finger on to the shared painter, so a stroke ends up in
// the face picture. The effect layer, game data and makeup panel pointer are global and are shared
// by the tests.
Sprite* addItem(Node* page, const std::string& name, const std::string& picture, Vec2 at) {
    Sprite* item = Sprite::create(picture);
    item->setName(name);
    item->setPosition(at);
    page->addChild(item);
    return item;
}

// A panel that paints the stage's face with every tool and counts its hooks.
class TestPanel : public ButtonMediator {
public:
    static TestPanel* create() { return platform::createAutoreleased<TestPanel>(); }

    // The face is registered with its blank and painted pictures before the stroke starts, as the
    // stroke needs something to paint on. The painter is given points in the face's own space, so
    // world locations are converted first.
    void onVirtualDropBegin(platform::Touch* touch) override {
        ++begins;
        DrawImageManager* painter = DrawImageManager::getInstance();
        painter->addDrawImage(face, "face_blank.png", "face_paint.png", "", game::DRAW_COPY, 20, true);
        painter->onBeganTouch(face->convertToNodeSpace(touch->getLocation()));
        beganAt = touch->getLocation();
    }
    void onVirtualDropMove(platform::Touch* touch) override {
        ++moves;
        DrawImageManager::getInstance()->onMovedTouch(face->convertToNodeSpace(touch->getLocation()), true);
    }
    // Closing the stroke belongs to this hook, so a drag that ends without it would leave the
    // painter in the middle of a stroke.
    void onVirtualDropEnd(platform::Touch* touch) override {
        ++ends;
        endedAt = touch->getLocation();
        DrawImageManager::getInstance()->onEndTouch();
    }
    void onVirtualEnd() override { ++taps; }
    void onVirtualPage() override { ++pageChanges; }

    // Borrowed from the fixture; it must be set before a drag starts, as the hooks use it without
    // a check.
    Sprite* face = nullptr;
    // The first three count the drag hooks, taps counts onVirtualEnd and pageChanges counts
    // onVirtualPage, so a test can tell a finished drag from a tap.
    int begins = 0, moves = 0, ends = 0, taps = 0, pageChanges = 0;
    Vec2 beganAt, endedAt;

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    TestPanel() = default;
};

class ToolPanelTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        platform::AudioPlayer::setInstance(&audio);
        platform::JavaBridge::setInstance(&java);
        // Sets the asset root and writes the face files, so it has to come before the face sprite
        // is created from one of them.
        writePictures();
        for (const char* name : {"tool.png", "shadow.png", "bottle.png"})
            gametest::addTestPicture(name, 60, 60);
        gametest::addTestPicture("panel_bg.png", 768, 200);
        gametest::addTestPicture("dotBlue.png", 20, 20);
        // Picked-up icons become children of the effect layer, which therefore has to be in the
        // running scene.
        scene()->addChild(game::GameEffectLayer::getInstance());
        face = Sprite::create("face_blank.png");
        // The 64 x 64 face covers x 368 to 432 and y 568 to 632, well above the panel's items, so
        // a finger has to be dragged there to paint.
        face->setPosition(400, 600);
        scene()->addChild(face.get());
    }
    void TearDown() override {
        face = nullptr;
        panel = nullptr;
        GameFixture::TearDown();
        platform::AudioPlayer::setInstance(nullptr);
        platform::JavaBridge::setInstance(nullptr);
        // This static pointer would otherwise outlive the panel that a test stored in it.
        ButtonMediator::makeupButtonInstance = nullptr;
        platform::AssetPath::setRoot("");
        std::filesystem::remove_all(directory);
    }

    // The face pictures the painter loads from files: blank and painted, 64 x 64.
    void writePictures() {
        // The process id keeps test programs that run at the same time out of each other's
        // directories.
        directory = std::filesystem::temp_directory_path() / ("toolpanel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        platform::AssetPath::setRoot(directory.string());
        // Every byte of the blank picture is 0 and every byte of the painted one 255, so one
        // channel of one pixel is enough to tell whether a stroke reached it.
        for (auto [name, value] : {std::pair{"face_blank.png", 0}, std::pair{"face_paint.png", 255}}) {
            std::vector<uint8_t> bytes(64 * 64 * 4, static_cast<uint8_t>(value));
            RefPtr<platform::Image> image(platform::Image::create());
            image->initWithRawData(bytes.data(), bytes.size(), 64, 64);
            ASSERT_TRUE(image->saveToFile((directory / name).string()));
        }
    }

    // A panel of `pages` pages whose items are 60-unit sprites, named and placed as listed
    // (x in their page's space; y 100 unless given); returns them in that order.
    struct Item {
        // Index into the strip's children, so it must be below the page count passed with the
        // list.
        int page;
        const char* name;
        float x;
        float y = 100;
        const char* picture = "tool.png";
    };
    // Builds the whole node tree and the panel's settings first, then hands the tree to the panel
    // and adds the panel to the scene. The sprites returned are borrowed and belong to that tree.
    std::vector<Sprite*> openPanelWith(int pages, const std::vector<Item>& items, bool dropHeight = true) {
        panel = TestPanel::create();
        panel->face = face.get();
        panel->setPageMaxNum(pages);
        panel->setIsDropHeight(dropHeight);
        Node* root = Node::create();
        root->setContentSize(platform::Size(768, 1024));
        addItem(root, "bg", "panel_bg.png", Vec2(384, 100));
        Node* strip = Node::create();
        strip->setName("page");
        root->addChild(strip);
        for (int i = 0; i < pages; ++i) {
            Node* page = Node::create();
            // Pages stand side by side: page 2 starts at 1536, so the strip has to stand at -1536
            // to show it.
            page->setPositionX(768.0f * static_cast<float>(i));
            strip->addChild(page);
        }
        std::vector<Sprite*> made;
        for (const Item& item : items)
            made.push_back(addItem(strip->getChildren()[static_cast<size_t>(item.page)], item.name,
                                   item.picture, Vec2(item.x, item.y)));
        root->setScale(panelScale);  // as a stage scales its panel's scene file to the window
        panel->setReaderUINode(root);
        scene()->addChild(panel.get());
        // The slide takes about three seconds; a press before its end would meet the tools at
        // shifted positions.
        if (waitForSlide) advance(3.1);  // the entry slide to page 0
        return made;
    }
    // A point of the panel's scene file (page 0 unscrolled) on the window.
    Vec2 onWindow(Vec2 design) const { return panel->getReaderUINode()->convertToWorldSpace(design); }

    // Page 0: a tool with its shadow at x 100, a bottle at 300, a second tool at 450.
    // Every further page: one tool at x 100.
    void openPanel(int pages, bool dropHeight = true) {
        std::vector<Item> items = {{0, "yingzi", 100, 80, "shadow.png"},
                                   {0, "lipstick", 100},
                                   {0, "pingzi", 300, 100, "bottle.png"},
                                   {0, "brush", 450}};
        for (int i = 1; i < pages; ++i) items.push_back({i, "comb", 100});
        std::vector<Sprite*> made = openPanelWith(pages, items, dropHeight);
        // The indices follow the list above: 0 is the shadow, 1 the first tool and 3 the second,
        // while the bottle at 2 is not kept. An item inserted there moves them.
        shadow = made[0];
        tool = made[1];
        secondTool = made[3];
    }

    int heard(const char* file) const {
        int count = 0;
        for (const std::string& line : audio.getLines()) count += line.find(file) != std::string::npos;
        return count;
    }
    int hops() const { return heard("jump.mp3"); }

    // A frame follows the touch, so that work done per frame has caught up before the test looks.
    void move(Vec2 to) {
        touchMove(to);
        advance(1.0 / 60);
    }
    Node* strip() const { return panel->getPageStrip(); }
    uint8_t faceByte(int x, int y) const {
        platform::Image* init = DrawImageManager::getInstance()->getInitImageIcon("face_blank.png");
        // Four bytes a pixel, rows stored from the top while y counts from the bottom: (32, 32) is
        // pixel 32 + 64 * 32 = 2080, byte 8320, its first channel. x must be 0 to 63 and y 1 to 64
        // to stay inside the data.
        return init->getData()[4 * (x + 64 * (64 - y))];
    }

    bool isPickedUp() const {
        // Looks at the effect layer as well as the target, so a pick-up that got only as far as
        // making its icon is noticed too.
        return panel->getDropTargetNode() || !game::GameEffectLayer::getInstance()->getChildren().empty();
    }
    // The panel knows a locked tool by a child of this name.
    void lock(Node* item) {
        Node* badge = Node::create();
        badge->setName("RewardLock");
        item->addChild(badge);
    }

    // Read while the panel is being opened, so a test has to set it beforehand; the same goes for
    // waitForSlide.
    float panelScale = 1;
    bool waitForSlide = true;
    platform::RecordingAudioPlayer audio;
    gametest::JavaCallRecorder java;
    std::filesystem::path directory;
    RefPtr<Sprite> face;
    RefPtr<TestPanel> panel;
    // These three point into the tree of the panel opened last. The panel reference keeps them
    // alive after removeFromParent, until another panel takes its place.
    Sprite* tool = nullptr;
    Sprite* shadow = nullptr;
    Sprite* secondTool = nullptr;
};

}  // namespace

TEST_F(ToolPanelTest, HoldPicksUpDragPaintsAndFliesBack) {
    openPanel(1);
    int made = game::GameData::getInstance()->getMakeDressNum();
    ASSERT_TRUE(touchDown(Vec2(100, 100)));
    // The hold fires between 0.45 and 0.55 s: nothing has begun at the first check, and the tool
    // is held at the second.
    advance(0.45);
    EXPECT_EQ(panel->begins, 0);
    advance(0.1);
    ASSERT_EQ(panel->getDropTargetNode(), tool);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    ASSERT_NE(panel->getDropIcon(), nullptr);
    EXPECT_EQ(panel->getDropIcon()->getParent(), game::GameEffectLayer::getInstance());

    // Eleven steps along a slanted line, from (150, 100) to (400, 600), so the stroke enters the
    // face from below and reaches its centre.
    for (float y = 100; y <= 600; y += 50) move(Vec2(100 + y / 2, y));
    move(Vec2(400, 600));  // the face's centre
    EXPECT_EQ(panel->getDropIcon()->getPosition(), Vec2(400, 600));
    EXPECT_GT(panel->moves, 0);
    touchUp(Vec2(400, 600));
    EXPECT_EQ(panel->ends, 1);
    EXPECT_EQ(game::GameData::getInstance()->getMakeDressNum(), made + 1);
    advance(0.1);
    EXPECT_EQ(faceByte(32, 32), 255) << "the stroke painted the face";

    // Together with the 0.1 s above this makes 0.35 s since the release, just past the 0.3 s after
    // which the tool and its shadow return.
    advance(0.25);
    EXPECT_EQ(panel->getDropIcon(), nullptr);
    EXPECT_EQ(panel->getDropTargetNode(), nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(shadow->isVisible()) << "shown again 0.3 s after the release";
    EXPECT_EQ(panel->taps, 0);
}

TEST_F(ToolPanelTest, HoldIsCancelledOnlyByAMoveOnBothAxes) {
    struct Case {
        Vec2 to;
        bool pickedUp;
    };
    // A move of one unit on both axes drops the hold. With x unchanged, or with only half a unit
    // on y, the hold survives, however far the other axis went within these cases.
    for (const Case& c : {Case{{101, 101}, false}, Case{{100, 101.9f}, true}, Case{{101.5f, 100.5f}, true}}) {
        openPanel(1);
        touchDown(Vec2(100, 100));
        advance(0.2);
        // The move comes at 0.2 s, while the hold is still pending; the 0.4 s that follow carry it
        // past the moment when it would fire.
        move(c.to);
        advance(0.4);
        EXPECT_EQ(panel->getDropTargetNode() != nullptr, c.pickedUp) << c.to.x << "," << c.to.y;
        touchUp(c.to);
        advance(1.0);
        panel->removeFromParent();
    }
}

TEST_F(ToolPanelTest, UpwardSwipePicksUpAndASidewaysOneScrolls) {
    struct Case {
        Vec2 to;
        bool dropHeight;
        bool pickedUp;
        float stripX;
    };
    // Going 49 sideways and 51 up picks the tool up, while 50 sideways scrolls by 50 even with 60
    // up, and exactly 50 up is too little. With dropHeight off, 30 sideways with no rise is
    // enough.
    for (const Case& c : {Case{{149, 151}, true, true, 0}, Case{{150, 160}, true, false, 50},
                          Case{{100, 150}, true, false, 0}, Case{{130, 100}, false, true, 0}}) {
        // Several pages are needed here, because the strip of a single page does not move at all.
        openPanel(3, c.dropHeight);
        touchDown(Vec2(100, 100));
        move(c.to);
        EXPECT_EQ(panel->getDropTargetNode() != nullptr, c.pickedUp) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(strip()->getPositionX(), c.stripX) << c.to.x << "," << c.to.y;
        touchUp(c.to);
        advance(1.0);
        panel->removeFromParent();
    }
}

TEST_F(ToolPanelTest, TapsHopTheToolAndTwentyUnitsIsNoLongerATap) {
    openPanel(1);
    touchDown(Vec2(100, 100));
    // 19 units of travel still make a tap, and the 20 of the second press below no longer do.
    touchUp(Vec2(119, 100));
    EXPECT_EQ(panel->taps, 1);
    EXPECT_TRUE(audio.getLines().back().find("jump.mp3") != std::string::npos);
    advance(0.3);
    EXPECT_GT(tool->getPositionY(), 100) << "mid-hop";
    EXPECT_FALSE(touchDown(Vec2(450, 100))) << "presses wait for the hop";
    // 0.65 s after the release the hop is over and the tool stands at its old height.
    advance(0.35);
    EXPECT_FLOAT_EQ(tool->getPositionY(), 100);
    EXPECT_TRUE(shadow->isVisible());

    ASSERT_TRUE(touchDown(Vec2(100, 100)));
    touchUp(Vec2(120, 100));
    EXPECT_EQ(panel->taps, 1);
    EXPECT_FALSE(shadow->isVisible()) << "hidden for 0.3 s after a press that was no tap";
    advance(0.35);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_FLOAT_EQ(tool->getPositionY(), 100);
    // A press that was no tap must leave no click target, or the panel would go on waiting for a
    // hop that never started.
    EXPECT_EQ(panel->getClickTargetNode(), nullptr);
}

TEST_F(ToolPanelTest, ATapSizedDragHopsWithoutTheTapHook) {
    openPanel(1);
    touchDown(Vec2(100, 100));
    advance(0.55);
    ASSERT_NE(panel->getDropTargetNode(), nullptr);
    // The release is on the spot where the press began, so by distance it would be a tap, but the
    // drag has already begun: the end hook runs, the tap hook does not, and the tool still hops.
    touchUp(Vec2(100, 100));
    EXPECT_EQ(panel->taps, 0);
    EXPECT_EQ(panel->ends, 1);
    advance(0.2);
    EXPECT_GT(tool->getPositionY(), 100) << "the tool hops while its icon flies back";
    advance(0.5);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FLOAT_EQ(tool->getPositionY(), 100);
}

TEST_F(ToolPanelTest, ABottleTapHopsTheNearestTool) {
    openPanel(1);
    touchDown(Vec2(300, 100));
    touchUp(Vec2(300, 100));
    advance(0.3);
    EXPECT_GT(secondTool->getPositionY(), 100) << "x 450 is nearer to the bottle than x 100";
    EXPECT_FLOAT_EQ(tool->getPositionY(), 100);
    advance(0.4);
    // The target chosen for the bottle is released once its hop is over, 0.7 s after the tap.
    EXPECT_EQ(panel->getClickTargetNode(), nullptr);
}

TEST_F(ToolPanelTest, ABottleMeasuresInWholeUnitsAndPassesOverShadowsAndItemsAtItsOwnX) {
    // Before the bottle in child order: a decoration at the bottle's own x (distance 0, but passed over),
    // a shadow, and two tools 10.9 and 10.8 away (both 10 in whole units: the first one stays chosen).
    std::vector<Sprite*> items = openPanelWith(1, {{0, "noclick", 300},
                                                   {0, "yingzi", 301},
                                                   {0, "comb", 310.9f},
                                                   {0, "brush", 289.2f},
                                                   {0, "pingzi", 300}});
    touchDown(Vec2(300, 100));
    touchUp(Vec2(300, 100));
    advance(0.3);
    EXPECT_GT(items[2]->getPositionY(), 100) << "the first of the nearest tools hops";
    // By exact distance the tool at 289.2 would win with 10.8 against 10.9, so its standing still
    // shows that the cut-off values are compared and that a tie does not replace the first find.
    for (size_t other : {0u, 1u, 3u}) EXPECT_FLOAT_EQ(items[other]->getPositionY(), 100) << other;
    EXPECT_EQ(hops(), 1);
}

TEST_F(ToolPanelTest, ALoneBottleHopsNothingAndFreesThePanelAtOnce) {
    openPanelWith(1, {{0, "pingzi", 300}});
    touchDown(Vec2(300, 100));
    touchUp(Vec2(300, 100));
    EXPECT_EQ(hops(), 0);
    // No frame has passed since the release, so the panel must let go of the bottle within the
    // release itself.
    EXPECT_EQ(panel->getClickTargetNode(), nullptr);
    EXPECT_TRUE(touchDown(Vec2(300, 100))) << "no hop to wait for";
    touchUp(Vec2(300, 100));
}

TEST_F(ToolPanelTest, ATapOnTheBackgroundIsATapButHopsNothing) {
    openPanelWith(1, {{0, "comb", 100}});
    // x 600 is clear of the comb, which covers 70 to 130, so the press lands on the background
    // alone.
    ASSERT_TRUE(touchDown(Vec2(600, 100)));
    touchUp(Vec2(605, 100));
    EXPECT_EQ(panel->taps, 1);
    EXPECT_EQ(hops(), 0);
    EXPECT_EQ(panel->getClickTargetNode(), nullptr);
}

TEST_F(ToolPanelTest, AToolsShadowIsTheLastItemNamedSoAtExactlyItsStripX) {
    // Strip x: the tool 100, the first shadow 100.5 (not it), the second 768 − 668 = 100 (on the next page).
    std::vector<Sprite*> items =
        openPanelWith(2, {{0, "yingzi", 100.5f}, {0, "comb", 100}, {1, "yingzi", -668}});
    touchDown(Vec2(100, 100));
    advance(0.55);
    ASSERT_EQ(panel->getDropTargetNode(), items[1]);
    EXPECT_TRUE(items[0]->isVisible());
    // Both shadows carry the name, but only this one matches the tool's strip x exactly; the one
    // half a unit away stays in view although it is on the tool's own page.
    EXPECT_FALSE(items[2]->isVisible());
    touchUp(Vec2(100, 100));
    advance(1.0);
    EXPECT_TRUE(items[2]->isVisible()) << "back once the tool's hop is over";
}

TEST_F(ToolPanelTest, PagesSnapByTheirThresholdsAndTheDotsFollow) {
    openPanel(3);
    ASSERT_NE(panel->getPageIndicator(), nullptr);
    // Held by reference for the whole test, so the colours are read from the live dots after each
    // snap.
    const auto& dots = panel->getPageIndicator()->getChildren();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->getColor(), (platform::Color3B{166, 166, 166}));
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);

    struct Swipe {
        float by;  // finger travel along x on the background
        int page;  // page shown after the snap
    };
    // Left swipes flip after 110 units; right swipes flip back after 115; the ends hold.
    for (const Swipe& s :
         {Swipe{-109, 0}, Swipe{-110, 1}, Swipe{114, 1}, Swipe{115, 0}, Swipe{200, 0}, Swipe{-2000, 2}}) {
        int before = panel->getCurrentPage();
        // The background reaches up to y 200 and no item covers this point, so the press starts a
        // page drag and not a hold.
        touchDown(Vec2(700, 150));
        move(Vec2(700 + s.by / 2, 150));
        move(Vec2(700 + s.by, 150));
        touchUp(Vec2(700 + s.by, 150));
        advance(0.3);
        EXPECT_EQ(panel->getCurrentPage(), s.page) << s.by;
        EXPECT_FLOAT_EQ(strip()->getPositionX(), -768.0f * static_cast<float>(s.page)) << s.by;
        EXPECT_EQ(dots[static_cast<size_t>(s.page)]->getColor(), (platform::Color3B{166, 166, 166})) << s.by;
        // When the page has not changed, only the current dot is checked; the others have to be
        // white after a real turn.
        if (before == s.page) continue;
        for (size_t i = 0; i < dots.size(); ++i) {
            if (static_cast<int>(i) != s.page) {
                EXPECT_EQ(dots[i]->getColor(), platform::Color3B::white());
            }
        }
    }
    // The three turns are those by -110, 115 and -2000; the other three swipes end on the page
    // they started from.
    EXPECT_EQ(panel->pageChanges, 3);
    EXPECT_EQ(heard("pageturn.mp3"), 3) << "each page turn is heard, a snap back is not";
}

TEST_F(ToolPanelTest, ASinglePageNeverMovesAndHasNoDots) {
    openPanel(1);
    EXPECT_EQ(panel->getPageIndicator(), nullptr);
    touchDown(Vec2(700, 150));
    // 200 units to the left would turn a page if there were another one, and are too far to count
    // as a tap.
    move(Vec2(500, 150));
    touchUp(Vec2(500, 150));
    advance(0.3);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
    EXPECT_EQ(panel->taps, 0);
}

TEST_F(ToolPanelTest, TheStripSlidesInFromTheLastPage) {
    // Built by hand because openPanelWith would wait until the slide is over. The strip has no
    // page nodes here, so the start position can come only from the page count: four pages give -3
    // * 768 = -2304.
    panel = TestPanel::create();
    Node* root = Node::create();
    Node* pages = Node::create();
    pages->setName("page");
    root->addChild(pages);
    panel->setReaderUINode(root);
    panel->setPageMaxNum(4);
    scene()->addChild(panel.get());
    EXPECT_FLOAT_EQ(pages->getPositionX(), -3 * 768.0f);
    advance(1.5);
    // Half of the slide's three seconds puts the strip half way, at -1152; the margin allows for
    // whole frames.
    EXPECT_NEAR(pages->getPositionX(), -1152, 20);
    advance(1.6);
    EXPECT_FLOAT_EQ(pages->getPositionX(), 0);
}

TEST_F(ToolPanelTest, ALockedToolAsksForAVideoOnlyOnTheMakeupPanel) {
    for (bool makeup : {false, true}) {
        openPanel(1);
        Node* lock = Node::create();
        lock->setName("RewardLock");
        tool->addChild(lock);
        // The panel counts as the makeup panel when this pointer is its own address, so it has to
        // be set again for each newly opened panel.
        ButtonMediator::makeupButtonInstance = makeup ? panel.get() : nullptr;
        // The recorder keeps its calls from round to round, so it is emptied before the one that
        // counts.
        java.calls.clear();
        touchDown(Vec2(100, 100));
        advance(0.6);
        EXPECT_EQ(panel->getDropTargetNode(), nullptr) << "a locked tool is never picked up by holding";
        touchUp(Vec2(100, 100));
        EXPECT_EQ(java.count("showCBRewardJNI"), makeup ? 1 : 0);
        // Asking for the video takes the place of the tap hook; on other panels the hook runs as
        // usual.
        EXPECT_EQ(panel->taps, makeup ? 0 : 1);
        advance(0.3);
        EXPECT_EQ(tool->getPositionY() > 100, !makeup) << "elsewhere a locked tool hops like any other";
        advance(0.5);
        panel->removeFromParent();
    }
}

TEST_F(ToolPanelTest, ALockedToolIsNeverPickedUpAndNeverWedgesThePanel) {
    struct Case {
        const char* how;
        bool makeup;
    };
    for (const Case& c : {Case{"swipe", false}, Case{"swipe", true}, Case{"earlier timer", false},
                          Case{"earlier timer", true}}) {
        SCOPED_TRACE(std::string(c.how) + (c.makeup ? " on the makeup panel" : ""));
        openPanel(1);
        lock(tool);
        ButtonMediator::makeupButtonInstance = c.makeup ? panel.get() : nullptr;
        java.calls.clear();
        Vec2 release(100, 100);
        if (std::string(c.how) == "swipe") {
            ASSERT_TRUE(touchDown(Vec2(100, 100)));
            move(Vec2(100, 130));
            release = Vec2(100, 160);
            // The same movement would pick up a tool without a lock, so here the lock alone stops
            // it.
            move(release);  // straight up, 60 units
        } else {
            // A quick sideways press on the other tool arms its hold timer and ends before it fires.
            ASSERT_TRUE(touchDown(Vec2(450, 100)));
            move(Vec2(520, 100));
            touchUp(Vec2(520, 100));
            ASSERT_TRUE(touchDown(Vec2(100, 100)));
            // Long enough for both the hold timer left over from the other tool and the one of
            // this press to fire while the locked tool is under the finger.
            advance(0.6);
        }
        EXPECT_FALSE(isPickedUp());
        touchUp(release);
        // On the makeup panel the release asks for exactly one video, even when the finger has
        // gone 60 units up since the press.
        EXPECT_EQ(java.count("showCBRewardJNI"), c.makeup ? 1 : 0);
        advance(1.0);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_TRUE(touchDown(Vec2(450, 100))) << "the panel still takes presses";
        touchUp(Vec2(450, 100));
        advance(1.0);
        panel->removeFromParent();
    }
}

TEST_F(ToolPanelTest, ASecondFingerChangesNothing) {
    openPanel(1);
    ASSERT_TRUE(touchDown(Vec2(100, 100)));
    advance(0.2);
    // The second finger presses on the centre of the face, so any mix-up of the two would show in
    // the pick-up point, the icon's position or the painted pixel. It must not disturb the running
    // hold, which fires at 0.55 s in all.
    EXPECT_FALSE(touchDown(Vec2(400, 600), 2));
    advance(0.35);
    ASSERT_EQ(panel->getDropTargetNode(), tool);
    EXPECT_EQ(panel->beganAt, Vec2(100, 100)) << "picked up under the first finger";
    EXPECT_EQ(panel->getDropIcon()->getPosition(), Vec2(100, 100));
    // Lifting the other finger must not end the drag; the end count stays 0 until finger 1 goes
    // up.
    touchUp(Vec2(400, 600), 2);
    EXPECT_EQ(panel->ends, 0);
    touchUp(Vec2(100, 100));
    EXPECT_EQ(panel->ends, 1);
    advance(0.1);
    EXPECT_EQ(faceByte(32, 32), 0) << "nothing painted where the first finger never went";
}

TEST_F(ToolPanelTest, ATapKeepsTheEntrySlideAndOnlyAPageDragTakesOver) {
    waitForSlide = false;
    openPanel(3);
    // One second in, the strip is still on its way, so both taps fall in the middle of the slide.
    advance(1.0);
    touchDown(Vec2(700, 150));
    touchUp(Vec2(700, 150));
    touchDown(Vec2(100, 100));  // a tool, as the strip slides by
    touchUp(Vec2(100, 100));
    // 3.2 s in all since the panel opened, so a slide that the taps left alone has reached page 0.
    advance(2.2);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
    EXPECT_EQ(panel->getCurrentPage(), 0);
    EXPECT_EQ(panel->getPageIndicator()->getChildren()[0]->getColor(), (platform::Color3B{166, 166, 166}));
    panel->removeFromParent();

    openPanel(3);
    advance(1.0);
    touchDown(Vec2(700, 150));
    // Ten units are far below the snap distance, but enough for the drag to take the strip from
    // the slide.
    move(Vec2(690, 150));
    const float held = strip()->getPositionX();
    advance(0.5);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), held) << "the finger holds the strip";
    touchUp(Vec2(690, 150));
    // Longer than what was left of the slide: if it had only been paused, it would have brought
    // the strip to page 0 by now.
    advance(3.0);
    EXPECT_NE(panel->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), -768.0f * static_cast<float>(panel->getCurrentPage()));
}

TEST_F(ToolPanelTest, DistancesAreInDesignUnitsOnAWindowOtherThan768Wide) {
    platform::Director::getInstance().setWinSize(platform::Size(1024, 1366));
    // Must follow the window size and come before openPanel: 1024 / 768 gives the factor 4/3 that
    // the panel is scaled by.
    panelScale = game::GameOther::getWindowSmallScale();
    ASSERT_NEAR(panelScale, 4.0f / 3, 1e-3);
    struct Case {
        const char* what;
        Vec2 move;  // design units from the press on the tool, then released there
        bool hold;  // wait out the hold timer before releasing
        bool pickedUp, tap;
    };
    // Each row would turn out differently if measured in window units. At 4/3, 0.8 becomes 1.07
    // and would drop the hold, 45 sideways becomes 60 and would scroll, 45 up becomes 60 and would
    // pass the height needed, and 19 becomes 25.3, too far for a tap.
    const Case cases[] = {
        {"a move under one unit keeps the hold", {0.8f, 0.8f}, true, true, false},
        {"45 sideways and 60 up is an upward swipe", {45, 60}, false, true, false},
        {"45 sideways and 45 up is none", {45, 45}, false, false, false},
        {"19 units away is still a tap", {19, 0}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPanel(1);
        ASSERT_TRUE(touchDown(onWindow(Vec2(100, 100))));
        move(onWindow(Vec2(100, 100) + c.move));
        if (c.hold) advance(0.6);
        EXPECT_EQ(panel->getDropTargetNode() != nullptr, c.pickedUp);
        touchUp(onWindow(Vec2(100, 100) + c.move));
        EXPECT_EQ(panel->taps, c.tap ? 1 : 0);
        advance(1.0);
        panel->removeFromParent();
    }
}

TEST_F(ToolPanelTest, ADragCutShortEndsAsIfTheFingerLiftedButDoesNotFlyBack) {
    for (bool byLeaving : {false, true}) {
        SCOPED_TRACE(byLeaving ? "the panel leaves the scene" : "cancelled in place");
        openPanel(1);
        const int made = game::GameData::getInstance()->getMakeDressNum();
        touchDown(Vec2(100, 100));
        advance(0.55);
        move(Vec2(400, 600));
        // An own reference keeps the icon alive after the panel has dropped it, so that its parent
        // can still be read.
        RefPtr<Sprite> icon(panel->getDropIcon());
        ASSERT_TRUE(icon);
        if (byLeaving) {
            panel->removeFromParent();
        } else {
            // Ends the drag from the effect layer's side while the panel stays in the scene; both
            // ways must give the same result.
            game::GameEffectLayer::getInstance()->cutDrags();
        }
        EXPECT_EQ(panel->ends, 1);
        // No finger was lifted, so the end hook has to receive the last place the finger was
        // dragged to.
        EXPECT_EQ(panel->endedAt, Vec2(400, 600));
        EXPECT_EQ(icon->getParent(), nullptr) << "gone at once";
        EXPECT_EQ(panel->getDropTargetNode(), nullptr);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_TRUE(shadow->isVisible());
        // A drag cut short counts as one use of the tool, just like one that ended with a release.
        EXPECT_EQ(game::GameData::getInstance()->getMakeDressNum(), made + 1);
        advance(0.1);
        EXPECT_EQ(faceByte(32, 32), 255) << "the stroke the end hook closed was painted";
        touchUp(Vec2(400, 600));
        EXPECT_EQ(panel->ends, 1) << "the finger lifting later ends nothing more";
        // A panel that has left the scene cannot be pressed, so the check that it is free applies
        // only to the one cancelled in place.
        if (byLeaving) continue;
        EXPECT_TRUE(touchDown(Vec2(450, 100))) << "the panel is free again";
        touchUp(Vec2(450, 100));
        advance(1.0);
        panel->removeFromParent();
    }
}
