// The outfit compositor: every category's slot and picture on the figures and on
// the makeup stage's head, back slots, taking items off, redrawing twice, the
// grey-to-white fades, pictures missing for a number, and the painted face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/stages/dressup/DressMediator.h"
#include "game/support/TestPictures.h"
#include "game/toolkit/DressIconMediator.h"
#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using namespace game;
using platform::Node;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {

// Tests the compositor on node trees built by hand. A test registers small pictures, stores an
// item number in GameData and calls addDressUpDress, addMakeUpDress or addFace, then reads the
// picture names found under the slots. Pictures must be registered before they are drawn, and a
// tree must be built before its slots are read. GameData is the shared state: the drawing calls
// get a category and take the number from there. New sprites start in the grey below and turn
// white, so colours are read at set times after drawing.
constexpr platform::Color3B kGrey{166, 166, 166};

// A stage whose scene file is built by hand: a figure "girl" with every slot the compositor fills
// on the bride, bridesmaid and groom, and a makeup head with its slots under the root.
class TestDressStage : public DressMediator {
public:
    // The new stage is autoreleased, so a caller that keeps it past the next drain needs its own
    // reference, as the fixture's RefPtr does.
    static TestDressStage* create() { return platform::createAutoreleased<TestDressStage>(); }

    // Holds the slots of bride, bridesmaid and groom on one figure, so a single tree serves every
    // case. It is also the list the test of undrawn categories walks through.
    static constexpr const char* kFigureSlots[] = {
        "hair",  "earring", "necklace", "dress",  "dress_hou",  "headwear",
        "shoes", "shouchi", "shoutao",  "tousha", "tousha_hou", "coat",
        "pants", "bag",     "tie",      "waitao", "waitao_hou"};

    void buildFigure() {
        Node* root = Node::create();
        Node* girl = Node::create();
        girl->setName("girl");
        root->addChild(girl);
        for (const char* name : kFigureSlots) addSlot(girl, name);
        // A real sprite instead of an empty slot, because the painted face is scaled and centred
        // by this node's size of 120 by 150. SetUp registers the picture before this runs.
        auto* face = platform::Sprite::create("face_dressup.png");
        face->setName("face");
        girl->addChild(face);
        setReaderUINode(root);
    }
    // Has no "girl" node: the slots hang directly under the root, and "eye" sits one level deeper
    // inside "face".
    void buildHead() {
        Node* root = Node::create();
        for (const char* name : {"hair", "earring", "necklace", "headwear"}) addSlot(root, name);
        Node* face = addSlot(root, "face");
        addSlot(face, "eye");
        setReaderUINode(root);
    }
    Node* slot(const char* name) const {
        // One lookup for both trees: under "girl" if there is one, else under the root. Just the
        // direct children are searched, so "eye" must be reached through "face".
        Node* girl = getReaderUINode()->getChildByName("girl");
        return (girl ? girl : getReaderUINode())->getChildByName(name);
    }

private:
    static Node* addSlot(Node* parent, const char* name) {
        Node* slot = Node::create();
        slot->setName(name);
        // Any place other than the origin would do: it shows up a slot that was moved, or a sprite
        // that was given the slot's position on top of its own.
        slot->setPosition(100, 200);
        parent->addChild(slot);
        return slot;
    }
    // The constructor is private, so the factory that create uses has to be a friend.
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    TestDressStage() = default;
};

// The picture names a slot shows, in child order.
std::vector<std::string> pictures(Node* slot) {
    std::vector<std::string> names;
    for (Node* child : slot->getChildren()) names.push_back(child->getPictureName());
    return names;
}

class DressMediatorTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Registered ahead of buildFigure, which makes the face sprite from it.
        gametest::addTestPicture("face_dressup.png", 120, 150);
        stage = TestDressStage::create();
        // Being in the running scene lets advance drive the colour fades of the sprites.
        scene()->addChild(stage.get());
    }
    void TearDown() override {
        // Drops the stage before the base class takes down the game it lives in.
        stage = nullptr;
        GameFixture::TearDown();
    }
    RefPtr<TestDressStage> stage;
};

