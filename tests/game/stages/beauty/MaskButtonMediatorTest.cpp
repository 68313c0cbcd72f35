// The facial mask stage played through its tool panel: masks painted where
// they pass and rinsed off by the showers, the eyes shut for the drag, sounds
// and particles for the tools, tips that act off the finger, eye pads and the
// nose strip placed one per drag, page changes, and leaving in mid-drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/GameEffectLayer.h"
#include "game/stages/beauty/MaskFixture.h"
#include "game/support/DrawnEdges.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

using platform::Node;
using platform::Vec2;

namespace {

// Plays the mask stage with real touches. A test picks a tool off the panel with pickUp, walks the
// finger with moveAlong and lifts it with up or useTool. It then reads the result from the
// painter's working image, the nodes of the face, the particle list and the recorded audio lines.
// What a tool holds for its drag is checked before the lift, and what it must let go is checked
// after. The helpers here turn file names into effect ids and give points as fractions of the mask
// layer, so the tests do not depend on where the face stands.
class MaskButtonMediatorTest : public gametest::MaskFixture {
protected:
    // Matches a part of a line, so a caller can leave out the effect id at its end. Lines of
    // earlier drags still match until clearRecords runs.
    bool heardLine(const std::string& part) const {
        const auto& lines = game.audioLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The id of the last effect started with that file, as the audio lines give it.
    std::string effectId(const std::string& file) const {
        // Stays empty when the file never started; a later start overwrites an earlier one, so the
        // last id wins.
        std::string id;
        for (const std::string& line : game.audioLines()) {
            // The search below is tied to position 0, which makes it a prefix test. The id is what
            // follows the last space: a line ending in " 7" gives "7".
            const std::string start = "audio effect " + file;
            if (line.rfind(start, 0) == 0) id = line.substr(line.rfind(' ') + 1);
        }
        return id;
    }
    // The empty check matters: without an id the search would be for "audio stopEffect " alone,
    // which the stop of another sound would satisfy.
    bool stopped(const std::string& file) const {
        const std::string id = effectId(file);
        return !id.empty() && heardLine("audio stopEffect " + id);
    }
    // Compares the owner's address without reading through it, and counts rather than finds, so a
    // doubled effect shows up as 2.
    size_t particlesOf(const Node* owner) const {
        const auto& list = game::GameEffectLayer::getInstance()->getParticleList();
        return static_cast<size_t>(std::count_if(
            list.begin(), list.end(), [&](const game::EFFECTPARTICLE& e) { return e.owner == owner; }));
    }
    // A line across the upper cheeks of the mask layer, and a point the line never comes near.
    Vec2 lineStart() const { return onLayer(0.2f, 0.45f); }
    Vec2 lineEnd() const { return onLayer(0.8f, 0.45f); }
    // At 0.08 of the height against the line's 0.45, over a third of the layer away, so a wide
    // brush does not reach it.
    Vec2 untouched() const { return onLayer(0.5f, 0.08f); }
    // Back and forth over the middle of the layer, for tools that paint off the finger.
    std::vector<Vec2> sweep() const {
        // Rows run at 0.6, 0.5, 0.4 and 0.3 of the height. Even rows go left to right and odd rows
        // right to left, so a row starts on the side where the last one ended and the finger just
        // drops down to it.
        std::vector<Vec2> path;
        for (int row = 0; row < 4; ++row) {
            const float y = 0.6f - 0.1f * static_cast<float>(row);
            path.push_back(onLayer(row % 2 ? 0.8f : 0.2f, y));
            path.push_back(onLayer(row % 2 ? 0.2f : 0.8f, y));
        }
        return path;
    }
    // Stamps are queued by the drag, so the working image is read after some frames have passed.
    void settlePaint() { game.advance(0.3); }
};

TEST_F(MaskButtonMediatorTest, AMaskPaintsWhereItPassesWithTheEyesShutForTheDrag) {
    ASSERT_EQ(maskAlpha(lineStart()), 0) << "the layer starts blank";
    const Vec2 from = pickUp("mianmo_1");
    EXPECT_TRUE(eyesClosed());
    EXPECT_TRUE(heardLine("audio effect mianmo.mp3 loop"));
    const Vec2 end = moveAlong(from, {lineStart(), lineEnd()});
    settlePaint();
    EXPECT_GT(maskAlpha(onLayer(0.5f, 0.45f)), 0);
    // The counterpart to the check above: a layer filled as a whole would pass that one and fail
    // here.
    EXPECT_EQ(maskAlpha(untouched()), 0);
    up(end);
    EXPECT_FALSE(eyesClosed());
    // The count is checked as well as the lids, since a hold left over would keep the eyes shut
    // after a later drag.
    EXPECT_EQ(face->getYanPiVisNum(), 0);
    EXPECT_TRUE(stopped("mianmo.mp3"));
    // The sprite shows the painted image, not only the painter's copy of it.
    const platform::Texture* shown = face->getMianMo()->getTexture();
    ASSERT_NE(shown, nullptr);
    // The blank mask's name is the key of the painter's working image, the same one maskAlpha
    // reads.
    platform::Image* image =
        game::DrawImageManager::getInstance()->getInitImageIcon(game::MaskMediator::kBlankMask);
    EXPECT_EQ(shown->getPixels(),
              std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()));
}

TEST_F(MaskButtonMediatorTest, AShowerRinsesThePaintedMaskWithItsSprayFollowing) {
    useTool("mianmo_1", {lineStart(), lineEnd()});
    settlePaint();
    const Vec2 probe = onLayer(0.5f, 0.45f);
    // Kept as a number because the shower is expected to lower the alpha here, not to bring it to
    // 0 in a few passes.
    const uint8_t painted = maskAlpha(probe);
    ASSERT_GT(painted, 0);

    const Vec2 from = pickUp("mianmo_chongxi_1");
    // Fetched while the tool is held; the same pointer serves after the lift to ask whether its
    // spray is gone.
    Node* icon = panel->getDropIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPictureName(), "_shower_mask.png");
    EXPECT_EQ(particlesOf(icon), 1u) << "the spray";
    EXPECT_TRUE(eyesClosed());
    // The shower rinses at a point left of and above the finger: sweep so that point crosses the probe.
    const Vec2 offset(icon->getContentSize().width * 0.3f * icon->getScaleX(),
                      -icon->getContentSize().height * 0.2f * icon->getScaleY());
    // The rinse point is the finger minus offset, so a finger at probe + offset rinses the probe
    // itself. For an icon of 200 by 100 at scale 1 the offset is (60, -20): the finger goes 60
    // right of the probe and 20 below. This first move stops 30 units lower still.
    Vec2 at = moveAlong(from, {probe + offset + Vec2(0, -30)});
    // Even passes end 30 above and odd ones 30 below. As the start is below, the rinse point
    // crosses the probe once in each of the six passes.
    for (int pass = 0; pass < 6; ++pass)
        at = moveAlong(at, {probe + offset + Vec2(0, pass % 2 ? -30.0f : 30.0f)});
    settlePaint();
    EXPECT_LT(maskAlpha(probe), painted);
    up(at);
    EXPECT_EQ(particlesOf(icon), 0u);
    EXPECT_TRUE(stopped("shower.mp3"));
    EXPECT_FALSE(eyesClosed());
}

