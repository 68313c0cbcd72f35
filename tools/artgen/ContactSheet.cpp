/*
 * Draws many pictures into one PNG as a grid of labelled thumbnails. The constructor only filters
 * and sorts names; no picture is opened until write(), which loads, draws and frees them one at a
 * time, so a single decoded picture is held besides the sheet. Each cell is built from the back:
 * checkerboard, picture, then file name.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <filesystem>

#include "draw/Canvas.h"

namespace artgen {
namespace {

constexpr int kColumns = 12;
constexpr int kCellWidth = 170;
constexpr int kThumb = 150;
// The 34 pixels under the thumbnail hold the file name. A full row is 12 * 170 = 2040 pixels wide.
constexpr int kCellHeight = kThumb + 34;

bool isPicture(const std::string& name) {
    auto ends = [&](const char* suffix) {
        std::string s(suffix);
        // The comparison is case-sensitive, so a name ending in ".PNG" is left out.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return ends(".png") || ends(".jpg");
}

// A filter "^text" keeps names that start with it; any other keeps names that contain it.
bool matches(const std::string& name, const std::string& filter) {
    if (filter.empty()) return true;
    // The filter is compared from its second character on: "^show" checks the first 4 characters
    // of "show_park.jpg". A lone "^" compares nothing and keeps every name.
    if (filter[0] == '^') return name.compare(0, filter.size() - 1, filter, 1) == 0;
    return name.find(filter) != std::string::npos;
}

// Any picture as a cairo surface (PNG straight from cairo, JPEG through SDL_image).
cairo_surface_t* loadPicture(const std::string& path) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) {
        // On failure cairo returns an error surface rather than null, hence the status check. On
        // success the caller owns the surface and must destroy it.
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
        cairo_surface_destroy(s);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    // Both formats keep a pixel in one native-endian 32-bit word with the colours in the same
    // bits, and RGB24 ignores the top byte, so rows can be copied unchanged.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, argb->w, argb->h);
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are copied one by one because the two libraries may pad them to different lengths.
        std::copy_n(static_cast<unsigned char*>(argb->pixels) + y * argb->pitch, argb->w * 4,
                    dst + y * stride);
    }
    cairo_surface_mark_dirty(s);
    SDL_FreeSurface(argb);
    return s;
}

void drawChecker(Canvas& sheet, double x, double y) {
    for (int j = 0; j < kThumb / 10; ++j) {
        for (int i = 0; i < kThumb / 10; ++i) {
            cairo_rectangle(sheet.cr(), x + i * 10, y + j * 10, 10, 10);
            double v = (i + j) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(sheet.cr(), v, v, v);
            cairo_fill(sheet.cr());
        }
    }
}

void drawThumbnail(Canvas& sheet, cairo_surface_t* picture, double x, double y) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // The cap of 1.0 keeps small pictures at their own size. A 768 x 1024 picture is scaled by 150
    // / 1024 to 112.5 x 150 and gets a margin of 18.75 on the left and right.
    const double scale = std::min(1.0, std::min(kThumb / w, kThumb / h));
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, x + (kThumb - w * scale) / 2, y + (kThumb - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

ContactSheet::ContactSheet(std::string directory, const std::vector<std::string>& names,
                           const std::string& filter)
    : directory_(std::move(directory)) {
    for (const auto& name : names) {
        if (isPicture(name) && matches(name, filter)) pictures_.push_back(name);
    }
    std::sort(pictures_.begin(), pictures_.end());
}

bool ContactSheet::write(const std::string& path) const {
    if (pictures_.empty()) return false;
    // Rounds up, so 13 pictures take (13 + 11) / 12 = 2 rows.
    const int rows = (static_cast<int>(pictures_.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellWidth, rows * kCellHeight);
    cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
    cairo_paint(sheet.cr());
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellWidth + (kCellWidth - kThumb) / 2.0;
        const double y = static_cast<double>(i / kColumns) * kCellHeight + 4;
        drawChecker(sheet, x, y);
        cairo_surface_t* picture = loadPicture((std::filesystem::path(directory_) / pictures_[i]).string());
        // A picture that cannot be loaded leaves a bare checkerboard above its name, and the sheet
        // is still written.
        if (picture) {
            drawThumbnail(sheet, picture, x, y);
            cairo_surface_destroy(picture);
        }
        sheet.text(pictures_[i], x - 8, y + kThumb, kThumb + 16, 28, 13, palette::kInk, false);
    }
    return cairo_surface_write_to_png(sheet.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
