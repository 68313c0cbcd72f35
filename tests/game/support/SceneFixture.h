#pragma once
// A running scene on the director without the host: for tests of single
// controllers and layers. Time advances in 1/60 s frames; touches are world points.

#include <gtest/gtest.h>

#include "platform/base/Geometry.h"

namespace platform {
class Scene;
}

namespace gametest {

class SceneFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Scene* scene() const { return scene_; }
    // Whole frames of 1/60 s covering `seconds`.
    static void advance(double seconds);
    static bool touchDown(const platform::Vec2& point, int id = 1);
    static void touchUp(const platform::Vec2& point, int id = 1);

private:
    platform::Scene* scene_ = nullptr;
};

}  // namespace gametest
