// The wedding show as a player meets it: the bride in front of the park, the
// two pickers opening, choosing and closing in their own time, the backgrounds'
// moving pieces, and dragging the figures around without the pickers, hidden
// figures or the window's edges getting in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/stages/show/ShowButtonMediator.h"
#include "game/stages/show/ShowMediator.h"
#include "platform/scene/Node.h"
#include "support/GameHarness.h"

using game::ShowButtonMediator;
using game::ShowMediator;
using platform::Node;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr const char* kBackgrounds[] = {"park", "seaside", "youlun", "jiaotang", "chengbao"};

class ShowTest : public testsupport::GameFixture {
protected:
    ShowTest() : GameFixture(Start::TitleScreen) {}
    void SetUp() override {
        GameFixture::SetUp();
        game.clearRecords();
        ASSERT_TRUE(game.enterStage(game::SCENE_SHOW));
        ASSERT_NE(show(), nullptr);
    }

    static ShowMediator* show() {
        return dynamic_cast<ShowMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    static ShowButtonMediator* buttons() { return show()->getButtons(); }
    static Node* ui(const char* name) { return buttons()->getReaderUINode()->getChildByName(name); }
    static Node* background(const std::string& name) {
        return show()->getReaderUIBgNode()->getChildByName(name);
    }
    // The look of a picker's option: tag 1 normal, 2 selected.
    static Node* look(Node* panel, const std::string& name, int tag) {
        for (Node* child : panel->getChildren()) {
            if (child->getName() == name && child->getTag() == tag) return child;
        }
        return nullptr;
    }
    static Node* bride() { return show()->getBride()->getGirl(); }
    static Node* groom() { return show()->getGroom()->getGirl(); }
    static Node* bridesmaid() { return show()->getFriend()->getGirl(); }
    void chooseFigure(int n) {
        press(look(buttons()->getRenwuPanel(), "renwu_" + std::to_string(n), 1));
        ASSERT_EQ(buttons()->getRenwuNum(), n);
    }
    static Vec2 centre(Node* node) {
        const Rect box = node->getNodeToWorldTransform().applyRect(Rect(Vec2(), node->getContentSize()));
        return Vec2(box.getMidX(), box.getMidY());
    }
    static Rect box(Node* node) {
        return node->getNodeToWorldTransform().applyRect(Rect(Vec2(), node->getContentSize()));
    }

    // Touches at world points (the harness takes top-left pixels).
    void tapAt(const Vec2& p) { game.tap(p.x, 1024 - p.y); }
    void press(Node* node) {
        tapAt(centre(node));
        game.frames(1);
    }
    void dragWorld(const Vec2& from, const Vec2& to) {
        game.drag(from.x, 1024 - from.y, to.x, 1024 - to.y, 0.3);
        game.frames(1);
    }
    void openFigures() {
        press(ui("renwuBtn"));
        game.advance(2.1);  // unfolded, the last option faded in
    }
    void openBackgrounds() {
        press(ui("bgBtn"));
        game.advance(3.1);
    }
    int countSound(const std::string& file) const {
        int n = 0;
        for (const std::string& line : game.audioLines()) {
            if (line.rfind("audio effect " + file, 0) == 0) ++n;
        }
        return n;
    }
};

TEST_F(ShowTest, StartsWithTheBrideAloneInTheParkBothPickersClosedAndTwoButtonSounds) {
    EXPECT_EQ(countSound("buttondown.mp3"), 2);
    EXPECT_TRUE(game.heard("audio music bg1.mp3 loop"));
    ASSERT_NE(show()->getBride(), nullptr);
    EXPECT_TRUE(show()->getBride()->getIsShow());
    EXPECT_TRUE(game.isShown(*bride()));
    EXPECT_EQ(bride()->getChildByName("dress")->getChildren().front()->getPictureName(), "dress4.png");
    EXPECT_FALSE(game.isShown(*groom()));
    EXPECT_FALSE(game.isShown(*bridesmaid()));
    for (const char* name : kBackgrounds) {
        ASSERT_NE(background(name), nullptr) << name;
        EXPECT_EQ(background(name)->isVisible(), std::string(name) == "park") << name;
    }
    for (Node* panel : {buttons()->getRenwuPanel(), buttons()->getBgPanel()}) {
        EXPECT_EQ(panel->getScaleX(), 0);
        for (Node* option : panel->getChildren()) EXPECT_EQ(option->getOpacity(), 0) << option->getName();
    }
    // The chosen options wear their selected look.
    EXPECT_TRUE(look(buttons()->getRenwuPanel(), "renwu_1", 2)->isVisible());
    EXPECT_FALSE(look(buttons()->getRenwuPanel(), "renwu_1", 1)->isVisible());
    EXPECT_TRUE(look(buttons()->getRenwuPanel(), "renwu_2", 1)->isVisible());
    EXPECT_TRUE(look(buttons()->getBgPanel(), "bg_1", 2)->isVisible());
}

TEST_F(ShowTest, EachBackgroundOptionShowsItsBackgroundAloneAndKeepsThePickerOpen) {
    openBackgrounds();
    Node* panel = buttons()->getBgPanel();
    for (int n : {3, 5, 2, 4, 1}) {
        game.clearRecords();
        const std::string option = "bg_" + std::to_string(n);
        press(look(panel, option, 1));
        EXPECT_EQ(buttons()->getBgNum(), n);
        EXPECT_EQ(countSound("buttondown.mp3"), 1);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(background(kBackgrounds[k - 1])->isVisible(), k == n) << option << " " << k;
            EXPECT_EQ(look(panel, "bg_" + std::to_string(k), 2)->isVisible(), k == n);
            EXPECT_EQ(look(panel, "bg_" + std::to_string(k), 1)->isVisible(), k != n);
        }
        EXPECT_EQ(panel->getScaleX(), 1);  // choosing does not close it
    }
}

