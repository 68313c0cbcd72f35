// The page list of the figure stages: every category asked for, in order, one
// icon per item with its picture and the shelf below it, a badge on the items
// still locked while a video is ready, all in the game state's icon list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/support/DressStageProbe.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/WardrobePageList.h"
#include "support/GameHarness.h"

using game::DRESSTYPE;
using platform::Node;

namespace {

class TwoCategoryList : public game::WardrobePageList {
public:
    static TwoCategoryList* create() { return platform::createAutoreleased<TwoCategoryList>(); }
    const game::WardrobeTable& getWardrobe() const override { return wardrobe_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);
    TwoCategoryList() = default;
    // Pictures of the groom's wardrobe, which the build makes.
    static constexpr game::WardrobeRow kRows[] = {{1, {game::DT_MAN_WAITAO, 8, "_waitao", "_man.png"}, true},
                                                  {1, {game::DT_MAN_TIE, 3, "_tie", "_man.png"}, false}};
    const game::WardrobeTable wardrobe_{kRows};
};

TEST(WardrobePageListTest, BuildsEveryCategoryOfThePageInOrderWithShelvesAndBadges) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot());
    game.advance(2.0);
    game.reward(true, 2);
    auto* stage = gametest::DressStageProbe::create();
    auto* list = TwoCategoryList::create();
    list->setCallBackNode(stage);
    stage->addChild(list);
    game::GameCoreLayer::getInstance()->addChild(stage);
    ASSERT_TRUE(list->getIsVer());
    ASSERT_NE(list->getReaderUINode(), nullptr) << "dressup_UI2.csb";

    list->addDressIcon(game::DT_MAN_WAITAO);
    list->addDressIcon(game::DT_NONE);  // a category the list does not offer adds nothing
    list->addDressIcon(game::DT_MAN_TIE);
    list->addDressIconEnd(false);

    const auto& icons = game::GameData::getInstance()->wardrobeIconList;
    ASSERT_EQ(icons.size(), 11u);
    std::vector<std::string> pictures;
    std::vector<int> badged;
    for (const auto& entry : icons) {
        auto* icon = dynamic_cast<game::DressIconMediator*>(entry.get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getCallBackNode(), stage);
        pictures.push_back(icon->getFileName());
        if (icon->getChildByTag(game::ListIconMediator::kBadgeTag)) badged.push_back(icon->getNum());
        // Main picture, shelf, and the badge where there is one.
        bool shelf = false;
        for (Node* child : icon->getChildren()) shelf |= child->getPictureName() == "2ban_dressup.png";
        EXPECT_TRUE(shelf) << icon->getFileName();
    }
    EXPECT_EQ(pictures.front(), "_waitao1_man.png");
    EXPECT_EQ(pictures[7], "_waitao8_man.png");
    EXPECT_EQ(pictures[8], "_tie1_man.png");
    EXPECT_EQ(pictures.back(), "_tie3_man.png");
    EXPECT_EQ(badged, (std::vector<int>{4, 8}));  // the jackets' locked items; ties have none
    EXPECT_EQ(list->getCurrentDressType(), game::DT_MAN_TIE);
}

}  // namespace
