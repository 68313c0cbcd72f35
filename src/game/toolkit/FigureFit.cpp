/*
 * Measures what figures really draw by walking their node trees, joins the boxes, and turns an
 * overhang past the window's sides into one sideways distance. groupShift() only computes that
 * distance; shiftBy() applies it to one node, so the spacing of a group holds only if the same
 * shift goes to each of its figures.
 */
#include "game/toolkit/FigureFit.h"

#include "game/core/GameOther.h"
#include "game/toolkit/SpeechBubble.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace game {

using platform::Node;
using platform::Rect;

namespace {

void addShown(const Node& node, Rect& box, bool& any) {
    for (const Node* child : node.getChildren()) {
        // Skipping a child skips its whole subtree as well.
        if (!child->isVisible() || child->getOpacity() == 0 || child->getName() == "duihua") continue;
        if (dynamic_cast<const platform::Sprite*>(child)) {
            const Rect picture = SpeechBubble::worldBox(*child);
            // The first picture replaces the empty box, since a union with it could pull in the
            // world origin.
            box = any ? box.unionWith(picture) : picture;
            any = true;
        }
        addShown(*child, box, any);
    }
}

}  // namespace

Rect FigureFit::drawnBox(const Node& figure) {
    Rect box;
    bool any = false;
    addShown(figure, box, any);
    return box;
}

float FigureFit::groupShift(std::initializer_list<const Node*> figures) {
    Rect group;
    bool any = false;
    for (const Node* figure : figures) {
        const Rect box = figure ? drawnBox(*figure) : Rect();
        if (box.size.width <= 0) continue;
        group = any ? group.unionWith(box) : box;
        any = true;
    }
    if (!any) return 0;
    const float width = GameOther::getWindowSize().width;
    // In a window 768 wide, a group from 100 to 1000 has its middle at 550 and moves by 384 - 550
    // = -166, leaving 66 cut off at each side.
    if (group.size.width >= width) return width / 2 - group.getMidX();
    if (group.getMinX() < 0) return -group.getMinX();
    if (group.getMaxX() > width) return width - group.getMaxX();
    return 0;
}

void FigureFit::shiftBy(Node* node, float shift) {
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent || shift == 0) return;
    const platform::Vec2 world = parent->convertToWorldSpace(node->getPosition());
    node->setPosition(parent->convertToNodeSpace(platform::Vec2(world.x + shift, world.y)));
}

}  // namespace game
