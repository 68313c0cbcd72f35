// The canvas a browser page gives the game: portrait pages whole, landscape ones
// their largest 3:4 box, pages taller than 9:21 their tallest 9:21 box.
#include <gtest/gtest.h>

#include "host/PageFit.h"

using platform::Size;

TEST(PageFitTest, PortraitPagesAreTakenWholeAndOthersGiveTheirLargestBox) {
    struct Case {
        Size page, canvas;
    };
    const Case cases[] = {
        {{390, 844}, {390, 844}},        // a phone, upright
        {{768, 1024}, {768, 1024}},      // a tablet, upright: exactly 3:4
        {{360, 840}, {360, 840}},        // exactly 9:21
        {{844, 390}, {292, 390}},        // the phone turned: the largest 3:4 box
        {{1024, 768}, {576, 768}},       // the tablet turned
        {{300, 1000}, {300, 700}},       // taller than 9:21
        {{400.7f, 666.9f}, {400, 666}},  // whole pixels
        {{0, 500}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.page.width << "x" << c.page.height);
        EXPECT_EQ(host::PageFit::canvasFor(c.page), c.canvas);
    }
}
