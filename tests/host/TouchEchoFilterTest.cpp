#include <gtest/gtest.h>

#include "host/TouchEchoFilter.h"

namespace {

using host::TouchEchoFilter;

TEST(TouchEchoFilterTest, OnlyMouseEventsShortlyAfterAFingerAreItsEcho) {
    TouchEchoFilter filter;
    EXPECT_FALSE(filter.isEcho(0)) << "a mouse before any finger is a mouse";
    filter.fingerSeen(10);
    struct Case {
        double at;
        bool echo;
    } cases[] = {
        {10, true},                                       // the browser's mouse events of the same tap
        {10 + TouchEchoFilter::kEchoWindow * 0.9, true},  // still within the window
        {10 + TouchEchoFilter::kEchoWindow, false},       // the player took the mouse
        {9, false},                                       // before the finger (an older event)
    };
    for (const Case& c : cases) EXPECT_EQ(filter.isEcho(c.at), c.echo) << "at " << c.at;
    filter.fingerSeen(20);
    EXPECT_TRUE(filter.isEcho(20.5)) << "every finger event opens the window again";
}

}  // namespace