TEST_F(MaskButtonMediatorTest, SprayingToolsCarryTheirParticlesAndLetThemGoAtTheEnd) {
    struct Case {
        int page;
        const char* tool;
        const char* sound;  // played once as the tool is picked up
    };
    for (const Case& c : {Case{0, "zhenglianqi", "sizzle.mp3"}, Case{4, "fendi", "blush.mp3"},
                          Case{4, "shuazi", "blush.mp3"}}) {
        SCOPED_TRACE(c.tool);
        turnToPage(c.page);
        game.clearRecords();
        const Vec2 from = pickUp(c.tool);
        Node* icon = panel->getDropIcon();
        ASSERT_EQ(particlesOf(icon), 1u);
        platform::ParticleSystem* system = nullptr;
        for (const auto& entry : game::GameEffectLayer::getInstance()->getParticleList())
            if (entry.owner == icon) system = entry.particle;
        const Vec2 before = system->getPosition();
        const Vec2 end = moveAlong(from, {onLayer(0.5f, 0.5f)});
        EXPECT_GT(system->getPosition().distance(before), 100) << "the particles follow the tool";
        EXPECT_TRUE(heardLine(std::string("audio effect ") + c.sound + " ->"));
        up(end);
        EXPECT_EQ(particlesOf(icon), 0u);
        EXPECT_FALSE(system->isActive());
        game.advance(0.5);
    }
}

