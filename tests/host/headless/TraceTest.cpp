// Trace lines carry the virtual time with three decimals, then the event as the
// recorders wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/Trace.h"
#include "platform/TestScratch.h"

using host::Trace;

TEST(TraceTest, FormatsTimeWithThreeDecimals) {
    EXPECT_EQ(Trace::formatLine(12.35, "java showAdmobJNI"), "12.350 java showAdmobJNI");
    EXPECT_EQ(Trace::formatLine(0, "audio music bg.mp3 loop"), "0.000 audio music bg.mp3 loop");
    // One sixtieth is 0.01666…, so the expected 0.017 shows that the time is rounded and not cut
    // off to 0.016.
    EXPECT_EQ(Trace::formatLine(1.0 / 60, "log hello"), "0.017 log hello");
    EXPECT_EQ(Trace::formatLine(240.0, "log x"), "240.000 log x");
}

TEST(TraceTest, WritesOneStampedLinePerEventAtTheClocksTime) {
    testscratch::ScratchDir scratch("trace-test");
    const std::string path = scratch.file("trace.txt");
    double now = 0;
    {
        // The inner block ends the trace's life before the file is read back, so nothing it wrote
        // can still be waiting in a buffer.
        Trace trace;
        trace.write("log before open");  // dropped: no file yet
        ASSERT_TRUE(trace.open(path));
        trace.setClock([&] { return now; });
        trace.write("java hideAdmobJNI");
        now = 2.5;
        trace.write("audio effect buttonup.mp3 -> 1");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "0.000 java hideAdmobJNI\n2.500 audio effect buttonup.mp3 -> 1\n");

    Trace unwritable;
    EXPECT_FALSE(unwritable.open("/nonexistent/dir/trace.txt"));
}
