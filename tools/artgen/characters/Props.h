#pragma once
// Things the bridesmaid and the groom hold, drawn gripped at a hand point in
// figure space: the hand is drawn again over the grip so it holds the thing.

#include "draw/Canvas.h"

namespace artgen::characters {

class Props {
public:
    // 1-4 for church (bouquet, rose, fan, lantern), 5-6 shopping (bags, present),
    // 7-10 seaside (beach ball, ice cream, parasol, bucket and spade).
    static void bridesmaid(Canvas& c, int n, Point hand, const Color& skin);
    // The same thing without the hand, for its list icon.
    static void bridesmaidThing(Canvas& c, int n, Point hand);
    // 1 bouquet, 2 ring box, 3 top hat, 4 cane, 5 rose, 6 heart balloon, 7 present.
    static void groom(Canvas& c, int n, Point hand, const Color& skin);
    // The same thing without the hand, for its list icon.
    static void groomThing(Canvas& c, int n, Point hand);

private:
    static void grip(Canvas& c, Point hand, const Color& skin);
    static void bouquet(Canvas& c, Point hand, const Color& flowers, const Color& ribbon);
    static void rose(Canvas& c, Point hand, const Color& color);
    static void present(Canvas& c, Point hand, const Color& box, const Color& ribbon);
};

}  // namespace artgen::characters
