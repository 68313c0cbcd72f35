/*
 * Feeds finger points to the one shared paint engine, after turning them from world space into the
 * layer's own. The engine holds the stroke between calls, so begin has to come before move, and
 * abandon ends it.
 */
#include "game/stages/beauty/BeautyPaint.h"

#include "game/paint/DrawImageManager.h"
#include "platform/scene/Sprite.h"

namespace game {

void BeautyPaint::begin(platform::Sprite* layer, const std::string& initName, const std::string& drawName,
                        DRAWTYPE drawType, bool isAuto, const platform::Vec2& world) {
    if (!layer) return;
    DrawImageManager* painter = DrawImageManager::getInstance();
    painter->addDrawImage(layer, initName, drawName, "", drawType, kRadius, isAuto);
    painter->onBeganTouch(layer->convertToNodeSpace(world));
}

void BeautyPaint::move(platform::Sprite* layer, const platform::Vec2& world) {
    if (!layer) return;
    DrawImageManager::getInstance()->onMovedTouch(layer->convertToNodeSpace(world), true);
}

void BeautyPaint::abandon() {
    // Leaving a stage where nothing was painted should not touch an engine that does not exist.
    if (!DrawImageManager::hasInstance()) return;
    DrawImageManager* painter = DrawImageManager::getInstance();
    // Emptied before the stroke ends, so that ending it finds no stamps left to paint.
    painter->getPendingStamps().clear();
    painter->onEndTouch();
}

}  // namespace game
