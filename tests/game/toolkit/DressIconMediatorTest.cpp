// The wardrobe icon: its look by category, the tap that puts an item on (with
// the bridesmaid's dress excluding her top and trousers), unavailable items,
// and the reward-lock badge with one and with several videos ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bridge/ADManager.h"
#include "game/core/GameData.h"
#include "game/support/DressStageProbe.h"
#include "game/support/JavaCallRecorder.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/DressIconMediator.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/java/JavaBridge.h"
#include "platform/scene/Scene.h"
#include "support/GameHarness.h"

using namespace game;
using gametest::DressStageProbe;
using platform::Node;
using platform::RefPtr;

namespace {

// Taps wardrobe icons on a probe stage and checks what the taps leave behind. makeIcon ties an
// icon to a category and an item number; a test then changes the GameData singleton or calls
// onClick, and calls decodeClickEffect where the look has to follow the stored item. Results are
// read from the stored numbers, the probe's redraw and unavailable lists, the recorded sounds and
// the recorded Java calls. The badge tests also depend on ADManager::rewardCount, set before the
// tap, and on rewardBadgeList, which badged icons fill as they are made.
constexpr platform::Color3B kGrey{166, 166, 166};

class DressIconMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name : {"icon.png", "getfree.png", "dui.png", "bottom.png"}) {
            gametest::addTestPicture(name, 40, 40);
        }
        // Both recorders are fixture members installed by address, so TearDown has to take them
        // out before the fixture is destroyed.
        platform::AudioPlayer::setInstance(&audio);
        platform::JavaBridge::setInstance(&java);
        stage = DressStageProbe::create();
        scene()->addChild(stage.get());
    }
    void TearDown() override {
        // Node references go before the base fixture shuts down, while the recorders stay
        // installed until after it, so a sound or Java call made during the shutdown still reaches
        // a live object.
        icons.clear();
        stage = nullptr;
        GameFixture::TearDown();
        platform::AudioPlayer::setInstance(nullptr);
        platform::JavaBridge::setInstance(nullptr);
    }

    // An icon of item `num` of `type` owned by the probe stage; with `badge`, it carries the
    // reward-lock badge (recorded in the game state's badge list).
    DressIconMediator* makeIcon(DRESSTYPE type, int num, bool badge = false) {
        // The pointer handed back is borrowed: the icons vector holds the fixture's reference, so
        // a test that clears the vector must drop its own pointers too.
        DressIconMediator* icon = DressIconMediator::create();
        icon->setCallBackNode(stage.get());
        icon->setDressType(type);
        icon->setNum(num);
        icon->addFileName("icon.png", badge ? "getfree.png" : "", "", "", "bottom.png");
        stage->addChild(icon);
        icons.emplace_back(icon);
        return icon;
    }
    static Node* mainPicture(DressIconMediator* icon) {
        return icon->getChildByTag(ListIconMediator::kMainTag);
    }
    static bool hasBadge(DressIconMediator* icon) { return icon->getChildByTag(ListIconMediator::kBadgeTag); }
    static bool hasTick(DressIconMediator* icon) { return icon->getChildByTag(ListIconMediator::kTickTag); }
    long soundsPlayed() const {
        long count = 0;
        // A line counts once if it contains the file name anywhere, so the rest of the recorded
        // line's format does not matter.
        for (const std::string& line : audio.getLines())
            count += line.find("buttonclothes.mp3") != std::string::npos;
        return count;
    }

    RefPtr<DressStageProbe> stage;
    std::vector<RefPtr<DressIconMediator>> icons;
    platform::RecordingAudioPlayer audio;
    gametest::JavaCallRecorder java;
};

// With 3 stored for the category, the icon of item 3 must take the worn look and the icon of item
// 2 must keep the plain one, although both are refreshed in the same way.
TEST_F(DressIconMediatorTest, WornItemLooksByCategory) {
    struct Case {
        DRESSTYPE type;
        bool visible;
        int opacity;
        bool tick;
    };
    // A worn item leaves a faint copy of itself on its shelf; a colour in use shows faded and ticked.
    const Case cases[] = {
        {DT_HAIR, false, 255, false},         {DT_DRESS, false, 255, false},
        {DT_FRIEND_DRESS, false, 255, false}, {DT_MAN_SHOUCHI, false, 255, false},
        {DT_LIPSTICK, true, 100, true},       {DT_BROWBRUSH, true, 100, true},
        {DT_JIAJU_BED, true, 255, true},      {DT_JIAJU_WARDROBE, true, 255, true},
    };
    GameData* data = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DressIconMediator* worn = makeIcon(c.type, 3);
        DressIconMediator* other = makeIcon(c.type, 2);
        data->setItemNum(c.type, 3);
        worn->decodeClickEffect();
        other->decodeClickEffect();
        EXPECT_EQ(mainPicture(worn)->isVisible(), c.visible);
        EXPECT_EQ(mainPicture(worn)->getOpacity(), c.opacity);
        EXPECT_EQ(hasTick(worn), c.tick);
        // The ghost is expected exactly where the main picture is hidden: hair has visible false
        // and needs one, a bed has visible true and must have none.
        EXPECT_EQ(worn->getChildByTag(game::ListIconMediator::kGhostTag) != nullptr, !c.visible);
        EXPECT_EQ(other->getChildByTag(game::ListIconMediator::kGhostTag), nullptr);
        EXPECT_TRUE(mainPicture(other)->isVisible());
        EXPECT_EQ(mainPicture(other)->getOpacity(), 255);
        EXPECT_FALSE(hasTick(other));
    }
}

