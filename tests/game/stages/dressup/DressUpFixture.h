#pragma once
// The real game on the bride's stage (768 x 1024): the stage and its panels,
// pressing a category button, the icons of the open page, pulling an icon out
// of the list and touches at world points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DressType.h"
#include "game/stages/dressup/DressUpMediator.h"
#include "platform/base/Geometry.h"
#include "support/GameHarness.h"

namespace game {
class DressIconMediator;
}

namespace gametest {

class DressUpFixture : public testsupport::GameFixture {
protected:
    static constexpr float kWindowHeight = 1024;

    DressUpFixture() : GameFixture(Start::TitleScreen) {}

    // Changes to the bride's stage and waits until the curtain is gone and the buttons stand.
    void enterDressUp();

    game::DressUpMediator* stage() const;
    // "girl" → `slot` of the bride on the stage.
    platform::Node* slot(const std::string& name) const;
    // The picture in a slot, or "" when it is empty.
    std::string slotPicture(const std::string& name) const;
    // A slot's origin (the centre of what it holds) in world space.
    platform::Vec2 slotCentre(const std::string& name) const;
    // World units per design unit of the bride's scene.
    float sceneScale() const;

    // Presses the category button of `tag` and waits out the list's slide.
    void pressButton(int tag);
    platform::Node* button(const std::string& name, int tag) const;
    // The icons of the open page, in list order.
    std::vector<game::DressIconMediator*> icons() const;
    game::DressIconMediator* icon(game::DRESSTYPE type, int num) const;
    // Scrolls the open list so that the icon stands in the middle of the view.
    void scrollTo(const game::DressIconMediator* icon);
    // Taps the icon (scrolled into view first).
    void tapIcon(game::DressIconMediator* icon);
    // Pulls the icon out of the list to the left and releases it at the world point.
    void dragIconTo(game::DressIconMediator* icon, const platform::Vec2& world);

    // Touches at world points (the harness takes top-left window pixels).
    void down(const platform::Vec2& world) { game.touchDown(world.x, kWindowHeight - world.y); }
    void moveTo(const platform::Vec2& world) { game.touchMove(world.x, kWindowHeight - world.y); }
    void up(const platform::Vec2& world) { game.touchUp(world.x, kWindowHeight - world.y); }
    // Whether the sound effect `file` was played since the records were last cleared.
    bool heardEffect(const std::string& file) const;
    // Down at `from`, a few moves to `to`, up there.
    void swipe(const platform::Vec2& from, const platform::Vec2& to);
};

}  // namespace gametest
