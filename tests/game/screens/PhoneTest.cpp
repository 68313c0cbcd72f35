// The phone on the street: the empty panel without a task; with one the chat
// growing every 2 s up to eight entries, taps outside the panel, the offset
// carried over each rebuild, the ring, light and bars, the jump, and "go".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/SceneType.h"
#include "game/screens/PhoneListIconMediator.h"
#include "game/screens/StreetFixture.h"
#include "game/toolkit/ListMediator.h"

using game::ListMediator;
using game::PhoneListIconMediator;
using platform::Node;
using platform::Vec2;

namespace {

class PhoneTest : public gametest::StreetFixture {
protected:
    Node* part(const char* name) const { return phone->getReaderUINode()->getChildByName(name); }
    bool shown(const char* name) const { return part(name)->isVisible(); }
    void openChat() {
        tapNode(part("phone_jiejing"));
        ASSERT_TRUE(shown("bg"));
    }
    // A point on the street well away from the panel and the phone.
    void tapOutside() { tapAt(Vec2(60, 60)); }
    PhoneListIconMediator* entry(int place) const {
        return static_cast<PhoneListIconMediator*>(phone->getList()->getIcons().at(place - 1).get());
    }
    // Whether one of the entry's pictures is `file`.
    static bool shows(Node* icon, const std::string& file) {
        const auto& pictures = icon->getChildren();
        return std::any_of(pictures.begin(), pictures.end(),
                           [&](Node* picture) { return picture->getPictureName() == file; });
    }
};

TEST_F(PhoneTest, WithoutATaskThePhoneOpensAndClosesTheEmptyPanelAndHoldsOtherTouches) {
    enterStreet();
    openChat();
    EXPECT_TRUE(shown("quyu"));
    EXPECT_TRUE(shown("noduihua"));
    EXPECT_EQ(phone->getList(), nullptr);
    tapOutside();
    EXPECT_FALSE(street->getIsAutoStreet());  // the open panel kept the touch from the street
    EXPECT_EQ(phone->getShownCount(), 0);
    game.advance(3);
    EXPECT_EQ(phone->getShownCount(), 0);

    tapNode(part("phone_jiejing"));
    for (const char* name : {"bg", "quyu", "noduihua"}) EXPECT_FALSE(shown(name)) << name;
    tapOutside();
    EXPECT_TRUE(street->getIsAutoStreet());  // closed: the street has it
}

TEST_F(PhoneTest, WithATaskAMessageArrivesEveryTwoSecondsUpToEight) {
    game::GameData::getInstance()->setTaskNum(1);
    enterStreet();
    openChat();
    EXPECT_FALSE(shown("noduihua"));
    ASSERT_EQ(phone->getShownCount(), 1);
    EXPECT_EQ(phone->getList()->getIcons().size(), 1u);
    game.advance(1.9);
    EXPECT_EQ(phone->getShownCount(), 1);
    game.advance(0.15);
    EXPECT_EQ(phone->getShownCount(), 2);
    game.advance(12);
    ASSERT_EQ(phone->getShownCount(), 8);
    game.advance(4);
    EXPECT_EQ(phone->getShownCount(), 8);
    EXPECT_EQ(phone->getList()->getIcons().size(), 8u);

    EXPECT_TRUE(shows(entry(1), "f1_touxiang.png"));
    EXPECT_TRUE(shows(entry(4), "f3_church_duihua.png"));
    EXPECT_TRUE(shows(entry(6), "f4_church_duihua.png"));
    EXPECT_TRUE(shows(entry(8), "g3_go.png"));
    EXPECT_TRUE(entry(8)->getIsAction());
    EXPECT_FALSE(entry(7)->getIsAction());
    EXPECT_EQ(entry(8)->getNum(), 8);

    // Closed, the chat waits; opened again, it starts over from the first message.
    tapNode(part("phone_jiejing"));
    ASSERT_FALSE(shown("bg"));
    game.advance(4.1);
    EXPECT_LE(phone->getShownCount(), 1);
    openChat();
    EXPECT_EQ(phone->getShownCount(), 1);
    EXPECT_EQ(phone->getList()->getIcons().size(), 1u);
}

TEST_F(PhoneTest, TheGoEntryPulsesEveryOneAndAHalfSeconds) {
    game::GameData::getInstance()->setTaskNum(2);
    enterStreet();
    openChat();
    for (int i = 0; i < 7; ++i) tapOutside();
    ASSERT_EQ(phone->getShownCount(), 8);
    float low = 1, high = 1;
    for (int frame = 0; frame < 180; ++frame) {  // the first pulse starts 1.5 s after the entry came
        game.frames(1);
        low = std::min(low, entry(8)->getScale());
        high = std::max(high, entry(8)->getScale());
    }
    EXPECT_NEAR(low, 0.9f, 0.02);
    EXPECT_NEAR(high, 1.1f, 0.02);
    EXPECT_EQ(entry(7)->getScale(), 1.0f);
}

TEST_F(PhoneTest, ATapOutsideThePanelBringsTheNextMessageAtOnceAndRestartsTheWait) {
    game::GameData::getInstance()->setTaskNum(3);
    enterStreet();
    openChat();
    game.advance(1.0);
    tapOutside();
    EXPECT_EQ(phone->getShownCount(), 2);
    game.advance(1.9);
    EXPECT_EQ(phone->getShownCount(), 2);
    game.advance(0.2);
    EXPECT_EQ(phone->getShownCount(), 3);

    tapNode(part("bg"));  // inside the panel the touch goes to the list
    EXPECT_EQ(phone->getShownCount(), 3);
    for (int i = 0; i < 3; ++i) tapOutside();
    EXPECT_TRUE(shows(entry(4), "f3_shopping_duihua.png"));
    EXPECT_TRUE(shows(entry(6), "f4_shopping_duihua.png"));
}

TEST_F(PhoneTest, EachRebuildStartsOneMessageShortOfTheEndAndSlidesToTheNewest) {
    game::GameData::getInstance()->setTaskNum(1);
    enterStreet();
    openChat();
    int slides = 0;
    while (phone->getShownCount() < 8) {
        const Vec2 savedMin = phone->getList()->getListMinContentOffset();
        game.touchDown(60, 1024 - 60);  // outside the panel: the next message at once
        ListMediator* list = phone->getList();
        const Vec2 min = list->getListMinContentOffset();
        const Vec2 start = list->getTableView()->getContentOffset();
        game.touchUp(60, 1024 - 60);
        if (min.y >= 0) continue;  // all messages fit
        ++slides;
        SCOPED_TRACE(phone->getShownCount());
        EXPECT_EQ(start, Vec2(savedMin.x, min.y - savedMin.y));
        game.advance(0.55);
        EXPECT_EQ(list->getTableView()->getContentOffset(), Vec2(0, 0));  // the newest at the bottom
    }
    EXPECT_GE(slides, 2);
}

TEST_F(PhoneTest, RingingWithATaskAndTheLightAndBarsOnceOneIsSet) {
    enterStreet();
    EXPECT_FALSE(heardEffect("phone.mp3"));
    game.advance(0.5);
    EXPECT_FALSE(shown("light_phone_jiejing"));

    game::GameData::getInstance()->setTaskNum(2);  // set while the street is shown: no ring yet
    game.advance(0.1);
    EXPECT_FALSE(heardEffect("phone.mp3"));
    ASSERT_TRUE(shown("light_phone_jiejing"));
    uint8_t faintest = 255;
    int barsLit[3] = {0, 0, 0};
    for (int frame = 0; frame < 36; ++frame) {
        game.frames(1);
        faintest = std::min(faintest, part("light_phone_jiejing")->getOpacity());
        if (frame % 12 == 6) {  // 0.1, 0.3 and 0.5 s into a round of the bars
            int lit = 0;
            for (const char* bar :
                 {"xinhao1_phone_jiejing", "xinhao2_phone_jiejing", "xinhao3_phone_jiejing"}) {
                lit += shown(bar);
            }
            barsLit[frame / 12] = lit;
        }
    }
    EXPECT_LT(faintest, 30);
    EXPECT_EQ(barsLit[0], 1);
    EXPECT_EQ(barsLit[1], 2);
    EXPECT_EQ(barsLit[2], 3);

    game.clearRecords();
    enterStreet();
    EXPECT_TRUE(heardEffect("phone.mp3"));
}

TEST_F(PhoneTest, ThePhoneJumpsOnTheFirstVisitOfTheRunOnly) {
    game::GameData::getInstance()->setIsPhoneJump(false);
    enterStreet();
    EXPECT_TRUE(game::GameData::getInstance()->getIsPhoneJump());
    float low = 1;
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        low = std::min(low, part("phone_jiejing")->getScale());
    }
    EXPECT_LT(low, 0.95f);

    enterStreet();
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        ASSERT_EQ(part("phone_jiejing")->getScale(), 1.0f);
    }
}

TEST_F(PhoneTest, GoOpensTheBridesmaidStage) {
    game::GameData::getInstance()->setTaskNum(1);
    enterStreet();
    openChat();
    for (int i = 0; i < 7; ++i) tapOutside();
    game.advance(0.6);  // slid to the newest message
    tapNode(entry(8));
    ASSERT_NE(loader(), nullptr);
    EXPECT_EQ(loader()->getLoaderType(), game::SCENE_FRIENDDRESSUP);
}

}  // namespace
