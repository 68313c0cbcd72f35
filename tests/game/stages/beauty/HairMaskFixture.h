#pragma once
// The real game at 768 x 1024 on its title screen, for the hair stages, with the hands
// of a player who drags the panel's tools over the bride: pick a tool up, move
// it (one move a frame), lift it; and what the player would check afterwards:
// pixels of a painted layer, sounds still playing, sprays on the effect layer.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Geometry.h"
#include "support/GameHarness.h"

namespace platform {
class Image;
class Node;
class Sprite;
}  // namespace platform

namespace gametest {

class HairMaskFixture : public testsupport::GameFixture {
protected:
    HairMaskFixture() : GameFixture(Start::TitleScreen) {}

    // The screen point (top-left pixels) of the panel's tool.
    platform::Vec2 tool(const std::string& name);
    // Presses the tool and holds it still until the panel picks it up.
    void pickUp(const std::string& name);
    // Moves the finger in `steps` frames to the screen point.
    void moveTo(platform::Vec2 to, int steps = 10);
    // Lifts the finger where it is and lets the tool fly back.
    void release();
    // pickUp, moveTo each point in turn, release.
    void use(const std::string& name, std::initializer_list<platform::Vec2> path);

    // The world point of a screen point.
    platform::Vec2 world(platform::Vec2 screen) const;
    // The alpha of the painter's working copy of `picture` under the screen point, on `layer`.
    int alphaAt(platform::Sprite* layer, const std::string& picture, platform::Vec2 screen) const;
    // Whether an effect of that file is playing now.
    bool playing(const std::string& file);
    // How many sprays follow a tool on the effect layer now.
    size_t sprays() const;

    platform::Vec2 finger_;
};

}  // namespace gametest