TEST_F(ShowTest, APickerIgnoresItsButtonWhileItUnfoldsAndClosesOptionByOptionOnceOpen) {
    Node* panel = buttons()->getRenwuPanel();
    game.clearRecords();
    press(ui("renwuBtn"));
    EXPECT_EQ(countSound("buttondown.mp3"), 1);
    game.advance(0.2);
    const float halfway = panel->getScaleX();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    press(ui("renwuBtn"));  // on its way: ignored
    EXPECT_EQ(countSound("buttondown.mp3"), 1);
    EXPECT_GT(panel->getScaleX(), halfway);
    // The options fade in one after the other: 0.5 s, 1.0 s, 1.5 s after the press, 0.5 s each.
    game.advance(0.6);  // 0.8 s after the press
    EXPECT_EQ(panel->getScaleX(), 1);
    EXPECT_GT(look(panel, "renwu_1", 1)->getOpacity(), 0);
    EXPECT_EQ(look(panel, "renwu_2", 1)->getOpacity(), 0);
    game.advance(1.3);  // 2.1 s
    for (const char* option : {"renwu_1", "renwu_2", "renwu_3"}) {
        EXPECT_EQ(look(panel, option, 1)->getOpacity(), 255) << option;
    }

    // Open: the press closes it. renwu_1 fades out at once, renwu_2 after 0.5 s, renwu_3 after
    // 1.0 s; the panel folds after 1.5 s, in 0.5 s.
    press(ui("renwuBtn"));
    EXPECT_EQ(countSound("buttondown.mp3"), 2);
    game.advance(0.3);
    EXPECT_LT(look(panel, "renwu_1", 1)->getOpacity(), 255);
    EXPECT_EQ(look(panel, "renwu_2", 1)->getOpacity(), 255);
    game.advance(0.5);  // 0.8 s
    EXPECT_EQ(look(panel, "renwu_1", 1)->getOpacity(), 0);
    EXPECT_LT(look(panel, "renwu_2", 1)->getOpacity(), 255);
    EXPECT_EQ(look(panel, "renwu_3", 1)->getOpacity(), 255);
    game.advance(0.6);  // 1.4 s
    EXPECT_EQ(panel->getScaleX(), 1);
    game.advance(0.3);  // 1.7 s: folding, so the button is ignored again
    EXPECT_GT(panel->getScaleX(), 0);
    EXPECT_LT(panel->getScaleX(), 1);
    press(ui("renwuBtn"));
    EXPECT_EQ(countSound("buttondown.mp3"), 2);
    game.advance(0.4);
    EXPECT_EQ(panel->getScaleX(), 0);
    for (Node* option : panel->getChildren()) EXPECT_EQ(option->getOpacity(), 0);
    // Closed again: the button opens it.
    press(ui("renwuBtn"));
    EXPECT_EQ(countSound("buttondown.mp3"), 3);
}

