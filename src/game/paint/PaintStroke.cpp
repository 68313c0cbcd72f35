/*
 * Turns world points into the layer's own space and hands them to the shared painter. begin() must
 * register the images before its first point; move() continues whatever stroke the painter already
 * holds.
 */
#include "game/paint/PaintStroke.h"

#include "game/paint/DrawImageManager.h"
#include "platform/scene/Sprite.h"

namespace game {

void PaintStroke::begin(platform::Sprite* layer, const std::string& initName, const std::string& drawName,
                        DRAWTYPE drawType, int radius, bool isAuto, const platform::Vec2& world) {
    if (!layer) return;
    DrawImageManager* painter = DrawImageManager::getInstance();
    painter->addDrawImage(layer, initName, drawName, "", drawType, radius, isAuto);
    painter->onBeganTouch(layer->convertToNodeSpace(world));
}

void PaintStroke::move(platform::Sprite* layer, const platform::Vec2& world) {
    if (!layer) return;
    DrawImageManager::getInstance()->onMovedTouch(layer->convertToNodeSpace(world), true);
}

// Asks hasInstance() first, so that ending a stroke does not create a painter.
void PaintStroke::abandon(platform::Sprite* layer) {
    if (layer && DrawImageManager::hasInstance()) DrawImageManager::getInstance()->discardStroke(layer);
}

}  // namespace game
