/*
 * Builds a square icon by stacking layers into one picture, finding the visible part of it and
 * fitting that part onto a dotted card. The box found by the alpha scan sets scale and position
 * only; what is copied is the whole crop, clipped to the card.
 */
#include "draw/Icon.h"

#include <algorithm>
#include <cstdint>

#include "Output.h"

namespace artgen {
namespace {

struct Box {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The smallest box around the visible pixels of `surface` inside the crop.
Box drawnBox(cairo_surface_t* surface, Box crop) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Starts inside out, so the first visible pixel sets all four sides and a crop without one
    // leaves the box empty. The far sides are exclusive.
    Box box{crop.x1, crop.y1, crop.x0, crop.y0};
    for (int y = crop.y0; y < crop.y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = crop.x0; x < crop.x1; ++x) {
            if ((row[x] >> 24) > 12) {
                box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x + 1);
                box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y + 1);
            }
        }
    }
    return box;
}

}  // namespace

void Icon::write(Output& out, const std::string& name, const std::vector<const Canvas*>& layers,
                 const Color& card, double cropX, double cropY, double cropW, double cropH) {
    if (layers.empty()) return;
    const int w = layers.front()->width(), h = layers.front()->height();
    Canvas merged(w, h);
    for (const Canvas* layer : layers) {
        cairo_set_source_surface(merged.cr(), layer->surface(), 0, 0);
        cairo_paint(merged.cr());
    }
    Box crop{0, 0, w, h};
    // Clamped to the picture because drawnBox() reads its pixels directly: cropX -20 with cropW
    // 100 covers 0 to 80.
    if (cropW > 0) {
        crop = {std::max(0, static_cast<int>(cropX)), std::max(0, static_cast<int>(cropY)),
                std::min(w, static_cast<int>(cropX + cropW)), std::min(h, static_cast<int>(cropY + cropH))};
    }
    Box box = drawnBox(merged.surface(), crop);

    Canvas icon(kSize, kSize);
    icon.roundedRect(6, 6, kSize - 12, kSize - 12, 28);
    icon.fill(card.lighter(0.55));
    icon.decorate(Pattern::Dots, palette::kWhite.withAlpha(0.55), 18);
    icon.outline(card, 4);
    if (!box.empty()) {
        const double inner = kSize - 34;
        // The tighter side decides, and small drawings grow at most one and a half times.
        const double scale = std::min({inner / (box.x1 - box.x0), inner / (box.y1 - box.y0), 1.5});
        cairo_t* cr = icon.cr();
        cairo_save(cr);
        icon.roundedRect(8, 8, kSize - 16, kSize - 16, 26);
        cairo_clip(cr);
        cairo_translate(cr, kSize / 2.0, kSize / 2.0);
        cairo_scale(cr, scale, scale);
        // Transforms apply last to first: the box's centre moves to the origin, is scaled there,
        // then lands mid-icon.
        cairo_translate(cr, -(box.x0 + box.x1) / 2.0, -(box.y0 + box.y1) / 2.0);
        cairo_set_source_surface(cr, merged.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, crop.x0, crop.y0, crop.x1 - crop.x0, crop.y1 - crop.y0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    icon.savePng(out, name);
}

}  // namespace artgen
