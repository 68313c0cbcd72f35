/*
 * Turns a finger's path into queued stamps and paints them in batches from a timer. Touch calls
 * only add to the queue or set the end flag, while update() does the painting and, once the queue
 * is empty, releases the images of an ended stroke. The stroke's images, radius and draw type must
 * be registered first, since stamps take their size from the radius when queued and the draw type
 * picks the blend when they are painted.
 */
#include "game/paint/DrawImageManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/Director.h"
#include "platform/scene/Scene.h"

namespace game {

using platform::Vec2;

DrawImageManager* DrawImageManager::_s_instance = nullptr;

namespace {
// The cast drops the fraction toward zero, so 7.9 gives 7 and -0.5 gives 0.
int32_t truncated(float value) { return static_cast<int32_t>(value); }
const char* kTickKey = "DrawImageManager.tick";
}  // namespace

DrawImageManager* DrawImageManager::getInstance() {
    if (!_s_instance) {
        _s_instance = new DrawImageManager();
        _s_instance->init();
        if (platform::Scene* scene = platform::Director::getInstance().getRunningScene()) {
            scene->addChild(_s_instance, 1000);
            _s_instance->release();  // the scene holds it from now on
        }
    }
    return _s_instance;
}

DrawImageManager::~DrawImageManager() {
    // Clearing the pointer lets the next getInstance() build a new painter instead of returning a
    // destroyed one.
    if (_s_instance == this) _s_instance = nullptr;
}

void DrawImageManager::onEnter() {
    DrawCopyManager::onEnter();
    schedule(kTickKey, kTickInterval, [this](float dt) { update(dt); });
}

void DrawImageManager::onExit() {
    unschedule(kTickKey);
    DrawCopyManager::onExit();
}

void DrawImageManager::addDrawImage(platform::Sprite* sprite, const std::string& initName,
                                    const std::string& drawName, const std::string& rangeName,
                                    DRAWTYPE drawType, int radius, bool isAuto) {
    setTargetSprite(sprite);
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(drawType);
    setInitImage(getInitImageIcon(initName));
    setDrawImage(getDrawImageIcon(drawName));
    setRangeImage(getRangeImageIcon(rangeName));
}

void DrawImageManager::onBeganTouch(const Vec2& point) {
    // Withdraws an end that no tick has acted on yet, so the images of the stroke now starting are
    // not released under it.
    strokeEnded_ = false;
    lastPoint_ = point;
    decodePointVector(point);
}

void DrawImageManager::onMovedTouch(const Vec2& point, bool keepPoint) {
    decodePointVector(point);
    // Must run before lastPoint_ changes, as the bands start from the old point. With keepPoint
    // false, the next move starts from that same old point again.
    if (getIsAuto()) queueInterpolation(point);
    if (keepPoint) lastPoint_ = point;
}

// Only a flag is set, so stamps still queued are painted before the images go.
void DrawImageManager::onEndTouch() { strokeEnded_ = true; }

void DrawImageManager::discardStroke(const platform::Sprite* sprite) {
    if (!sprite || getTargetSprite() != sprite) return;
    pendingStamps_.clear();
    // With the queue now empty, the next tick goes straight to releasing the images.
    strokeEnded_ = true;
}

void DrawImageManager::decodePointVector(const Vec2& point) {
    // Radius 10 at (50.6, 20.2) gives x 40 to 60, y 10 to 30 and centre (50, 20).
    float r = static_cast<float>(getRadius());
    pendingStamps_.push_back({truncated(point.x - r), truncated(point.x + r), truncated(point.y - r),
                              truncated(point.y + r), truncated(point.x), truncated(point.y), true});
}

void DrawImageManager::decodeLineVector(const Vec2& point, bool vertical) {
    // The band is the half thickness along the movement, and the radius reaches across it. A
    // vertical copy of radius 10 at (50, 20) spans x 40 to 60 and y 15 to 25.
    float band = getDrawType() == DRAW_COPY ? 5.0f : 0.0f;
    float r = static_cast<float>(getRadius());
    float halfX = vertical ? r : band;
    float halfY = vertical ? band : r;
    pendingStamps_.push_back({truncated(point.x - halfX), truncated(point.x + halfX),
                              truncated(point.y - halfY), truncated(point.y + halfY), truncated(point.x),
                              truncated(point.y), false});
}

// One band per unit step along the main direction, from the last point up to
// one unit short of the new point (which has its own circle stamp).
void DrawImageManager::queueInterpolation(const Vec2& point) {
    float dx = point.x - lastPoint_.x;
    float dy = point.y - lastPoint_.y;
    // An infinite slope makes s / slope zero below, so a straight vertical move keeps its x. If
    // the point has not moved at all, steps is 0 and nothing is queued.
    float slope = dx != 0 ? dy / dx : std::numeric_limits<float>::infinity();
    if (std::fabs(dx) > std::fabs(dy)) {
        int steps = static_cast<int>(std::fabs(dx) + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // The sign follows the direction of travel: from (0, 0) to (-4, 2) the slope is -0.5,
            // so s = -1 gives y = 0.5.
            float s = dx > 0 ? static_cast<float>(i) : -static_cast<float>(i);
            decodeLineVector(Vec2(lastPoint_.x + s, lastPoint_.y + s * slope), false);
        }
    } else {
        int steps = static_cast<int>(std::fabs(dy) + 0.5f);
        for (int i = 0; i < steps; ++i) {
            float s = dy > 0 ? static_cast<float>(i) : -static_cast<float>(i);
            decodeLineVector(Vec2(lastPoint_.x + s / slope, lastPoint_.y + s), true);
        }
    }
}

void DrawImageManager::update(float /*dt*/) {
    // A tick either paints or releases, so the release comes at the earliest one tick after the
    // last batch.
    if (!pendingStamps_.empty()) {
        paintPending();
        return;
    }
    if (strokeEnded_) {
        strokeEnded_ = false;
        releaseStrokeImages();
    }
}

void DrawImageManager::paintPending() {
    size_t budget = getDrawType() == DRAW_COVER ? kCoverBudget : kBudget;
    // With 230 copy stamps queued, three ticks take 100, 100 and 30, oldest first.
    size_t count = std::min(pendingStamps_.size(), budget);
    workingStamps_.assign(pendingStamps_.begin(),
                          pendingStamps_.begin() + static_cast<std::ptrdiff_t>(count));
    pendingStamps_.erase(pendingStamps_.begin(), pendingStamps_.begin() + static_cast<std::ptrdiff_t>(count));
    switch (getDrawType()) {
        case DRAW_COPY:
            drawCopyData();
            break;
        case DRAW_COVER:
            drawCoverData();
            break;
        case DRAW_CLEAR:
            drawClearData();
            break;
    }
    workingStamps_.clear();
    addSpriteTexture();
}

}  // namespace game
