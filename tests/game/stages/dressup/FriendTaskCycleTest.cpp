// The whole task cycle as a player meets it: the 240 s timer picks a wish, the
// phone rings on the street and its last entry opens the bridesmaid's shop; she
// is dressed for the wish from her wardrobe, the show brings the bride in, the
// verdict is a success, the gift box opens on the piece won, and the groom's
// room then offers that piece.
#include <gtest/gtest.h>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/PhoneListIconMediator.h"
#include "game/screens/PhoneMediator.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/dressup/FriendDressUpFixture.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/HeZiMediator.h"
#include "game/stages/dressup/JiaJuListMediator.h"
#include "game/stages/dressup/TaskFlagMediator.h"
#include "game/support/StageProbe.h"
#include "game/toolkit/CategoryButtonMediator.h"
#include "game/toolkit/DressIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Sprite.h"

using game::DRESSTYPE;
using game::GameData;
using platform::Node;

namespace {

class FriendTaskCycleTest : public gametest::FriendDressUpFixture {
protected:
    template <typename T>
    T* current() const {
        return dynamic_cast<T*>(game::GameCoreLayer::getInstance()->getUINode());
    }
    template <typename T>
    T* overlay() const {
        return gametest::childOf<T>(game::GameUiLayer::getInstance());
    }
};

TEST_F(FriendTaskCycleTest, APlayerWinsTheWishAndFindsTheNewPieceInTheGroomsRoom) {
    ASSERT_TRUE(game.enterStage(game::SCENE_STREET));
    ASSERT_NE(current<game::StreetMediator>(), nullptr);
    ASSERT_EQ(GameData::getInstance()->getTaskNum(), 0);

    game.advance(240);  // the core layer's timer picks the wish
    const int task = GameData::getInstance()->getTaskNum();
    ASSERT_GE(task, 1);
    ASSERT_LE(task, 3);

    // The phone: the chat grows to its "go" entry, which opens the shop.
    auto* phone = dynamic_cast<game::PhoneMediator*>(game.find("PhoneMediator"));
    ASSERT_NE(phone, nullptr);
    tapNode(*phone->getReaderUINode()->getChildByName("phone_jiejing"), 0.1);
    game.advance(16.5);
    ASSERT_NE(phone->getList(), nullptr);
    ASSERT_EQ(phone->getList()->getIcons().size(), 8u);
    tapNode(*phone->getList()->getIcons().back(), 1.2);
    ASSERT_NE(stage(), nullptr);
    game.advance(2.0);

    // Dressed for the wish from her wardrobe.
    switch (task) {
        case 1:  // church: a dress, a bag, shoes and a hand-held item
            pressCategory(2);
            choose(game::DT_FRIEND_DRESS, 1);
            pressCategory(3);
            choose(game::DT_FRIEND_BAG, 1);
            choose(game::DT_FRIEND_SHOES, 1);
            break;
        case 2:  // seaside
            pressCategory(2);
            choose(game::DT_FRIEND_DRESS, 7);
            pressCategory(3);
            choose(game::DT_FRIEND_BAG, 8);
            choose(game::DT_FRIEND_SHOES, 7);
            choose(game::DT_FRIEND_SHOUCHI, 7);
            break;
        default:  // shopping: her top and trousers 1, a bag and shoes
            pressCategory(3);
            choose(game::DT_FRIEND_BAG, 4);
            choose(game::DT_FRIEND_SHOES, 3);
            break;
    }
    ASSERT_TRUE(stage()->decodeTaskSuccess())
        << "score " << game::FriendDressUpMediator::decodeTaskScore(task);

    tapNode(*stage()->getShowButton(), 8.2);
    auto* verdict = overlay<game::TaskFlagMediator>();
    ASSERT_NE(verdict, nullptr);
    EXPECT_TRUE(verdict->getIsSuccess());
    EXPECT_EQ(GameData::getInstance()->getTaskNum(), 0);
    const DRESSTYPE kind = verdict->getRewardType();
    const int num = verdict->getRewardNum();
    ASSERT_TRUE(game::isFurniture(kind));
    ASSERT_EQ(num, 2);

    tapNode(*game::GameReaderManager::getNodeFromParent(verdict->getReaderUINode(), "goBtn"), 0.1);
    auto* box = overlay<game::HeZiMediator>();
    ASSERT_NE(box, nullptr);
    tapNode(*box->getReaderUINode()->getChildByName("guanbi"), 0.5);
    EXPECT_TRUE(game.isShown(*box->getPrize()));
    tapNode(*box->getReaderUINode()->getChildByName("dakai"), 1.2);
    EXPECT_NE(current<game::StreetMediator>(), nullptr);
    EXPECT_EQ(overlay<game::HeZiMediator>(), nullptr);

    // The groom's room offers the piece won.
    ManDressUpFixture::enterStage();
    tapNode(*ManDressUpFixture::stage()->getRoomButton(), 0.8);
    game::DressIconMediator* won = nullptr;
    for (game::DressIconMediator* icon : icons(room()->getListPanel())) {
        if (icon->getDressType() == kind && icon->getNum() == num) won = icon;
    }
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->getIsExist());
}

}  // namespace