// Refreshes the same icons twice, first with the hair's item 1 worn and then with item 2 stored,
// so the second pass has to undo what the first one added and not merely skip adding it.
TEST_F(DressIconMediatorTest, TakingTheItemOffBringsTheFullLookBack) {
    GameData* data = GameData::getInstance();
    DressIconMediator* hair = makeIcon(DT_HAIR, 1);  // worn by default
    DressIconMediator* lipstick = makeIcon(DT_LIPSTICK, 1);
    hair->decodeClickEffect();
    lipstick->decodeClickEffect();
    data->setHairNum(2);
    data->setLipstickNum(2);
    hair->decodeClickEffect();
    lipstick->decodeClickEffect();
    for (DressIconMediator* icon : {hair, lipstick}) {
        EXPECT_TRUE(mainPicture(icon)->isVisible());
        EXPECT_EQ(mainPicture(icon)->getOpacity(), 255);
        EXPECT_EQ(icon->getChildByTag(game::ListIconMediator::kGhostTag), nullptr) << "no copy left behind";
        EXPECT_FALSE(hasTick(icon));
    }
}

TEST_F(DressIconMediatorTest, OnlyTheChosenPieceOfFurnitureKeepsItsTick) {
    GameData* data = GameData::getInstance();
    std::vector<DressIconMediator*> beds = {makeIcon(DT_JIAJU_BED, 1), makeIcon(DT_JIAJU_BED, 2),
                                            makeIcon(DT_JIAJU_BED, 3)};
    // Beds 1 and 2 are chosen and then given up in turn, so their ticks must come off again; only
    // bed 3 is still the stored one after the last round.
    for (int chosen : {1, 2, 3}) {
        data->setJiaJuBedNum(chosen);
        for (DressIconMediator* bed : beds) bed->decodeClickEffect();
    }
    EXPECT_FALSE(hasTick(beds[0]));
    EXPECT_FALSE(hasTick(beds[1]));
    EXPECT_TRUE(hasTick(beds[2]));
    // Refreshing a bed that is already ticked must not stack a second tick. The children are
    // counted by tag because a lookup by tag returns a single child and would hide a duplicate.
    beds[2]->decodeClickEffect();
    int ticks = 0;
    for (Node* child : beds[2]->getChildren()) ticks += child->getTag() == ListIconMediator::kTickTag;
    EXPECT_EQ(ticks, 1);
}

TEST_F(DressIconMediatorTest, UnavailableItemIsGreyAndATapChangesNothing) {
    GameData* data = GameData::getInstance();
    DressIconMediator* bed = makeIcon(DT_JIAJU_BED, 2);
    DressIconMediator* owned = makeIcon(DT_JIAJU_BED, 1);
    bed->setIsExist(false);
    bed->decodeClickEffect();
    owned->decodeClickEffect();
    // Walks all children, so the background picture has to turn grey along with the item itself.
    for (Node* child : bed->getChildren()) EXPECT_EQ(child->getColor(), kGrey);
    for (Node* child : owned->getChildren()) EXPECT_EQ(child->getColor(), platform::Color3B::white());

    bed->onClick();
    // The stored bed is still 1, not the tapped 2: the tap goes to onDressUnavailable in place of
    // the path that stores, counts, redraws and plays the sound.
    EXPECT_EQ(data->getJiaJuBedNum(), 1);
    EXPECT_EQ(data->getMakeDressNum(), 0);
    EXPECT_TRUE(stage->redrawn.empty());
    EXPECT_EQ(stage->unavailable, std::vector<DRESSTYPE>{DT_JIAJU_BED});
    EXPECT_EQ(soundsPlayed(), 0);
}

