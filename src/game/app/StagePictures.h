#pragma once
// The pictures a stage's build asks for, known without building it: its background
// picture and the pictures of the scene files its row names (StageTable). The curtain
// has them decoded on the texture cache's worker while it closes, so the build finds
// them ready. Chosen from the scene files rather than from a record of the last visit:
// they are right on the first visit, which is the one that decodes, and never stale.
// Pictures a stage's code picks itself (the garments GameData says are worn) are not
// among them; the build loads those as before.

#include <string>
#include <vector>

#include "game/app/SceneType.h"

namespace game {

class StagePictures {
public:
    // Each picture once, in the order the build meets them; none for a type not in the table.
    static std::vector<std::string> of(SCENETYPE type);
};

}  // namespace game
