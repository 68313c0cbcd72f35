#pragma once
// The game's one painter. A tool panel registers a stroke's images when a tool
// is picked up, feeds it the finger's path, and ends the stroke at release.
// The path becomes brush stamps in a queue; a 0.05 s timer paints at most 100
// of them (50 for cover) per tick and refreshes the target sprite's texture.
// It lives in the running scene at z 1000 for the whole run.

#include "game/paint/DrawCopyManager.h"

namespace game {

class DrawImageManager : public DrawCopyManager {
public:
    // The painter, created and added to the running scene on first use.
    static DrawImageManager* getInstance();
    // Whether the painter exists yet (tests and tear-down).
    static bool hasInstance() { return _s_instance != nullptr; }

    static constexpr float kTickInterval = 0.05f;  // seconds between paint ticks
    static constexpr int kBudget = 100;            // stamps per tick
    static constexpr int kCoverBudget = 50;        // stamps per tick for the costlier cover blend

    // Registers the stroke: `sprite` shows `initName` at one pixel per unit.
    void addDrawImage(platform::Sprite* sprite, const std::string& initName, const std::string& drawName,
                      const std::string& rangeName, DRAWTYPE drawType, int radius, bool isAuto);
    // Points are in the target sprite's node space (origin at its lower-left corner).
    void onBeganTouch(const platform::Vec2& point);
    void onMovedTouch(const platform::Vec2& point, bool keepPoint);
    void onEndTouch();
    // Drops what is still queued of a stroke on `sprite` and ends it, for a picture about to be
    // reset while its stage goes; strokes on other sprites are left alone.
    void discardStroke(const platform::Sprite* sprite);

    // Queues a circle stamp at `point`.
    void decodePointVector(const platform::Vec2& point);
    // Queues a band across a mostly vertical (true) or horizontal (false) movement.
    void decodeLineVector(const platform::Vec2& point, bool vertical);

    const platform::Vec2& getLastPoint() const { return lastPoint_; }
    bool isStrokeEnded() const { return strokeEnded_; }

    void onEnter() override;
    void onExit() override;
    // One paint tick.
    void update(float dt) override;

protected:
    DrawImageManager() = default;
    ~DrawImageManager() override;

private:
    void paintPending();
    void queueInterpolation(const platform::Vec2& point);

    static DrawImageManager* _s_instance;

    platform::Vec2 lastPoint_;
    bool strokeEnded_ = false;
};

}  // namespace game
