#pragma once
// The real game on the groom stage at a chosen window size: the stage, its
// panels and the room, tapping nodes and icons as a player would, and where
// things stand on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/dressup/JiaJuMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "platform/base/Geometry.h"
#include "support/GameHarness.h"

namespace game {
class DressIconMediator;
class DressListMediator;
}  // namespace game

namespace gametest {

class ManDressUpFixture : public testsupport::GameFixture {
protected:
    explicit ManDressUpFixture(int width = 768, int height = 1024);

    // Changes to the groom stage and waits for the curtain and the buttons' slide-in.
    void enterStage();
    game::ManDressUpMediator* stage() const;
    game::JiaJuMediator* room() const;

    // Taps the node's centre on screen and lets `seconds` pass.
    void tapNode(const platform::Node& node, double seconds = 0.6);
    // Presses the category button of `tag` and waits for the list to slide in.
    void pressCategory(int tag);
    // The icons of the list `panel` shows, in order.
    static std::vector<game::DressIconMediator*> icons(const game::DressListMediator* panel);
    // Scrolls the list of `panel` so that icon `index` stands in the middle of its view.
    void scrollTo(const game::DressListMediator* panel, int index);
    // The picture shown in the slot under the groom's "girl", or "" when it is empty.
    std::string slotPicture(const std::string& slot) const;

    // The node's rectangle in world space.
    static platform::Rect worldBox(const platform::Node& node);
    // Whether no part of the node's rectangle lies in the window.
    bool isOffScreen(const platform::Node& node) const;

    int width_;
    int height_;
};

}  // namespace gametest
