// Scene files from outside: any text through the loader, then the tree built from
// it drawn once. Pictures it names are looked for in an empty asset folder.
#include "fuzz/FuzzSupport.h"
#include "platform/files/AssetPath.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneFileLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog();
    platform::AssetPath::setRoot("/nonexistent-fuzz-assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (platform::Node* root =
            platform::SceneFileLoader::loadFromText(fuzzsupport::text(data, size), "fuzz.csb")) {
        fuzzsupport::CheckingRenderer renderer;
        root->visit(renderer, platform::VisitState{});
    }
    fuzzsupport::endRun();
    return 0;
}
