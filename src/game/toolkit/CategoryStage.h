#pragma once
// What a dress-up stage offers its column of category buttons: a pressed button
// asks for each category of its page in turn, then for the page to be shown.

#include "game/core/DressType.h"

namespace game {

class CategoryStage {
public:
    virtual ~CategoryStage() = default;

    // Adds the icons of `type` to the page being built (the wardrobe list's addDressIcon).
    virtual void addDressIcon(DRESSTYPE type) = 0;
    // Shows the page built since the last one; a page is always rebuilt, never toggled closed.
    virtual void addDressIconEnd() = 0;
};

}  // namespace game
