#pragma once
// The real game on its makeup stage (768 x 1024): the stage and its panels,
// picking a tool up and moving the point it paints at along a path, and
// reading the painter's working images.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/makeup/MakeUpButtonMediator.h"
#include "game/stages/makeup/MakeUpMediator.h"
#include "platform/base/Geometry.h"
#include "support/GameHarness.h"

namespace platform {
class Image;
}

namespace gametest {

class MakeUpFixture : public testsupport::GameFixture {
protected:
    MakeUpFixture() : GameFixture(Start::TitleScreen) {}

    // Changes to the makeup stage and waits until the curtain is gone and the tools stand on page 0.
    void enterMakeUp();

    game::MakeUpMediator* stage() const;
    game::MakeUpButtonMediator* panel() const;
    // The visible tool of that name (the chosen colour), or null.
    platform::Node* visibleTool(const std::string& name) const;
    // Scrolls the tool strip to page `page` (0 to 3) at once.
    void showPage(int page);

    // Holds the tool until it is picked up.
    void pickUp(platform::Node* tool);
    // Moves the finger so that the point the tool paints at (its tip, or the finger itself when
    // `tipOffset` is zero) runs along `paintPath` (points in the layer's node space), one frame a
    // step of a few units.
    void paintAlong(platform::Node* layer, const std::vector<platform::Vec2>& paintPath,
                    const platform::Vec2& tipOffset);
    // Lifts the finger where it is and lets the painter and the fly-back finish.
    void release();
    // Whether the sound effect `file` was played since the records were last cleared.
    bool heardEffect(const std::string& file) const;
    // Where the picked-up tool's tip is from the finger: the upper end of its icon leaned 30° left.
    platform::Vec2 tiltedTipOffset() const;

    // A pixel of `draw` that `init` does not show yet, nearest to the middle of all such pixels with
    // x in [fromX, toX): a point in layer space where painting from `draw` is visible.
    static platform::Vec2 paintTarget(const platform::Image& init, const platform::Image& draw, int fromX,
                                      int toX);
    // A path to `target` that meets the layer only at the end: up from below it, 100 to the right,
    // then leftwards onto it.
    static std::vector<platform::Vec2> pathTo(const platform::Vec2& target);
    // The four bytes of pixel (x, y) (y up from 1, as the painter addresses them).
    static std::vector<uint8_t> pixel(const platform::Image& image, const platform::Vec2& at);

    platform::Vec2 finger_;
};

}  // namespace gametest
