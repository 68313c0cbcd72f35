#pragma once
// The shower of the beauty stages: a looping splash, the shower head as the
// floating tool with drops spraying from it ("penshui"), and a rinse painted
// where its water falls (each pass blends 40 % toward the rinse picture, only
// at the points the finger reports).

#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Sprite;
}

namespace game {

class DropMediator;

class BeautyShower {
public:
    // Turns the panel's drop icon into `headPicture`, starts the splash and the spray, and begins the
    // rinse of `layer` (showing `initName`) toward `rinseName`.
    static void begin(DropMediator* panel, platform::Sprite* layer, const std::string& headPicture,
                      const std::string& initName, const std::string& rinseName, const platform::Vec2& touch);
    // The spray follows the head and the rinse goes on under it; returns the spray point (world).
    static platform::Vec2 move(DropMediator* panel, platform::Sprite* layer, const platform::Vec2& touch);
    // The splash stops and the spray no longer follows the head (its drops finish their flight).
    static void end(DropMediator* panel);
};

}  // namespace game
