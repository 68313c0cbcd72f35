// Log lines: warnings always reach standard error, what a developer follows only when
// verbose; the sink (the headless trace) hears both either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"

TEST(LogTest, InformationIsEchoedOnlyWhenVerboseButAlwaysReachesTheSink) {
    std::vector<std::string> heard;
    platform::LogSink previous =
        platform::setLogSink([&](const std::string& line) { heard.push_back(line); });
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        heard.clear();
        platform::setLogVerbose(verbose);
        testing::internal::CaptureStderr();
        platform::log("TEXTURE: cannot load %s", "dress7.png");
        platform::logInfo("JAVA: %s", "showAdmobJNI");
        const std::string echoed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(echoed, verbose ? "TEXTURE: cannot load dress7.png\nJAVA: showAdmobJNI\n"
                                  : "TEXTURE: cannot load dress7.png\n");
        EXPECT_EQ(heard, (std::vector<std::string>{"TEXTURE: cannot load dress7.png", "JAVA: showAdmobJNI"}));
    }
    platform::setLogVerbose(false);
    platform::setLogSink(previous);
}
