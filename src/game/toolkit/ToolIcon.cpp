/*
 * Stateless helpers for a floating tool's icon; each returns early or does nothing on a null panel
 * or icon.
 */
#include "game/toolkit/ToolIcon.h"

#include "game/toolkit/DropMediator.h"
#include "platform/actions/RotateTo.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Sprite.h"

namespace game {

void ToolIcon::swapPicture(DropMediator* panel, const std::string& file, const platform::Vec2& position) {
    if (!panel) return;
    platform::Texture* texture = platform::TextureCache::getInstance().addImage(file);
    if (texture) panel->addDropIcon(texture, position);
}

void ToolIcon::tilt(platform::Node* icon, float degrees) {
    // The angle is absolute, so asking twice for 30 ends at 30, not 60.
    if (icon) icon->runAction(platform::RotateTo::create(kTiltSeconds, degrees));
}

platform::Vec2 ToolIcon::worldPosition(const platform::Node* icon) {
    if (!icon) return {};
    const platform::Node* parent = icon->getParent();
    // A node's position is in its parent's space, so the parent converts it; without a parent it
    // is returned unchanged.
    return parent ? parent->convertToWorldSpace(icon->getPosition()) : icon->getPosition();
}

}  // namespace game
