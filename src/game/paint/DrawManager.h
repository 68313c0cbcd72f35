#pragma once
// The painter's images and settings: the init image a sprite shows (painted
// in place), the draw image it is painted from, an optional range image of
// where painting is allowed, and the caches that keep them by file name.
// Pixel (x, y) of a w × h image starts at byte 4·(x + w·(h − y)); y = h is
// the top row. The draw and range images are read at the init image's offsets.

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "game/paint/DrawTypes.h"
#include "game/paint/PaintBuffers.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace game {

class DrawManager : public platform::Node {
public:
    virtual platform::Image* getInitImage() const { return initImage_; }
    virtual void setInitImage(platform::Image* image) { initImage_ = image; }
    virtual platform::Image* getDrawImage() const { return drawImage_; }
    virtual void setDrawImage(platform::Image* image) { drawImage_ = image; }
    virtual platform::Image* getRangeImage() const { return rangeImage_; }
    virtual void setRangeImage(platform::Image* image) { rangeImage_ = image; }
    virtual bool getIsAuto() const { return isAuto_; }
    virtual void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    virtual int getRadius() const { return radius_; }
    virtual void setRadius(int radius) { radius_ = radius; }
    virtual DRAWTYPE getDrawType() const { return drawType_; }
    virtual void setDrawType(DRAWTYPE drawType) { drawType_ = drawType; }

    // The cached image of that file name, loading it on first use (an unreadable file gives an empty image).
    platform::Image* getInitImageIcon(const std::string& name);
    platform::Image* getDrawImageIcon(const std::string& name);
    // None for an empty name or one without ".png".
    platform::Image* getRangeImageIcon(const std::string& name);
    // Reloads every init image cached under `name` from its file, undoing the painting.
    void initDrawImage(const std::string& name);
    // Painting is allowed at (x, y): no range image, a non-zero range alpha, or outside the range data.
    bool getIsRange(int32_t x, int32_t y) const;
    // Shows the painted init image on the target sprite, if anything changed this update.
    void addSpriteTexture();

    platform::Sprite* getTargetSprite() const { return targetSprite_.get(); }
    void setTargetSprite(platform::Sprite* sprite) { targetSprite_ = sprite; }
    bool isTextureDirty() const { return textureDirty_; }
    std::vector<DrawRect>& getWorkingStamps() { return workingStamps_; }
    std::deque<DrawRect>& getPendingStamps() { return pendingStamps_; }
    const std::vector<DrawImageIcon>& getInitCache() const { return initCache_; }
    const std::vector<DrawImageIcon>& getDrawCache() const { return drawCache_; }
    const std::vector<DrawImageIcon>& getRangeCache() const { return rangeCache_; }

protected:
    DrawManager() = default;

    // Marks the whole init image as possibly changed during the current update (false: nothing changed).
    void setTextureDirty(bool dirty);
    // Marks `pixels` pixels of image row y (1..height, y up) from column x on as changed; only the
    // rectangle around what was marked goes to the texture. Called per run, so kept free of divisions.
    void markDirtyRun(int32_t x, int32_t y, int32_t pixels) {
        const int top = initImage_->getHeight() - y, left = x, right = x + pixels;
        if (!textureDirty_ || dirty_.right <= dirty_.left) {
            dirty_ = {left, top, right, top + 1};
        } else {
            dirty_ = {std::min(dirty_.left, left), std::min(dirty_.top, top), std::max(dirty_.right, right),
                      std::max(dirty_.bottom, top + 1)};
        }
        textureDirty_ = true;
    }
    // The current images' bytes; `init` is null when there is nothing to paint.
    PaintBuffers paintBuffers() const;
    // Forgets the stroke's draw and range images and the target sprite.
    void releaseStrokeImages();

    std::vector<DrawRect> workingStamps_;
    std::deque<DrawRect> pendingStamps_;  // the stroke's queue, painted front first

private:
    static platform::Image* findOrLoad(std::vector<DrawImageIcon>& cache, const std::string& name);

    std::vector<DrawImageIcon> initCache_;
    std::vector<DrawImageIcon> drawCache_;
    std::vector<DrawImageIcon> rangeCache_;
    bool textureDirty_ = false;
    // The dirty rectangle holds only runs that were painted (no whole-picture mark): the refresh copies
    // it as it is rather than looking for the rows that changed.
    bool dirtyExact_ = true;
    // The changed rectangle in texture pixels (top row 0): columns [left, right), rows [top, bottom).
    struct DirtyArea {
        int left = 0, top = 0, right = 0, bottom = 0;
    } dirty_;
    // Retained while painting so a stage torn down mid-stroke cannot leave it dangling.
    platform::RefPtr<platform::Sprite> targetSprite_;
    platform::Image* initImage_ = nullptr;
    platform::Image* drawImage_ = nullptr;
    platform::Image* rangeImage_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAW_COPY;
    // One texture per init image, rewritten in place on every refresh.
    std::map<const platform::Image*, platform::RefPtr<platform::Texture>> shownTextures_;
};

}  // namespace game
