#include "game/toolkit/DragCancel.h"

#include <vector>

#include "game/toolkit/DropMediator.h"
#include "game/toolkit/ListMediator.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"  // complete for the drop icon's reference

namespace game {

namespace {

// Found first, cancelled after: an end hook may change the tree being walked.
void collect(platform::Node* node, std::vector<platform::RefPtr<platform::Node>>& found) {
    if (dynamic_cast<DropMediator*>(node) || dynamic_cast<ListMediator*>(node)) found.emplace_back(node);
    for (platform::Node* child : node->getChildren()) collect(child, found);
}

}  // namespace

void DragCancel::cancelAll(platform::Node* root) {
    if (!root) return;
    std::vector<platform::RefPtr<platform::Node>> found;
    collect(root, found);
    for (const auto& node : found) {
        if (auto* drop = dynamic_cast<DropMediator*>(node.get())) drop->onDropCancel();
        if (auto* list = dynamic_cast<ListMediator*>(node.get())) list->onDragOutCancel();
    }
}

}  // namespace game