TEST_F(ShowTest, ClosedPickersNeverTakeATouchOpenOnesNeverLetOneThroughToAFigure) {
    // The bride stands behind the lower part of both pickers.
    Node* option = look(buttons()->getBgPanel(), "bg_2", 1);
    buttons()->getBgPanel()->setScaleX(1);  // where the option shows once open
    const Vec2 spot = centre(option);
    buttons()->getBgPanel()->setScaleX(0);
    ASSERT_TRUE(box(bride()).containsPoint(spot));
    const Vec2 girlAt = bride()->getPosition();
    game.clearRecords();
    // Closed: what lies there is the bride's dress, and a drag there moves her; nothing is chosen
    // near the window's corner either.
    tapAt(Vec2(4, 4));
    dragWorld(spot, Vec2(spot.x - 60, spot.y + 30));
    EXPECT_EQ(buttons()->getBgNum(), 1);
    EXPECT_EQ(countSound("buttondown.mp3"), 0);
    EXPECT_NE(bride()->getPosition(), girlAt);

    // Open: a drag from an option, from the chosen option or from the panel between options is
    // the picker's; the bride stays.
    dragWorld(Vec2(spot.x - 60, spot.y + 30), spot);  // her back where she was under the picker
    openBackgrounds();
    const Vec2 before = bride()->getPosition();
    dragWorld(centre(option), Vec2(300, 500));
    EXPECT_EQ(buttons()->getBgNum(), 2);
    dragWorld(centre(look(buttons()->getBgPanel(), "bg_2", 2)), Vec2(300, 500));
    const Rect panel = box(buttons()->getBgPanel());
    const Rect first = box(look(buttons()->getBgPanel(), "bg_1", 1));
    dragWorld(Vec2(first.getMaxX() + 3, panel.getMidY()), Vec2(300, 500));
    EXPECT_EQ(bride()->getPosition(), before);
    EXPECT_EQ(buttons()->getBgNum(), 2);
}

