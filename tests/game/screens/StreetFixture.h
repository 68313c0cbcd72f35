#pragma once
// The real game booted headless and brought to the street, for the street and
// phone tests: the street, its phone, the curtain's stage, taps at world points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameUiLayer.h"
#include "game/screens/PhoneMediator.h"
#include "game/screens/StreetMediator.h"
#include "support/GameHarness.h"

namespace gametest {

template <typename T>
T* firstChildOf(platform::Node* parent) {
    for (platform::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    }
    return nullptr;
}

class StreetFixture : public testing::Test {
protected:
    explicit StreetFixture(int width = 768, int height = 1024)
        : height_(static_cast<float>(height)), game(options(width, height)) {}
    static testsupport::GameHarness::Options options(int width, int height) {
        testsupport::GameHarness::Options chosen;
        chosen.width = width;
        chosen.height = height;
        return chosen;
    }

    void SetUp() override {
        resetStreetState();
        game::GameData::getInstance()->setIsPhoneJump(true);  // tests that watch the jump ask for it
        ASSERT_TRUE(game.boot());
        game.advance(1.6);  // past the logo
    }
    // The store outlives the game: later tests find the defaults again.
    void TearDown() override { resetStreetState(); }
    static void resetStreetState() {
        game::GameData* data = game::GameData::getInstance();
        data->setTaskNum(0);
        data->setStreetVec2(platform::Vec2());
        data->setIsPhoneJump(false);
    }

    // Changes to the street through the curtain and waits until it stands alone.
    void enterStreet() {
        game::GameMain::getInstance()->onStreet();
        for (int frame = 0; frame < 5 * 60 && !streetShown(); ++frame) game.frames(1);
        if (auto* built = firstChildOf<game::StreetMediator>(game::GameCoreLayer::getInstance())) {
            builtAt = built->getTableView()->getContainer()->getPosition();
        }
        for (int frame = 0; frame < 5 * 60 && loader(); ++frame) game.frames(1);
        street = firstChildOf<game::StreetMediator>(game::GameCoreLayer::getInstance());
        ASSERT_NE(street, nullptr);
        ASSERT_EQ(loader(), nullptr);
        phone = firstChildOf<game::PhoneMediator>(street);
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(phone->getReaderUINode(), nullptr) << "phone.csb did not load: are the assets built?";
        ASSERT_NE(street->getStreetNode(), nullptr) << "jiejing.csb did not load: are the assets built?";
    }
    bool streetShown() const {
        return firstChildOf<game::StreetMediator>(game::GameCoreLayer::getInstance()) != nullptr;
    }
    game::GameLoader* loader() const {
        return firstChildOf<game::GameLoader>(game::GameUiLayer::getInstance());
    }

    // --- touches at world points (window pixels, y up)
    void tapAt(const platform::Vec2& world) { game.tap(world.x, height_ - world.y); }
    void tapNode(platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Vec2 at = game.screenCentre(*node);
        game.tap(at.x, at.y);
    }
    // Whether an effect of `file` was played since the records were last cleared.
    bool heardEffect(const std::string& file) const {
        for (const std::string& line : game.audioLines()) {
            if (line.rfind("audio effect " + file + " ", 0) == 0) return true;
        }
        return false;
    }

    const float height_;  // of the window, for turning world points into screen points
    testsupport::GameHarness game;
    game::StreetMediator* street = nullptr;
    game::PhoneMediator* phone = nullptr;
    platform::Vec2 builtAt;  // the street's offset in the frame it was built
};

}  // namespace gametest
