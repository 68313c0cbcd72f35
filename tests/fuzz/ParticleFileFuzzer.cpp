// Particle files from outside: any text through the property-list reader and the
// particle loader (embedded textures are base64 of gzip of a picture), then a
// second of emission with the particles drawn every frame.
#include "fuzz/FuzzSupport.h"
#include "platform/files/AssetPath.h"
#include "platform/files/PropertyList.h"
#include "platform/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog();
    platform::AssetPath::setRoot("/nonexistent-fuzz-assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::PropertyList dict;
    std::string reason;
    if (platform::PropertyList::parse(fuzzsupport::text(data, size), dict, reason)) {
        platform::ParticleSystem* system =
            platform::ParticleSystem::createWithPropertyList(dict, "/nonexistent-fuzz-assets/fuzz.plist");
        if (system) {
            fuzzsupport::CheckingRenderer renderer;
            for (int frame = 0; frame < 60; ++frame) {
                system->update(1.0f / 60);
                system->visit(renderer, platform::VisitState{});
            }
        }
    }
    fuzzsupport::endRun();
    return 0;
}