TEST_F(DressIconMediatorTest, TapPutsTheItemOnEvenWhenAlreadyWorn) {
    GameData* data = GameData::getInstance();
    DressIconMediator* dress = makeIcon(DT_DRESS, 7);
    dress->onClick();
    EXPECT_EQ(data->getDressNum(), 7);
    dress->onClick();
    EXPECT_EQ(data->getDressNum(), 7);
    // Wearing dress 7 a second time is not cut short: two taps give a count of 2, two redraws and
    // two sounds. No Java call is made, since no video is needed for this item.
    EXPECT_EQ(data->getMakeDressNum(), 2);
    EXPECT_EQ(stage->redrawn, (std::vector<DRESSTYPE>{DT_DRESS, DT_DRESS}));
    EXPECT_EQ(soundsPlayed(), 2);
    EXPECT_TRUE(java.calls.empty());
}

TEST_F(DressIconMediatorTest, IconOfAStageWithoutWardrobeStillStoresTheItem) {
    DressIconMediator* icon = makeIcon(DT_EYE, 3);
    // The scene is not a DressStage, so the icon has nobody to ask for a redraw; storing the
    // number and playing the sound must not depend on that.
    icon->setCallBackNode(scene());
    icon->onClick();
    EXPECT_EQ(GameData::getInstance()->getEyeNum(), 3);
    EXPECT_EQ(soundsPlayed(), 1);
}

TEST_F(DressIconMediatorTest, BridesmaidsDressExcludesHerTopAndTrousers) {
    struct Case {
        const char* name;
        // Zero means that the piece is not worn.
        int coat, pants, dress;  // worn before the tap
        DRESSTYPE tapped;
        int num;
        int coatAfter, pantsAfter, dressAfter;
        // Exact order of the redraw requests; in each row the tapped category comes last, after
        // the pieces it displaces or brings back.
        std::vector<DRESSTYPE> redrawn;
    };
    // A top or trousers sets the dress to 0 and gives the other half item 1 if it was 0. Tapping
    // top 3 over dress 2 turns coat 0, trousers 0, dress 2 into 3, 1, 0 and redraws dress,
    // trousers, top. With trousers 4 already on, they stay 4 and are not redrawn, yet the dress is
    // redrawn even though it was 0 before.
    const Case cases[] = {
        {"top over a dress",
         0,
         0,
         2,
         DT_FRIEND_COAT,
         3,
         3,
         1,
         0,
         {DT_FRIEND_DRESS, DT_FRIEND_PANTS, DT_FRIEND_COAT}},
        {"top with trousers on", 1, 4, 0, DT_FRIEND_COAT, 3, 3, 4, 0, {DT_FRIEND_DRESS, DT_FRIEND_COAT}},
        {"trousers over a dress",
         0,
         0,
         2,
         DT_FRIEND_PANTS,
         5,
         1,
         5,
         0,
         {DT_FRIEND_DRESS, DT_FRIEND_COAT, DT_FRIEND_PANTS}},
        {"trousers with a top on", 2, 1, 0, DT_FRIEND_PANTS, 5, 2, 5, 0, {DT_FRIEND_DRESS, DT_FRIEND_PANTS}},
        {"dress over top and trousers",
         2,
         3,
         0,
         DT_FRIEND_DRESS,
         4,
         0,
         0,
         4,
         {DT_FRIEND_COAT, DT_FRIEND_PANTS, DT_FRIEND_DRESS}},
        {"bag leaves the rest", 2, 3, 0, DT_FRIEND_BAG, 1, 2, 3, 0, {DT_FRIEND_BAG}},
    };
    GameData* data = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GameData lives on between rows, so all three pieces and the redraw list are set afresh
        // before the tap.
        data->setFriendCoatNum(c.coat);
        data->setFriendPantsNum(c.pants);
        data->setFriendDressNum(c.dress);
        stage->redrawn.clear();
        makeIcon(c.tapped, c.num)->onClick();
        EXPECT_EQ(data->getFriendCoatNum(), c.coatAfter);
        EXPECT_EQ(data->getFriendPantsNum(), c.pantsAfter);
        EXPECT_EQ(data->getFriendDressNum(), c.dressAfter);
        EXPECT_EQ(stage->redrawn, c.redrawn);
    }
}

// Three badged hair icons (items 5, 10, 15 are locked) of the open list.
class DressIconBadgeTest : public DressIconMediatorTest {
protected:
    void SetUp() override {
        DressIconMediatorTest::SetUp();
        for (int num : {5, 10, 15}) badged.push_back(makeIcon(DT_HAIR, num, true));
        // A fatal failure here keeps the test body from running, so the tests may index the three
        // icons and rely on a full badge list.
        ASSERT_EQ(GameData::getInstance()->rewardBadgeList.size(), 3u);
    }
    // Borrowed pointers to icons held by the base fixture, so this vector is cleared whenever that
    // one is.
    std::vector<DressIconMediator*> badged;
};

