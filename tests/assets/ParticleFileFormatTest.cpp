// Every particle file the asset generator writes loads with its texture and
// emits: the generator and the particle loader agree on the keys.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/ParticleSystem.h"

using namespace platform;

TEST(ParticleFileFormatTest, EveryGeneratedParticleFileLoadsWithItsTextureAndEmits) {
    // Set up before the first load, so that messages from the loader are caught.
    testscratch::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WEDDING_ASSET_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        ++files;
        RefPtr<ParticleSystem> system(ParticleSystem::create(entry.path().string()));
        ASSERT_TRUE(system) << entry.path();
        EXPECT_TRUE(system->getTexture()) << entry.path();
        EXPECT_GT(system->getTotalParticles(), 0) << entry.path();
        EXPECT_GT(system->getEmissionRate(), 0) << entry.path();
        // Half a second at a rate of 20 a second makes about 10 particles due.
        system->update(0.5f);
        EXPECT_GT(system->getParticleCount(), 0u) << entry.path();
    }
    // Releases autoreleased objects first, so anything logged while they go away is still checked
    // below.
    AutoreleasePool::getInstance().drain();
    // Without particle files the test is skipped, as a pass would have checked nothing.
    if (files == 0) GTEST_SKIP() << "no particle files generated yet";
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}
