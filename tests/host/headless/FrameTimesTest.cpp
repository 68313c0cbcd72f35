// The frame-time record of a timed run: the longest frame with where it happened,
// the count of frames over the limit (not at it), and the file a reader sorts,
// written as the frames come.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/headless/FrameTimes.h"
#include "platform/TestScratch.h"

using host::FrameTimes;

TEST(FrameTimesTest, LongestFrameAndSlowCountSummarised) {
    FrameTimes times;
    EXPECT_EQ(times.longest(), nullptr);
    EXPECT_EQ(times.summary(), "frames 0, 0 over 50 ms");

    times.add(1, 1.0 / 60, 3.5, "HomeMediator");
    times.add(2, 2.0 / 60, 50.0, "StreetMediator+curtain");  // at the limit: not slow
    times.add(3, 3.0 / 60, 72.126, "StreetMediator+curtain");
    times.add(4, 4.0 / 60, 50.5, "StreetMediator");
    times.add(5, 5.0 / 60, 1.25, "HomeMediator");
    ASSERT_NE(times.longest(), nullptr);
    EXPECT_EQ(times.longest()->number, 3);
    EXPECT_EQ(times.countSlow(), 2u);
    EXPECT_EQ(times.summary(),
              "frames 5, longest 72.13 ms at frame 3 (0.050 s, StreetMediator+curtain), 2 over 50 ms");
    EXPECT_EQ(times.longest()->stage, "StreetMediator+curtain");
}

TEST(FrameTimesTest, EachFrameIsInTheFileAsSoonAsItIsTimedAndTheSummaryEndsIt) {
    testscratch::ScratchDir scratch{"frame-times"};
    const std::string path = (scratch.path() / "times.txt").string();
    auto contents = [&] {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    FrameTimes times;
    ASSERT_TRUE(times.open(path));
    times.add(7, 0.5, 12.3457, "ShowMediator");
    // What a run killed now leaves.
    EXPECT_EQ(contents(),
              "# frame seconds ms stage (wall time of each frame's update and draw)\n"
              "7 0.500 12.346 ShowMediator\n");
    times.add(8, 0.517, 0.5, "ShowMediator");
    ASSERT_TRUE(times.close());
    EXPECT_EQ(contents(),
              "# frame seconds ms stage (wall time of each frame's update and draw)\n"
              "7 0.500 12.346 ShowMediator\n"
              "8 0.517 0.500 ShowMediator\n"
              "# frames 2, longest 12.35 ms at frame 7 (0.500 s, ShowMediator), 0 over 50 ms\n");
    EXPECT_FALSE(FrameTimes().open((scratch.path() / "no-such-folder" / "times.txt").string()));
}
