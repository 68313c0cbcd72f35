// The room's furniture pictures, their list icons, and the prizes the gift
// box shows when a task wins a new piece.
#include <string>

#include "Output.h"
#include "Registry.h"
#include "draw/Icon.h"
#include "draw/Picture.h"
#include "rooms/FurnitureArt.h"
#include "scenes/RoomLayout.h"

namespace artgen {
namespace {

using Kind = FurnitureArt::Kind;

struct KindNames {
    Kind kind;
    const char* prefix;
    const char* roomSuffix;  // room picture: prefix N roomSuffix; icon: "_" prefix N roomSuffix
    int count;
};

const KindNames kKinds[] = {
    {Kind::Bed, "bed", "_man.png", 3},           {Kind::Carpet, "carpet", "_man.png", 3},
    {Kind::Curtain, "curtain", ".png", 2},       {Kind::Dresser, "dresser", "_man.png", 3},
    {Kind::Wardrobe, "wardrobe", "_man.png", 3},
};

const int kPrizeSize = static_cast<int>(room::kPrizeSize);

// The prize: the piece on a round plate, as it rises out of the open box; the plate makes a flat
// piece (a carpet, a curtain) read as a picture of itself rather than as a slab.
void prize(Output& out, const std::string& name, const Canvas& piece) {
    Canvas c(kPrizeSize, kPrizeSize);
    const double half = kPrizeSize / 2.0;
    c.ellipse(half, half, half - 6, half - 6);
    c.fill(palette::kWhite.withAlpha(0.92));
    c.decorate(Pattern::Stars, palette::kLemon.withAlpha(0.7), 36);
    c.outline(palette::kGold, 5);
    const double scale = std::min(kPrizeSize * 0.8 / piece.width(), kPrizeSize * 0.66 / piece.height());
    cairo_translate(c.cr(), kPrizeSize / 2.0, kPrizeSize / 2.0);
    cairo_scale(c.cr(), scale, scale);
    cairo_set_source_surface(c.cr(), piece.surface(), -piece.width() / 2.0, -piece.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(c.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(c.cr());
    c.savePng(out, name);
}

// One piece in the room, with its list icon and the prizes that show it.
Picture piece(const KindNames& k, int n) {
    const std::string number = std::to_string(n);
    const std::string file = k.prefix + number + k.roomSuffix;
    return {file,
            {FurnitureArt::width(k.kind), FurnitureArt::height(k.kind)},
            [kind = k.kind, n](Canvas& c) { FurnitureArt::draw(c, kind, n); },
            std::nullopt,
            [k, n, file](Output& out, const Canvas& drawn) {
                Icon::write(out, "_" + file, {&drawn}, palette::variant(n + 2));
                // A won curtain shows the picture numbered one higher.
                const int prizeNumber = k.kind == Kind::Curtain ? n + 1 : n;
                prize(out, k.prefix + std::to_string(prizeNumber) + "_hezi.png", drawn);
                if (k.kind == Kind::Curtain && n == 1) prize(out, "curtain1_hezi.png", drawn);
            }};
}

Pictures furniture() {
    Pictures table;
    for (const KindNames& k : kKinds) {
        for (int n = 1; n <= k.count; ++n) table.push_back(piece(k, n));
    }
    return table;
}

}  // namespace

ARTGEN_JOBS("furniture", [](WorkQueue& jobs) { addPictures(jobs, furniture()); });

}  // namespace artgen