// One row per category. A null backSlot means the category has no picture behind the figure, and
// back is then left unread.
struct FigureCase {
    DRESSTYPE type;
    const char* slot;
    std::string front;
    const char* backSlot;
    std::string back;
};

// Item 12 everywhere: two digits, no leading zero.
const std::vector<FigureCase> kFigureCases = {
    {DT_HAIR, "hair", "hair12_dress.png", nullptr, ""},
    {DT_EARRING, "earring", "earring12_dress.png", nullptr, ""},
    {DT_NECKLACE, "necklace", "necklace12_dress.png", nullptr, ""},
    {DT_DRESS, "dress", "dress12.png", "dress_hou", "dress_12.png"},
    {DT_HEADWEAR, "headwear", "head_wear12_dressup.png", nullptr, ""},
    {DT_SHOES, "shoes", "shoes12_dressup.png", nullptr, ""},
    {DT_BAO, "shouchi", "bao12.png", nullptr, ""},
    {DT_SHOUTAO, "shoutao", "shoutao12_dressup.png", nullptr, ""},
    {DT_TOUSHA, "tousha", "tousha12_dress.png", "tousha_hou", "tousha_12_dress.png"},
    {DT_FRIEND_COAT, "coat", "coat12_friend.png", nullptr, ""},
    {DT_FRIEND_SHOES, "shoes", "shoes12_friend.png", nullptr, ""},
    {DT_FRIEND_BAG, "bag", "bag12_friend.png", nullptr, ""},
    {DT_FRIEND_SHOUCHI, "shouchi", "shouchi12_friend.png", nullptr, ""},
    {DT_FRIEND_PANTS, "pants", "pants12_friend.png", nullptr, ""},
    {DT_FRIEND_DRESS, "dress", "dress12_friend.png", nullptr, ""},
    {DT_MAN_SHOES, "shoes", "shoes12_man.png", nullptr, ""},
    {DT_MAN_COAT, "coat", "coat12_man.png", nullptr, ""},
    {DT_MAN_TIE, "tie", "tie12_man.png", nullptr, ""},
    {DT_MAN_PANTS, "pants", "pants12_man.png", nullptr, ""},
    {DT_MAN_WAITAO, "waitao", "waitao12_man.png", "waitao_hou", "waitao_12_man.png"},
    {DT_MAN_SHOUCHI, "shouchi", "shouchi12_man.png", nullptr, ""},
};

