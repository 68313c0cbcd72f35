#pragma once
// The real game on the bridesmaid's stage with a task pending: the stage, its
// panels, pressing a category button or the show button, the dialogue's
// bubbles, the verdict panel and the gift box over it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/dressup/FriendDressUpMediator.h"
#include "platform/base/Geometry.h"
#include "support/GameHarness.h"

namespace game {
class DressIconMediator;
class HeZiMediator;
class TaskFlagMediator;
}  // namespace game

namespace gametest {

class FriendDressUpFixture : public testing::Test {
protected:
    explicit FriendDressUpFixture(int width = 768, int height = 1024);

    void SetUp() override;

    // Sets the task, changes to the bridesmaid's stage and waits for the curtain and the buttons.
    void enterStage(int task);
    game::FriendDressUpMediator* stage() const;
    // Dresses her in GameData and redraws her (without the list).
    void wear(std::initializer_list<std::pair<game::DRESSTYPE, int>> items);

    // Taps the node's centre on screen and lets `seconds` pass.
    void tapNode(const platform::Node& node, double seconds = 0.6);
    void pressCategory(int tag);
    void pressShow();
    std::vector<game::DressIconMediator*> icons() const;

    // The line shown in a speech bubble besides its frame ("..._duihuak", the bride's "girl_diuhuak"), ""
    // when none; "hidden" when the bubble itself is hidden.
    static std::string lineOf(const platform::Node* bubble);
    std::string brideLine() const;
    std::string friendLine() const;

    // The overlays up in the UI layer.
    game::TaskFlagMediator* verdictPanel() const;
    game::HeZiMediator* giftBox() const;

    // Whether no part of the node's rectangle lies in the window.
    bool isOffScreen(const platform::Node& node) const;

    testsupport::GameHarness game;
    int width_;
    int height_;
};

}  // namespace gametest
