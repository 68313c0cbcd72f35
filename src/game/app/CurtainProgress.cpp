/*
 * Draws download progress as a centred row of dots. init() makes the dots and tags each with its
 * index; setProgress() turns a fraction into a count and restyles the row by those tags, only when
 * the count changes.
 */
#include "game/app/CurtainProgress.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameOther.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/scene/Sprite.h"

namespace game {

namespace {

constexpr float kSpacing = 34;  // design pixels between dot centres
constexpr uint8_t kUnlit = 90;
constexpr float kPulseSeconds = 0.35f;

}  // namespace

CurtainProgress* CurtainProgress::create() {
    CurtainProgress* node = platform::createAutoreleased<CurtainProgress>();
    return node && node->init() ? node : nullptr;
}

bool CurtainProgress::init() {
    const float scale = GameOther::getWindowBigScale();
    for (int i = 0; i < kDots; ++i) {
        platform::Sprite* dot = platform::Sprite::create("dotBlue.png");
        if (!dot) return true;  // the row stays empty; the curtain still waits
        // Centred on the node: at scale 1 dot 0 sits at -3.5 * 34 = -119 and dot 7 at 119.
        dot->setPosition({(i - (kDots - 1) / 2.0f) * kSpacing * scale, 0});
        dot->setScale(scale);
        addChild(dot, 0, i);
    }
    // lit_ starts at -1, so 0 counts as a change and the first dot begins to pulse.
    setProgress(0);
    return true;
}

void CurtainProgress::setProgress(float fraction) {
    // Rounded down: 0.5 gives 4, so dots 0 to 3 are lit and dot 4 pulses; at 1 no tag equals 8 and
    // none pulses.
    const int lit = std::clamp(static_cast<int>(std::floor(fraction * kDots)), 0, kDots);
    if (lit == lit_) return;
    lit_ = lit;
    const float scale = GameOther::getWindowBigScale();
    for (platform::Node* dot : getChildren()) {
        const int index = dot->getTag();
        dot->stopAllActions();
        dot->setScale(scale);
        dot->setOpacity(index < lit ? 255 : kUnlit);
        if (index == lit) {
            dot->runAction(platform::RepeatForever::create(
                platform::Sequence::create({platform::ScaleTo::create(kPulseSeconds, scale * 1.4f),
                                            platform::ScaleTo::create(kPulseSeconds, scale)})));
        }
    }
}

}  // namespace game