TEST_F(MaskButtonMediatorTest, TiltedToolsActWhereTheirTipIsDrawnNotUnderTheFinger) {
    struct Case {
        const char* tool;
        Node* mark;
        float tilt;
        bool (*done)(const Node* mark);
    };
    // The swab wipes only a mark whose spot is gone: the first spot is, its mark is the swab's.
    nodes("fenci")[0]->setOpacity(0);
    const Case cases[] = {
        {"fenci", nodes("fenci")[1], 30, [](const Node* spot) { return spot->getOpacity() < 255; }},
        {"mianbang", nodes("fencibg")[0], 30, [](const Node* mark) { return mark->getOpacity() < 255; }},
        {"zameijia", nodes("zamei")[0], 60, [](const Node* hair) { return !hair->isVisible(); }},
    };
    turnToPage(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Node* mark = c.mark;
        const Vec2 target = worldOf(mark);
        const Vec2 from = pickUp(c.tool);
        game.advance(0.35);  // the tilt
        auto* icon = dynamic_cast<platform::Sprite*>(panel->getDropIcon());
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getRotation(), c.tilt);
        // The finger right on the mark, come from the left and above so that the tip, off to the
        // upper left, never passed it.
        Vec2 at = moveAlong(from, {target + Vec2(-200, -200), target + Vec2(-200, 60), target + Vec2(0, 60),
                                   target, target + Vec2(0, 2)});
        EXPECT_FALSE(c.done(mark));
        // The drawn tip, the left end of the picture lying flat, is where the tool works: brought
        // onto the mark from the right, below the mark's height until then.
        const Vec2 tip = gametest::drawnEdges(*icon)[0] - at;
        at = moveAlong(at, {target + Vec2(0, -150), target - tip + Vec2(120, 0), target - tip});
        EXPECT_TRUE(c.done(mark));
        up(at);
        game.advance(0.4);
    }
}

TEST_F(MaskButtonMediatorTest, OneDragPutsOnOnePadAndTheNoseStripHintsBlinkOnlyWhileSought) {
    turnToPage(1);
    const Vec2 from = pickUp("yanmo");
    Node* icon = panel->getDropIcon();
    EXPECT_EQ(icon->getPictureName(), "pouch_5_mask.png");
    // The path crosses two free places in one drag: the first takes the pad, and the second shows
    // that the drag has nothing left to give.
    const Vec2 end = moveAlong(from, {worldOf(nodes("yanmo")[0]), worldOf(nodes("yanmo")[1])});
    EXPECT_FALSE(icon->isVisible()) << "the pad stays on the face";
    EXPECT_EQ(nodes("yanmo")[0]->getOpacity(), 255);
    // Opacity 1 stands for an empty place and 255 for a pad that is on.
    EXPECT_EQ(nodes("yanmo")[1]->getOpacity(), 1) << "one pad per drag";
    up(end);
    // The drag is over, so it is the pad itself that holds the eyes now.
    EXPECT_TRUE(eyesClosed());

    turnToPage(5);
    EXPECT_LT(nodes("yanmo")[0]->getOpacity(), 255) << "a page change clears the pads";
    const Vec2 stripFrom = pickUp("bitie");
    EXPECT_EQ(panel->getDropIcon()->getPictureName(), "_bitie_mask.png");
    // A point low on the layer, away from the nose, so the strip is dragged over the face without
    // finding its place.
    const Vec2 miss = moveAlong(stripFrom, {onLayer(0.5f, 0.15f)});
    for (Node* hint : nodes("bitie_bg")) EXPECT_TRUE(hint->isVisible());
    up(miss);
    for (Node* hint : nodes("bitie_bg")) EXPECT_FALSE(hint->isVisible()) << "no strip: the hints stop";
    EXPECT_LT(node("bitie")->getOpacity(), 255);
}