TEST_F(ShowTest, EachFigureChoiceShowsItsCompanionAndHidesTheOther) {
    ASSERT_NE(show()->getGroom(), nullptr);
    openFigures();
    struct Case {
        int choice;
        bool groom;
        bool bridesmaid;
    };
    for (const Case& c :
         {Case{2, true, false}, Case{3, false, true}, Case{1, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(c.choice);
        game.clearRecords();
        chooseFigure(c.choice);
        EXPECT_EQ(countSound("buttondown.mp3"), 1);
        EXPECT_EQ(game.isShown(*groom()), c.groom);
        EXPECT_EQ(game.isShown(*bridesmaid()), c.bridesmaid);
        EXPECT_TRUE(game.isShown(*bride()));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(look(buttons()->getRenwuPanel(), "renwu_" + std::to_string(k), 2)->isVisible(),
                      k == c.choice);
        }
    }
    // The groom and the bridesmaid stand 250 units to the right of the bride (all brought into the
    // window together), in their outfits.
    EXPECT_NEAR(show()->getGroom()->getPositionX() - show()->getBride()->getPositionX(), 250, 0.01);
    EXPECT_NEAR(show()->getFriend()->getPositionX() - show()->getBride()->getPositionX(), 250, 0.01);
    EXPECT_FALSE(groom()->getChildByName("coat")->getChildren().empty());
    EXPECT_FALSE(bridesmaid()->getChildByName("coat")->getChildren().empty());
}

TEST_F(ShowTest, AFigureTakesATouchOnlyWhileShownAndTheOneDrawnOnTopFirst) {
    ASSERT_NE(show()->getGroom(), nullptr);
    const Rect brideBox = box(bride());
    const Rect groomBox = box(groom());
    ASSERT_LT(groomBox.getMinX(), brideBox.getMaxX());  // they overlap
    const Vec2 overlap((groomBox.getMinX() + brideBox.getMaxX()) / 2, 600);
    const Vec2 groomOnly((brideBox.getMaxX() + 768) / 2, 600);

    // Neither companion is chosen: a drag where they would stand is the bride's, and beside her
    // nobody's.
    Vec2 brideAt = bride()->getPosition();
    const Vec2 groomAt = groom()->getPosition();
    const Vec2 bridesmaidAt = bridesmaid()->getPosition();
    dragWorld(overlap, Vec2(overlap.x - 100, overlap.y));
    EXPECT_LT(bride()->getPosition().x, brideAt.x);
    dragWorld(groomOnly, Vec2(groomOnly.x - 100, groomOnly.y));
    EXPECT_EQ(groom()->getPosition(), groomAt);
    EXPECT_EQ(bridesmaid()->getPosition(), bridesmaidAt);
    dragWorld(Vec2(overlap.x - 100, overlap.y), overlap);  // the bride back in her place

    // With the groom: the bride, drawn over him, takes a touch where both stand.
    openFigures();
    chooseFigure(2);
    brideAt = bride()->getPosition();
    dragWorld(overlap, Vec2(overlap.x, overlap.y + 80));
    EXPECT_GT(bride()->getPosition().y, brideAt.y);
    EXPECT_EQ(groom()->getPosition(), groomAt);
    brideAt = bride()->getPosition();
    dragWorld(groomOnly, Vec2(groomOnly.x - 50, groomOnly.y + 40));
    EXPECT_LT(groom()->getPosition().x, groomAt.x);
    EXPECT_GT(groom()->getPosition().y, groomAt.y);
    EXPECT_EQ(bride()->getPosition(), brideAt);
    EXPECT_EQ(bridesmaid()->getPosition(), bridesmaidAt);  // hidden below him

    // With the bridesmaid instead: she takes her own touches, the groom (now hidden) none.
    chooseFigure(3);
    const Vec2 groomLeft = groom()->getPosition();
    dragWorld(groomOnly, Vec2(groomOnly.x - 30, groomOnly.y - 30));
    EXPECT_LT(bridesmaid()->getPosition().x, bridesmaidAt.x);
    EXPECT_EQ(groom()->getPosition(), groomLeft);
}

TEST_F(ShowTest, AFigureFollowsItsOwnFingerWhileAnotherWorksAPicker) {
    const Vec2 start = bride()->getPosition();
    const float scale = show()->getBride()->getReaderUINode()->getScaleX();
    const Vec2 grip(384, 600);
    game.touchDown(grip, 0);
    game.touchMove(Vec2(grip.x - 30, grip.y), 0);
    game.frames(1);
    // A second finger opens the figure picker, and presses its button again while it unfolds.
    const Vec2 button = centre(ui("renwuBtn"));
    game.touchDown(button, 1);
    game.touchUp(button, 1);
    game.frames(10);
    game.touchDown(button, 1);
    game.touchMove(Vec2(button.x - 200, button.y + 300), 1);  // a stray slide: nothing follows it
    game.touchUp(Vec2(button.x - 200, button.y + 300), 1);
    game.touchMove(Vec2(grip.x - 60, grip.y + 20), 0);
    game.frames(1);
    game.touchUp(Vec2(grip.x - 60, grip.y + 20), 0);
    EXPECT_NEAR(bride()->getPositionX(), start.x - 60 / scale, 0.01);
    EXPECT_NEAR(bride()->getPositionY(), start.y + 20 / scale, 0.01);
    EXPECT_GT(buttons()->getRenwuPanel()->getScaleX(), 0);  // the picker opened all the same
}

TEST_F(ShowTest, AFigureDraggedFarOutKeepsAQuarterOfItselfInsideTheWindow) {
    struct Case {
        const char* name;
        Vec2 by;
    };
    for (const Case& c : {Case{"left", Vec2(-3000, 0)}, Case{"right", Vec2(3000, 0)},
                          Case{"up", Vec2(0, 3000)}, Case{"down", Vec2(0, -3000)}}) {
        SCOPED_TRACE(c.name);
        const Rect before = box(bride());
        const Vec2 from(before.getMidX(), before.getMidY());
        // A drag far past the edge, in one long stroke.
        game.drag(from.x, 1024 - from.y, from.x + c.by.x, 1024 - (from.y + c.by.y), 0.5);
        game.frames(1);
        const Rect after = box(bride());
        const float insideX = std::min(after.getMaxX(), 768.0f) - std::max(after.getMinX(), 0.0f);
        const float insideY = std::min(after.getMaxY(), 1024.0f) - std::max(after.getMinY(), 0.0f);
        EXPECT_GE(insideX, after.size.width / 4 - 0.5f);
        EXPECT_GE(insideY, after.size.height / 4 - 0.5f);
        EXPECT_TRUE(c.by.x == 0 || insideX < after.size.width / 2) << "she went out as far as allowed";
        EXPECT_TRUE(c.by.y == 0 || insideY < after.size.height / 2);
        // And she can be taken back.
        const Vec2 grip(std::clamp(after.getMidX(), std::max(after.getMinX(), 0.0f) + 5,
                                   std::min(after.getMaxX(), 768.0f) - 5),
                        std::clamp(after.getMidY(), std::max(after.getMinY(), 0.0f) + 5,
                                   std::min(after.getMaxY(), 1024.0f) - 5));
        dragWorld(grip, Vec2(grip.x + (from.x - after.getMidX()), grip.y + (from.y - after.getMidY())));
        EXPECT_NEAR(box(bride()).getMidX(), before.getMidX(), 1);
        EXPECT_NEAR(box(bride()).getMidY(), before.getMidY(), 1);
    }
}

TEST_F(ShowTest, EveryBalloonRisesAndFallsInTheSameRandomTimeBetweenOneAndFourSeconds) {
    struct Track {
        Node* piece;
        float rise;
        std::vector<float> y;  // one sample per frame
    };
    std::vector<Track> tracks;
    for (const char* name : kBackgrounds) {
        for (Node* piece : background(name)->getChildren()) {
            if (piece->getName() == "qiqiu") tracks.push_back({piece, 100, {}});
            if (piece->getName() == "qiqiu1") tracks.push_back({piece, 20, {}});
        }
    }
    ASSERT_GE(tracks.size(), 6u);
    constexpr int kFrames = 12 * 60;  // room for the first top and a whole cycle of the slowest
    for (int frame = 0; frame < kFrames; ++frame) {
        game.frames(1);
        for (Track& track : tracks) track.y.push_back(track.piece->getPositionY());
    }
    std::vector<float> durations;
    for (const Track& track : tracks) {
        const auto [low, high] = std::minmax_element(track.y.begin(), track.y.end());
        EXPECT_NEAR(*high - *low, track.rise, 0.01) << track.piece->getName();
        // The frames of the first top, the bottom after it and the next top.
        std::vector<int> turns;
        bool wantTop = true;
        for (int i = 0; i < kFrames && turns.size() < 3; ++i) {
            const float target = wantTop ? *high : *low;
            if (std::abs(track.y[i] - target) < 0.01f) {
                turns.push_back(i);
                wantTop = !wantTop;
            }
        }
        ASSERT_EQ(turns.size(), 3u) << track.piece->getName();
        const float fall = static_cast<float>(turns[1] - turns[0]) / 60;
        const float riseAgain = static_cast<float>(turns[2] - turns[1]) / 60;
        EXPECT_NEAR(fall, riseAgain, 1.5 / 60);
        EXPECT_GE(fall, 1.0 - 1.5 / 60);
        EXPECT_LE(fall, 3.9 + 1.5 / 60);
        // In tenths of a second.
        EXPECT_NEAR(fall * 10, std::round(fall * 10), 0.25);
        durations.push_back(fall);
    }
    // Each balloon draws its own time.
    std::sort(durations.begin(), durations.end());
    EXPECT_GT(durations.back() - durations.front(), 0.2f);
}

}  // namespace
