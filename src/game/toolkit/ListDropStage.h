#pragma once
// What a stage offers the item lists so that icons can be pulled out of a list
// and dropped on its character (the bride, bridesmaid and groom stages).

namespace platform {
class Node;
class Touch;
}  // namespace platform

namespace game {

class ListIconMediator;

class ListDropStage {
public:
    virtual ~ListDropStage() = default;

    // The node the dragged `icon` lands on when released at the touch, or null to refuse it.
    virtual platform::Node* decodeDropGire(platform::Touch* touch, ListIconMediator* icon) = 0;
};

}  // namespace game