TEST_F(DressMediatorTest, EveryFigureCategoryFillsItsSlotsWithItsPictures) {
    stage->buildFigure();
    GameData* data = GameData::getInstance();
    // The rows share one figure, and several use the same slot: "shoes" is filled for the bride,
    // then the bridesmaid, then the groom. A picture left by the earlier row would make the list
    // longer than one.
    for (const FigureCase& c : kFigureCases) {
        SCOPED_TRACE(c.front);
        gametest::addTestPicture(c.front);
        if (c.backSlot) gametest::addTestPicture(c.back);
        data->setItemNum(c.type, 12);
        stage->addDressUpDress(c.type);
        Node* slot = stage->slot(c.slot);
        // Also guards the two lines below, which take the first child.
        ASSERT_EQ(pictures(slot), std::vector<std::string>{c.front});
        // At the slot's origin with a centred anchor, so the slot alone decides where a garment
        // lies.
        EXPECT_EQ(slot->getChildren()[0]->getPosition(), Vec2(0, 0));
        EXPECT_EQ(slot->getChildren()[0]->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(slot->getPosition(), Vec2(100, 200));  // slots stay where the scene put them
        if (c.backSlot) {
            EXPECT_EQ(pictures(stage->slot(c.backSlot)), std::vector<std::string>{c.back});
        }
    }
}

TEST_F(DressMediatorTest, ItemZeroEmptiesTheSlotAndItsBackSlot) {
    stage->buildFigure();
    GameData* data = GameData::getInstance();
    for (const FigureCase& c : kFigureCases) {
        // Limited to dress, tousha and waitao, the rows that have something behind the figure to
        // clear.
        if (!c.backSlot) continue;
        SCOPED_TRACE(c.slot);
        gametest::addTestPicture(c.front);
        gametest::addTestPicture(c.back);
        data->setItemNum(c.type, 12);
        // The slots must be filled first, or finding them empty afterwards would prove nothing.
        stage->addDressUpDress(c.type);
        // 0 stands for wearing nothing, so no picture is registered for it.
        data->setItemNum(c.type, 0);
        stage->addDressUpDress(c.type);
        EXPECT_TRUE(stage->slot(c.slot)->getChildren().empty());
        EXPECT_TRUE(stage->slot(c.backSlot)->getChildren().empty());
    }
}

TEST_F(DressMediatorTest, RedrawingTwiceLeavesOneSpritePerSlot) {
    stage->buildFigure();
    gametest::addTestPicture("dress7.png");
    gametest::addTestPicture("dress_7.png");
    gametest::addTestPicture("dress3.png");
    gametest::addTestPicture("dress_3.png");
    GameData::getInstance()->setDressNum(7);
    stage->addDressUpDress(DT_DRESS);
    // The same item again: the old sprite has to be replaced, not covered by a second one.
    stage->addDressUpDress(DT_DRESS);
    EXPECT_EQ(pictures(stage->slot("dress")), std::vector<std::string>{"dress7.png"});
    EXPECT_EQ(pictures(stage->slot("dress_hou")), std::vector<std::string>{"dress_7.png"});
    GameData::getInstance()->setDressNum(3);
    stage->addDressUpDress(DT_DRESS);
    EXPECT_EQ(pictures(stage->slot("dress")), std::vector<std::string>{"dress3.png"});
    // The back slot is checked too, since a dress 3 in front of the back of dress 7 would go
    // unnoticed in the front slot.
    EXPECT_EQ(pictures(stage->slot("dress_hou")), std::vector<std::string>{"dress_3.png"});
}

TEST_F(DressMediatorTest, ANewGarmentTurnsFromGreyToWhiteInOneSecond) {
    stage->buildFigure();
    gametest::addTestPicture("tousha2_dress.png");
    gametest::addTestPicture("tousha_2_dress.png");
    GameData::getInstance()->setToushaNum(2);
    stage->addDressUpDress(DT_TOUSHA);
    Node* front = stage->slot("tousha")->getChildren()[0];
    Node* back = stage->slot("tousha_hou")->getChildren()[0];
    // Read before time passes, so this is the colour the sprite is created with.
    EXPECT_EQ(front->getColor(), kGrey);
    EXPECT_EQ(back->getColor(), kGrey);
    advance(0.5);
    // Strictly between the two ends, which a sudden switch would not satisfy; a steady fade from
    // 166 to 255 would stand near 210 here.
    EXPECT_GT(front->getColor().r, 166);
    EXPECT_LT(front->getColor().r, 255);
    // Brings the total to 1.05 s, a little past the second.
    advance(0.55);
    EXPECT_EQ(front->getColor(), platform::Color3B::white());
    EXPECT_EQ(back->getColor(), platform::Color3B::white());
}

TEST_F(DressMediatorTest, CategoriesNotDrawnOnAFigureChangeNothing) {
    stage->buildFigure();
    gametest::addTestPicture("hair1_dress.png");
    // No number was set, so this draws the default hairstyle, 1. It gives the test something that
    // a wrong call could wipe out.
    stage->addDressUpDress(DT_HAIR);
    // Starts after the hair is drawn, so that just the calls below are listened to.
    testscratch::LogCapture log;
    for (DRESSTYPE type : {DT_NONE, DT_WAITAO, DT_EYE, DT_LIPSTICK, DT_BROWBRUSH, DT_JIAJU_BED}) {
        stage->addDressUpDress(type);
    }
    for (const char* name : TestDressStage::kFigureSlots) {
        EXPECT_EQ(stage->slot(name)->getChildren().size(), std::string(name) == "hair" ? 1u : 0u) << name;
    }
    // These categories are passed over in silence, unlike a missing slot or picture, which is
    // logged.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DressMediatorTest, APictureMissingForTheNumberIsLoggedAndLeavesTheSlotEmpty) {
    stage->buildFigure();
    gametest::addTestPicture("dress4.png");
    gametest::addTestPicture("dress_4.png");
    // Fills both slots, so that the check further down shows the old dress being taken off.
    stage->addDressUpDress(DT_DRESS);  // 4 by default
    GameData::getInstance()->setDressNum(99);
    testscratch::LogCapture log;
    stage->addDressUpDress(DT_DRESS);
    // The old dress goes even though the new one cannot be loaded: the figure does not keep
    // wearing an item that is no longer the chosen one.
    EXPECT_TRUE(stage->slot("dress")->getChildren().empty());
    EXPECT_TRUE(stage->slot("dress_hou")->getChildren().empty());
    // The log must name the file, and other lines may stand beside it, for example one for the
    // back picture.
    bool named = false;
    for (const std::string& line : log.lines) named |= line.find("dress99.png") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(DressMediatorTest, AScenelessStageOrAMissingSlotIsLoggedNotFatal) {
    // These three calls come before a tree exists, so there is no root to search; returning
    // without a crash is the whole check.
    stage->addDressUpDress(DT_DRESS);  // no scene file at all
    stage->addMakeUpDress(DT_EYE);
    stage->addFace();
    stage->buildFigure();
    // Takes out a single slot and leaves the rest of the figure as it was.
    stage->slot("tie")->removeFromParent();
    // Opened after the calls without a tree, so their messages do not enter the count of one.
    testscratch::LogCapture log;
    stage->addDressUpDress(DT_MAN_TIE);
    ASSERT_EQ(log.lines.size(), 1u);
    // The slot's name is expected in quotes, which tells it apart from a file name that contains
    // "tie".
    EXPECT_NE(log.lines[0].find("\"tie\""), std::string::npos) << log.lines[0];
}

TEST_F(DressMediatorTest, MakeUpHeadRowsAndTheirHalfSecondTint) {
    stage->buildHead();
    struct Case {
        DRESSTYPE type;
        // Null for slots directly under the root; "eye" needs "face" as its parent.
        const char* parent;
        const char* slot;
        const char* picture;
    };
    const Case cases[] = {
        {DT_HAIR, nullptr, "hair", "hair3_makeup.png"},
        {DT_EARRING, nullptr, "earring", "earring3_makeup.png"},
        {DT_NECKLACE, nullptr, "necklace", "necklace3_makeup.png"},
        {DT_HEADWEAR, nullptr, "headwear", "head_wear3.png"},
        {DT_EYE, "face", "eye", "eye3.png"},
    };
    GameData* data = GameData::getInstance();
    // Plain pointers suffice, because the slots keep the sprites and nothing is redrawn until the
    // fades have been checked.
    std::vector<Node*> shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        gametest::addTestPicture(c.picture);
        data->setItemNum(c.type, 3);
        stage->addMakeUpDress(c.type);
        // Drawn twice on purpose: the head must end up with one sprite per slot, as the figure
        // does.
        stage->addMakeUpDress(c.type);
        Node* parent = c.parent ? stage->slot(c.parent) : stage->getReaderUINode();
        Node* slot = parent->getChildByName(c.slot);
        ASSERT_EQ(pictures(slot), std::vector<std::string>{c.picture});
        EXPECT_EQ(slot->getChildren()[0]->getColor(), kGrey);
        shown.push_back(slot->getChildren()[0]);
    }
    // No time passed while the rows were drawn, so all the fades start together. 0.25 s is within
    // the half second, and the next step ends at 0.55 s.
    advance(0.25);
    EXPECT_LT(shown[0]->getColor().r, 255);
    advance(0.3);
    for (Node* sprite : shown) EXPECT_EQ(sprite->getColor(), platform::Color3B::white());

    // The one row tried with 0 here, to show that the head takes items off as the figure does.
    data->setHeadWearNum(0);
    stage->addMakeUpDress(DT_HEADWEAR);
    EXPECT_TRUE(stage->slot("headwear")->getChildren().empty());
}

TEST_F(DressMediatorTest, WithoutAPaintedFaceTheScenesOwnFaceStays) {
    stage->buildFigure();
    Node* face = stage->slot("face");
    // A marker child: if addFace cleared the slot before it knew whether there was a painted face,
    // this would be gone.
    face->addChild(Node::create());
    stage->addFace();
    EXPECT_EQ(face->getChildren().size(), 1u);
    EXPECT_EQ(face->getPictureName(), "face_dressup.png");
}

TEST_F(DressMediatorTest, ThePaintedFaceFillsTheFaceSlotOnEveryStageThatShowsIt) {
    // Sized unlike the face, so that the two scales differ: 120 / 240 = 0.5 across and 150 / 200 =
    // 0.75 upwards. Swapped or shared scales would fail.
    RefPtr<platform::RenderTexture> painted = platform::RenderTexture::create(240, 200);
    ASSERT_TRUE(painted);
    GameData::getInstance()->setMakeUpRender(painted.get());
    // Releases what create left in the pool, so that the count taken next holds lasting references
    // alone.
    platform::AutoreleasePool::getInstance().drain();
    const unsigned held = painted->getReferenceCount();  // ours and the game state's

    for (int visit = 0; visit < 2; ++visit) {  // this stage, then the next one that shows her
        SCOPED_TRACE(visit);
        stage->buildFigure();
        Node* face = stage->slot("face");
        face->addChild(Node::create());  // whatever the scene put there goes
        stage->addFace();
        // The second call meets the texture already sitting in this slot and must leave it there
        // once, still alive.
        stage->addFace();
        ASSERT_EQ(face->getChildren().size(), 1u);
        // The very texture from the game state, not a copy of it.
        EXPECT_EQ(face->getChildren()[0], painted.get());
        EXPECT_EQ(painted->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The middle of the 120 by 150 face: 120 / 2 and 150 / 2.
        EXPECT_EQ(painted->getPosition(), Vec2(60, 75));
        EXPECT_FLOAT_EQ(painted->getScaleX(), 120.0f / 240);
        EXPECT_FLOAT_EQ(painted->getScaleY(), 150.0f / 200);

        // The texture is a node and can have one parent at a time, so the old figure has to let it
        // go before the next stage shows it.
        stage->removeFromParent();  // the stage changes
        platform::AutoreleasePool::getInstance().drain();
        // The assignment drops the fixture's reference to the old stage, so the old tree can give
        // up the texture.
        stage = TestDressStage::create();
        scene()->addChild(stage.get());
    }
    platform::AutoreleasePool::getInstance().drain();
    // Both stages that showed her have been replaced by now, so a higher count would mean a leaked
    // reference, and a lower one that the texture was released too often.
    EXPECT_EQ(painted->getReferenceCount(), held);
    EXPECT_EQ(GameData::getInstance()->getMakeUpRender(), painted.get());
}

TEST_F(DressMediatorTest, AWardrobeIconOnThisStageRedrawsTheFigure) {
    stage->buildFigure();
    gametest::addTestPicture("icon.png");
    gametest::addTestPicture("necklace5_dress.png");
    DressIconMediator* icon = DressIconMediator::create();
    // The icon redraws whichever stage it is given here, so this links the click to the figure
    // under test.
    icon->setCallBackNode(stage.get());
    icon->setDressType(DT_NECKLACE);
    icon->setNum(5);
    icon->addFileName("icon.png", "", "", "", "");
    icon->onClick();
    // The test never put a necklace number into GameData itself, so picture 5 shows that the click
    // stored the number before it asked for the redraw.
    EXPECT_EQ(pictures(stage->slot("necklace")), std::vector<std::string>{"necklace5_dress.png"});
}

}  // namespace
