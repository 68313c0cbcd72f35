// The screens of the hosts' Java side, in the game's own style: the question asked
// by the Back key, the present card that answers a rewarded video, the ad
// placeholders drawn on request, and the page shown after leaving the game in a
// browser. Their buttons are the game's own (yes_btn.png, no_btn.png,
// print_close.png).
#include "Output.h"
#include "Registry.h"
#include "draw/Ornaments.h"
#include "draw/Picture.h"
#include "draw/UiShapes.h"
#include "scenes/Layout.h"

namespace artgen {
namespace {

using namespace palette;

void leaveCard(Canvas& c) { ui::card(c, kLilac, "Do you want to\nleave the game?", 44); }

void adCard(Canvas& c) { ui::card(c, kGrey, "Advertisement\nplaceholder", 44); }

void adBanner(Canvas& c) {
    c.roundedRect(2, 2, c.width() - 4, c.height() - 4, 18);
    c.paint(kGrey, 3);
    c.decorate(Pattern::Dots, kWhite.withAlpha(0.4), 22);
    c.outline(kGrey, 0);
    c.label("Advertisement placeholder", 20, 8, c.width() - 40, c.height() - 16, 38, kInk);
}

void gift(Canvas& c, double cx, double top) {
    const Color box = kRose.lighter(0.25);
    c.roundedRect(cx - 80, top + 50, 160, 110, 12);
    c.fill(box);
    c.decorate(Pattern::Hearts, kWhite.withAlpha(0.55), 30);
    c.outline(box, 4);
    c.roundedRect(cx - 95, top + 22, 190, 38, 10);
    c.paint(box.lighter(0.1), 4);
    c.roundedRect(cx - 14, top + 22, 28, 138, 4);
    c.paint(kGold, 3);
    Ornaments::bow(c, cx, top + 20, 40, kGold);
}

void presentCard(Canvas& c) {
    ui::panel(c, 6, 30, c.width() - 12, c.height() - 36, 40, kGold);
    for (int i = 0; i < 5; ++i) {
        c.heart(c.width() * (0.2 + 0.15 * i), 30, 34);
        c.paint(i % 2 ? kPink : kRose, 2);
    }
    c.glow(c.width() / 2.0, 160, 120, kLemon.withAlpha(0.8));
    gift(c, c.width() / 2.0, 60);
    c.label("A present for you!", 30, 270, c.width() - 60, 80, 46, kRose);
}

void thanksCard(Canvas& c) { ui::card(c, kPink, "Thank you\nfor playing!", 52); }

void playAgain(Canvas& c) { ui::textButton(c, kLeaf, "Play again"); }

const Pictures kPictures = {
    {"host_leave_bg.png", {layout::kDialogWidth, layout::kDialogHeight}, leaveCard},
    {"host_ad_bg.png", {layout::kDialogWidth, layout::kDialogHeight}, adCard},
    {"host_ad_banner.png", {768, 90}, adBanner},
    {"host_present_bg.png", {layout::kDialogWidth, layout::kDialogHeight}, presentCard},
    {"web_thanks.png", {layout::kDialogWidth, layout::kDialogHeight}, thanksCard},
    {"web_play_again.png", {300, layout::kButtonHeight}, playAgain},
};

}  // namespace

ARTGEN_JOBS("host_art", [](WorkQueue& jobs) { addPictures(jobs, kPictures); });

}  // namespace artgen
