/*
 * Drives the hair tools through the game harness by turning each drag into timed touch events. The
 * finger's place is kept in finger_: pickUp sets it, moveTo continues from it and release lifts
 * there, so the calls must come in that order. Touches count height from the top of the window and
 * scene nodes from the bottom, so world flips the height before a layer is probed.
 */
#include "game/stages/beauty/HairMaskFixture.h"

#include "game/core/GameEffectLayer.h"
#include "game/paint/DrawImageManager.h"
#include "platform/app/Director.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/image/Image.h"
#include "platform/scene/Sprite.h"

namespace gametest {

using platform::Vec2;

Vec2 HairMaskFixture::tool(const std::string& name) {
    platform::Node* node = game.find("page/" + name);
    if (!node) {
        ADD_FAILURE() << "no tool " << name;
        return {};
    }
    return game.screenCentre(*node);
}

void HairMaskFixture::pickUp(const std::string& name) {
    finger_ = tool(name);
    game.touchDown(finger_.x, finger_.y);
    game.advance(0.6);  // the panel's hold
}

void HairMaskFixture::moveTo(Vec2 to, int steps) {
    // The start is copied because finger_ changes in the loop; each step is a fraction of the
    // whole way, so a 100 pixel drag in 10 steps advances 10 pixels a frame.
    const Vec2 from = finger_;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        finger_ = Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        game.touchMove(finger_.x, finger_.y);
        game.frames(1);
    }
}

void HairMaskFixture::release() {
    game.touchUp(finger_.x, finger_.y);
    game.advance(0.5);  // the flight back and the last paint ticks
}

void HairMaskFixture::use(const std::string& name, std::initializer_list<Vec2> path) {
    pickUp(name);
    for (Vec2 point : path) moveTo(point);
    release();
}

Vec2 HairMaskFixture::world(Vec2 screen) const {
    return {screen.x, platform::Director::getInstance().getWinSize().height - screen.y};
}

int HairMaskFixture::alphaAt(platform::Sprite* layer, const std::string& picture, Vec2 screen) const {
    if (!layer) return -1;
    platform::Image* image = game::DrawImageManager::getInstance()->getInitImageIcon(picture);
    const Vec2 local = layer->convertToNodeSpace(world(screen));
    const int x = static_cast<int>(local.x), y = static_cast<int>(local.y);
    const int w = image->getWidth(), h = image->getHeight();
    // Local y counts upward while the image rows run from the top, so y = h reads row 0 and y = 1
    // the last row; y = 0 would read past the end. The result -1 cannot be mistaken for an alpha
    // of 0 to 255.
    if (x < 0 || x >= w || y < 1 || y > h) return -1;
    return image->getData()[4 * (x + w * (h - y)) + 3];
}

bool HairMaskFixture::playing(const std::string& file) {
    for (auto id : game.audio().getPlayingEffects()) {
        if (game.audio().getEffectFile(id) == file) return true;
    }
    return false;
}

size_t HairMaskFixture::sprays() const {
    return game::GameEffectLayer::getInstance()->getParticleList().size();
}

}  // namespace gametest