TEST_F(MaskButtonMediatorTest, APageChangeSlidesTheLemonMaskOffAndErasesThePaint) {
    turnToPage(2);
    useTool("mianmo_3", sweep());
    useTool("bigyanmo", {worldOf(node("bigyanmo"))});
    settlePaint();
    ASSERT_EQ(node("bigyanmo")->getOpacity(), 255);
    // The mask drag and the lemon mask's own drag have ended, so this hold comes from the lemon
    // mask lying on the face.
    ASSERT_TRUE(eyesClosed());
    const Vec2 probe = onLayer(0.5f, 0.45f);
    ASSERT_GT(maskAlpha(probe), 0);
    // Taken before the slide, which moves the node down and must put it back here for its next
    // use.
    const float home = node("bigyanmo")->getPositionY();

    swipePage(true);
    ASSERT_EQ(panel->getCurrentPage(), 3);
    // swipePage lets 0.3 s pass after the lift, so this looks at the slide while it is under way;
    // the 0.5 s below sees it through.
    EXPECT_LT(node("bigyanmo")->getPositionY(), home) << "sliding down";
    EXPECT_EQ(maskAlpha(probe), 0) << "the painted mask is gone";
    EXPECT_EQ(face->getMianMo()->getPictureName(), game::MaskMediator::kBlankMask);
    game.advance(0.5);
    EXPECT_EQ(node("bigyanmo")->getOpacity(), 1);
    EXPECT_FLOAT_EQ(node("bigyanmo")->getPositionY(), home);
    EXPECT_FALSE(eyesClosed());
}

TEST_F(MaskButtonMediatorTest, TheThirdShowerTakesTheLemonMaskOffBeforeRinsing) {
    turnToPage(2);
    useTool("bigyanmo", {worldOf(node("bigyanmo"))});
    game.advance(0.5);
    const float home = node("bigyanmo")->getPositionY();
    // pickUp presses and waits without a move, so what follows is set off by the pick-up itself.
    pickUp("mianmo_chongxi_3");  // held still: no move at all
    game.advance(0.25);
    EXPECT_LT(node("bigyanmo")->getPositionY(), home);
    game.advance(0.35);
    EXPECT_EQ(node("bigyanmo")->getOpacity(), 1);
    EXPECT_TRUE(eyesClosed()) << "the shower itself holds them for its drag";
}

TEST_F(MaskButtonMediatorTest, LeavingInMidDragEndsItAndTheNextVisitStartsBlank) {
    const Vec2 from = pickUp("mianmo_1");
    const Vec2 held = moveAlong(from, {lineStart(), lineEnd()});
    ASSERT_TRUE(game.enterStage(game::SCENE_MASK));  // reset, the finger still down
    up(held);
    EXPECT_TRUE(stopped("mianmo.mp3"));
    EXPECT_TRUE(game::DrawImageManager::getInstance()->getPendingStamps().empty());
    enterMask();
    EXPECT_EQ(maskAlpha(onLayer(0.5f, 0.45f)), 0);

    const Vec2 showerFrom = pickUp("mianmo_chongxi_1");
    const Vec2 showerHeld = moveAlong(showerFrom, {onLayer(0.5f, 0.5f)});
    ASSERT_FALSE(game::GameEffectLayer::getInstance()->getParticleList().empty());
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    up(showerHeld);
    EXPECT_TRUE(stopped("shower.mp3"));
    EXPECT_TRUE(game::GameEffectLayer::getInstance()->getParticleList().empty());
}

}  // namespace
