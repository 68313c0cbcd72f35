// Log lines: warnings always reach standard error, what a developer follows only when
// verbose; the sink (the headless trace) hears both either way. Lines carry names read
// from asset files: what a terminal would act on is written as \xNN on standard error
// and in the sink alike, printable text as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestScratch.h"
#include "platform/base/Log.h"

namespace {

struct Case {
    const char* what;
    std::string name;  // logged with "%s"
    std::string shown;
};

TEST(LogTest, BytesATerminalWouldActOnAreEscapedAndPrintableUtf8IsKept) {
    const Case cases[] = {
        {"a title and a clear screen", "\x1b]0;owned\x07\x1b[2J.png", "\\x1b]0;owned\\x07\\x1b[2J.png"},
        {"line breaks, tab, delete", "a\nb\tc\r\x7f", "a\\x0ab\\x09c\\x0d\\x7f"},
        {"printable UTF-8", "robe_é_ß_花嫁_💍.png", "robe_é_ß_花嫁_💍.png"},
        {"a C1 control sequence introducer",
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"bytes that are no UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a sequence cut short", "x\xe2\x82", "x\\xe2\\x82"},
        {"a lead byte before ASCII", "\xe2(x", "\\xe2(x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testscratch::LogCapture logs;
        testing::internal::CaptureStderr();
        platform::log("TEXTURE: cannot load %s", c.name.c_str());
        const std::string echoed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(logs.lines, std::vector<std::string>{"TEXTURE: cannot load " + c.shown});
        EXPECT_EQ(echoed, "TEXTURE: cannot load " + c.shown + "\n");
    }
    testscratch::LogCapture logs;
    platform::log("a%cb", '\0');
    EXPECT_EQ(logs.lines, std::vector<std::string>{"a\\x00b"});
}

}  // namespace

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
