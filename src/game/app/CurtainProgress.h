#pragma once
// The small indicator the curtain shows while the next stage's files are still on their
// way (the web page fetches them): a row of dots that light up as the download goes on,
// the next one to light always pulsing, so the screen never looks frozen.

#include "platform/scene/Node.h"

namespace game {

class CurtainProgress : public platform::Node {
public:
    static constexpr int kDots = 8;

    static CurtainProgress* create();
    // Lights the dots for `fraction` (0 to 1) of the download.
    void setProgress(float fraction);
    int getLitDots() const { return lit_; }

private:
    template <typename T, typename... Args>
    friend T* platform::createAutoreleased(Args&&... args);

    CurtainProgress() = default;
    bool init();

    int lit_ = -1;
};

}  // namespace game
