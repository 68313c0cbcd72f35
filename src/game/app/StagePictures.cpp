/*
 * Turns a stage's table row into a list of picture names without duplicates: the background first,
 * then each scene file's pictures in row order.
 */
#include "game/app/StagePictures.h"

#include <algorithm>

#include "game/app/StageTable.h"
#include "platform/scene/SceneFileLoader.h"

namespace game {

std::vector<std::string> StagePictures::of(SCENETYPE type) {
    std::vector<std::string> pictures;
    const StageRow* row = StageTable::find(type);
    if (!row || !row->built) return pictures;
    auto add = [&pictures](const std::string& name) {
        // The linear search keeps the order of first meeting, which a sorted set would lose.
        if (std::find(pictures.begin(), pictures.end(), name) == pictures.end()) pictures.push_back(name);
    };
    if (row->background) add(row->background);
    for (const char* scene : row->scenes)
        for (const std::string& picture : platform::SceneFileLoader::listPictures(scene)) add(picture);
    return pictures;
}

}  // namespace game