TEST_F(DressIconBadgeTest, WithSeveralVideosReadyOnlyTheTappedBadgeGoes) {
    ADManager::rewardCount = 2;
    GameData* data = GameData::getInstance();
    // The middle icon is tapped so that a neighbour on either side can show that its badge stayed.
    badged[1]->onClick();
    EXPECT_FALSE(hasBadge(badged[1]));
    EXPECT_TRUE(hasBadge(badged[0]));
    EXPECT_TRUE(hasBadge(badged[2]));
    EXPECT_EQ(data->rewardBadgeList.size(), 2u);
    EXPECT_EQ(java.count("showCBRewardJNI"), 1);
    // The flags are indexed by item number: of all of them only index 10 may be set by the tap on
    // item 10.
    for (int item = 0; item < GameData::kRewardFlagCount; ++item) {
        EXPECT_EQ(data->hairRewardFlags[static_cast<std::size_t>(item)], item == 10) << item;
    }
    // The video does not put the item on; the next tap does.
    EXPECT_EQ(data->getHairNum(), 1);
    EXPECT_TRUE(stage->redrawn.empty());
    badged[1]->onClick();
    EXPECT_EQ(data->getHairNum(), 10);
    // Still one video: with its badge gone, the icon's second tap goes straight to wearing the
    // item.
    EXPECT_EQ(java.count("showCBRewardJNI"), 1);
}

TEST_F(DressIconBadgeTest, WithOneVideoReadyEveryBadgeGoesButOnlyTheTappedItemUnlocks) {
    // Zero videos ready must behave like one, so both counts run through the same checks.
    for (int count : {1, 0}) {
        SCOPED_TRACE(count);
        // The reset comes before the new icons are made, so the badge list they join holds none of
        // the previous round's badges.
        GameData::resetForNewRun();
        icons.clear();
        badged.clear();
        for (int num : {5, 10, 15}) badged.push_back(makeIcon(DT_HAIR, num, true));
        ADManager::rewardCount = count;
        GameData* data = GameData::getInstance();
        badged[0]->onClick();
        for (DressIconMediator* icon : badged) EXPECT_FALSE(hasBadge(icon));
        EXPECT_TRUE(data->rewardBadgeList.empty());
        EXPECT_TRUE(data->hairRewardFlags[5]);
        EXPECT_FALSE(data->hairRewardFlags[10]);
        EXPECT_FALSE(data->hairRewardFlags[15]);
        // A missing badge does not mean an unlocked item: item 10 has lost its picture but keeps
        // its lock.
        EXPECT_TRUE(data->isRewardLocked(DT_HAIR, 10));
    }
}

TEST_F(DressIconBadgeTest, BadgeTheListHasLostStillGoesAtTheTapAndTheItemCanBeWorn) {
    GameData* data = GameData::getInstance();
    data->rewardBadgeList.clear();  // emptied elsewhere while the list stays open
    for (int count : {2, 1}) {
        SCOPED_TRACE(count);
        ADManager::rewardCount = count;
        // Each count uses a fresh icon, item 5 for 2 and item 10 for 1, because a tapped badge
        // does not come back.
        DressIconMediator* icon = count == 2 ? badged[0] : badged[1];
        icon->onClick();
        EXPECT_FALSE(hasBadge(icon));
        icon->onClick();
        EXPECT_EQ(data->getHairNum(), icon->getNum());
    }
    EXPECT_EQ(java.count("showCBRewardJNI"), 2);
    // With the list empty, the one-video round has no other badges to clear, so the icon that was
    // not tapped keeps its own.
    EXPECT_TRUE(hasBadge(badged[2]));
}

TEST_F(DressIconBadgeTest, ABadgeOfACategoryWithoutOffersUnlocksNothing) {
    ADManager::rewardCount = 2;
    DressIconMediator* earring = makeIcon(DT_EARRING, 4, true);
    earring->onClick();
    EXPECT_FALSE(hasBadge(earring));
    EXPECT_EQ(java.count("showCBRewardJNI"), 1);
    // The tap still costs a video and removes the badge, but no earring is put on and the hair
    // locks stay as they were.
    EXPECT_EQ(GameData::getInstance()->getEarringNum(), 0);
    EXPECT_TRUE(GameData::getInstance()->isRewardLocked(DT_HAIR, 5));
}

}  // namespace
