/*
 * Gives each test a newly reset director with one running 768 by 1024 scene, steps time and sends
 * touches through that same director, then resets both the director and the game state.
 */
#include "game/support/SceneFixture.h"

#include <cmath>

#include "platform/app/Director.h"
#include "platform/scene/Scene.h"
#include "support/GameStateReset.h"

namespace gametest {

using platform::Director;

void SceneFixture::SetUp() {
    Director::getInstance().reset();
    Director::getInstance().setWinSize(platform::Size(768, 1024));
    scene_ = platform::Scene::create();
    Director::getInstance().runWithScene(scene_);
}

void SceneFixture::TearDown() {
    Director::getInstance().reset();
    testsupport::resetGameState();
}

void SceneFixture::advance(double seconds) {
    // Rounding to the nearest frame keeps 0.35 s at 21 frames even if the product lands just
    // below; under half a frame gives none.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) Director::getInstance().tick(1.0f / 60, false);
}

bool SceneFixture::touchDown(const platform::Vec2& point, int id) {
    return Director::getInstance().getEventDispatcher().dispatchTouchBegan(id, point);
}

void SceneFixture::touchUp(const platform::Vec2& point, int id) {
    Director::getInstance().getEventDispatcher().dispatchTouchEnded(id, point);
}

}  // namespace gametest
