// The drags and holds that crashed the old software renderer in a 1536 x 2048 window: on the
// way to a stage the curtain photographs the street, whose fronts are drawn at twice their
// size under the scroll view's clip. The snapshot is taken, shown, and the window can be shot.
#include <gtest/gtest.h>

#include "game/app/GameLoader.h"
#include "host/headless/HeadlessRunner.h"
#include "host/headless/Script.h"
#include "platform/TestScratch.h"
#include "platform/image/Image.h"
#include "platform/scene/RenderTexture.h"
#include "support/GameHarness.h"

namespace {

TEST(LargeWindowTest, CurtainSnapshotsTheMagnifiedStreet) {
    testsupport::GameHarness::Options options;
    options.width = 1536;
    options.height = 2048;
    testsupport::GameHarness game(options);
    ASSERT_TRUE(game.boot());
    host::Script script = host::Script::load(std::string(testsupport::testDataDir()) +
                                             "/faults/software-renderer-crash-1536x2048.txt");
    ASSERT_TRUE(script.ok());
    ASSERT_GT(script.getCommands().size(), 10u);
    EXPECT_TRUE(host::HeadlessRunner::play(script, game.host(), game.outDirectory(), std::nullopt));

    // The curtain is up over the street, showing what it photographed.
    auto* snapshot = dynamic_cast<platform::RenderTexture*>(game.find("GameLoader/RenderTexture"));
    ASSERT_NE(snapshot, nullptr);
    platform::RefPtr<platform::Image> picture(snapshot->newImage());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 1536);
    EXPECT_EQ(picture->getHeight(), 2048);
    const uint8_t* middle = picture->getData() + (std::size_t{1024} * 1536 + 768) * 4;
    EXPECT_EQ(middle[3], 255);                        // the street covers it
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0);  // and is not black
    testscratch::ScratchDir dir("large-window-test");
    EXPECT_TRUE(game.shot(dir.file("end.png")));
}

}  // namespace
