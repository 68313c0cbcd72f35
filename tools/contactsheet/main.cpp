// contactsheet: lays PNG pictures out in a grid, each scaled to one width with
// its file name (without ".png") underneath, into one PNG: the tour's shots at
// a glance.
// Usage: contactsheet --out SHEET.png [--columns N] [--width PX] PICTURE.png... | DIR
// A folder stands for its PNG files in name order (the sheet itself left out).
// Exit status: 0 written, 1 a picture could not be read or the sheet not written, 2 bad usage.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kGap = 12;
constexpr int kLabelHeight = 26;
constexpr double kLabelSize = 15;

struct Options {
    std::string out;
    int columns = 6;
    int width = 256;
    std::vector<std::string> pictures;
};

bool isPng(const fs::path& path) { return path.extension() == ".png"; }

// Folders become their PNG files in name order; files stay as given.
std::vector<std::string> expand(const std::vector<std::string>& inputs, const std::string& out) {
    std::vector<std::string> pictures;
    for (const std::string& input : inputs) {
        if (!fs::is_directory(input)) {
            pictures.push_back(input);
            continue;
        }
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(input)) {
            std::error_code error;  // the sheet may not exist yet
            if (isPng(entry.path()) && !fs::equivalent(entry.path(), out, error))
                found.push_back(entry.path().string());
        }
        std::sort(found.begin(), found.end());
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    return pictures;
}

bool parse(int argc, char** argv, Options& options) {
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.out = argv[++i];
        } else if (std::strcmp(argv[i], "--columns") == 0 && hasValue) {
            options.columns = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--width") == 0 && hasValue) {
            options.width = std::atoi(argv[++i]);
        } else if (argv[i][0] == '-') {
            return false;
        } else {
            inputs.push_back(argv[i]);
        }
    }
    if (options.out.empty() || inputs.empty() || options.columns < 1 || options.columns > 100 ||
        options.width < 16 || options.width > 4096)
        return false;
    options.pictures = expand(inputs, options.out);
    return true;
}

// The cell of one picture: the thumbnail, then its label.
void drawCell(cairo_t* cr, cairo_surface_t* picture, const std::string& label, double x, double y,
              double width, double thumbHeight) {
    const double scale = width / cairo_image_surface_get_width(picture);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, thumbHeight);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x - 0.5, y - 0.5, width + 1, thumbHeight + 1);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kLabelSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label.c_str(), &extents);
    if (extents.x_advance > width) {  // a long name is written smaller, to fit its cell
        cairo_set_font_size(cr, kLabelSize * width / extents.x_advance);
        cairo_text_extents(cr, label.c_str(), &extents);
    }
    cairo_move_to(cr, x + std::max(0.0, (width - extents.x_advance) / 2), y + thumbHeight + kLabelSize + 4);
    cairo_show_text(cr, label.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: contactsheet --out SHEET.png [--columns N] [--width PX] PICTURE.png... | DIR\n");
        return 2;
    }
    struct Picture {
        cairo_surface_t* surface;
        std::string label;
    };
    std::vector<Picture> pictures;
    bool allRead = true;
    for (const std::string& path : options.pictures) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
            cairo_image_surface_get_width(surface) == 0) {
            std::fprintf(stderr, "contactsheet: cannot read %s\n", path.c_str());
            cairo_surface_destroy(surface);
            allRead = false;
            continue;
        }
        pictures.push_back({surface, fs::path(path).stem().string()});
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "contactsheet: no picture to lay out\n");
        return 1;
    }
    // Every cell as tall as the tallest picture scaled to the width.
    double thumbHeight = 0;
    for (const Picture& picture : pictures) {
        const double w = cairo_image_surface_get_width(picture.surface);
        const double h = cairo_image_surface_get_height(picture.surface);
        thumbHeight = std::max(thumbHeight, std::ceil(options.width * h / w));
    }
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(options.columns, count);
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = static_cast<int>(thumbHeight) + kLabelHeight;
    cairo_surface_t* sheet = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, kGap + columns * (options.width + kGap), kGap + rows * (cellHeight + kGap));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.98);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const Picture& picture = pictures[static_cast<std::size_t>(i)];
        drawCell(cr, picture.surface, picture.label, kGap + (i % columns) * (options.width + kGap),
                 kGap + (i / columns) * (cellHeight + kGap), options.width, thumbHeight);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, options.out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    for (const Picture& picture : pictures) cairo_surface_destroy(picture.surface);
    if (!written) std::fprintf(stderr, "contactsheet: cannot write %s\n", options.out.c_str());
    return written && allRead ? 0 : 1;
}
