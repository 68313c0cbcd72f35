/*
 * Turns a finished cairo surface into an indexed PNG held in memory, or returns nothing. The
 * surface is unpacked into two copies: the straight-alpha one feeds the quantizer, the
 * premultiplied one is the reference for judging the result. The quantizer's indices and palette
 * are expanded back to premultiplied pixels, and only when those come close enough to the
 * reference does libpng write the file. A failure at any of these stages ends in an empty
 * optional, so callers need another way to write the picture. The on/off switch is only stored
 * here; encode does not consult it.
 */
#include "draw/PalettePng.h"

#include <libimagequant.h>
#include <png.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// libimagequant shares its work among OpenMP threads, and how it splits the sums depends on how
// many there are; one thread per picture keeps the palette the same everywhere (artgen already
// draws a picture per core).
extern "C" void omp_set_num_threads(int threads);

namespace artgen {
namespace {

// Atomic, so one thread may set the switch while others read it.
std::atomic<bool> enabled{true};

struct Unpacked {
    std::vector<unsigned char> straight;       // RGBA as the quantizer reads it
    std::vector<unsigned char> premultiplied;  // RGBA as the game shows it
};

// Expects 32-bit ARGB pixels, since each one is read as a whole word. The shifts then give the
// right channels on any byte order.
Unpacked unpack(cairo_surface_t* surface) {
    // Cairo may still hold drawing back; without the flush the bytes read below could be out of
    // date.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Unpacked pixels;
    pixels.straight.resize(static_cast<std::size_t>(width) * height * 4);
    pixels.premultiplied.resize(pixels.straight.size());
    for (int y = 0; y < height; ++y) {
        // Rows lie `stride` bytes apart, which can be more than width * 4, so each row is found
        // from the byte pointer and not by counting pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            const unsigned channel[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
            unsigned char* s = &pixels.straight[(static_cast<std::size_t>(y) * width + x) * 4];
            unsigned char* m = &pixels.premultiplied[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplying, rounded to nearest: a channel of 64 under alpha 128
                // gives (64 * 255 + 64) / 128 = 128. A fully transparent pixel becomes black,
                // which also avoids dividing by zero. A premultiplied channel is at most its
                // alpha, so the result stays within 255.
                s[c] = static_cast<unsigned char>(a ? (channel[c] * 255 + a / 2) / a : 0);
                m[c] = static_cast<unsigned char>(channel[c]);
            }
            s[3] = m[3] = static_cast<unsigned char>(a);
        }
    }
    return pixels;
}

struct Quantized {
    std::vector<unsigned char> indices;  // one byte a pixel, rows top down
    std::vector<unsigned char> colours;  // RGBA entries of the palette
};

// Deleters as types: the library's functions carry attributes that a function-pointer type drops.
struct FreeLiq {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

std::optional<Quantized> quantize(const std::vector<unsigned char>& straight, int width, int height) {
    // OpenMP keeps this setting for the calling thread, so it is made on each call and not once at
    // start-up.
    omp_set_num_threads(1);
    std::unique_ptr<liq_attr, FreeLiq> attr(liq_attr_create());
    // The lower quality bound of 0 keeps the library from refusing a poor match; the PSNR test in
    // encode decides that. With an upper bound of 98 it may stop at fewer than 256 colours once
    // that quality is reached.
    if (!attr || liq_set_max_colors(attr.get(), 256) != LIQ_OK ||
        liq_set_quality(attr.get(), 0, 98) != LIQ_OK)
        return std::nullopt;
    // The image refers to the caller's pixels and does not copy them, so `straight` has to outlive
    // it.
    std::unique_ptr<liq_image, FreeLiq> image(
        liq_image_create_rgba(attr.get(), straight.data(), width, height, 0));
    liq_result* raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return std::nullopt;
    // Owned from here on, so the early return below frees the result too.
    std::unique_ptr<liq_result, FreeLiq> result(raw);
    liq_set_dithering_level(result.get(), 1.0f);
    Quantized out;
    out.indices.resize(static_cast<std::size_t>(width) * height);
    if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return std::nullopt;
    // Read after the remapping, which may still refine the palette. The pointer belongs to
    // `result`, so the entries are copied out before it is destroyed.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        out.colours.insert(out.colours.end(), {c.r, c.g, c.b, c.a});
    }
    return out;
}

// The way back from unpack's straight alpha, applied to the palette colours: 128 under alpha 128
// gives (16384 + 127) / 255 = 64, the channel that unpack started from in its example.
std::vector<unsigned char> premultipliedOf(const Quantized& quantized) {
    std::vector<unsigned char> pixels(quantized.indices.size() * 4);
    for (std::size_t i = 0; i < quantized.indices.size(); ++i) {
        const unsigned char* c = &quantized.colours[quantized.indices[i] * 4u];
        for (int k = 0; k < 3; ++k) pixels[i * 4 + k] = static_cast<unsigned char>((c[k] * c[3] + 127) / 255);
        pixels[i * 4 + 3] = c[3];
    }
    return pixels;
}

// Writes twice with libpng's simplified API: a first pass without a buffer only reports the size,
// the second fills a buffer of that size. The row stride of 0 means tightly packed rows, which is
// how quantize lays out the indices.
std::optional<std::string> pngOf(const Quantized& quantized, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(quantized.colours.size() / 4);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, quantized.indices.data(), 0,
                                   quantized.colours.data()))
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, quantized.indices.data(), 0,
                                   quantized.colours.data()))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::optional<std::string> PalettePng::encode(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Cairo reports a size of 0 for a surface that is not an image, so that case ends here as
    // well.
    if (width <= 0 || height <= 0) return std::nullopt;
    const Unpacked pixels = unpack(surface);
    const std::optional<Quantized> quantized = quantize(pixels.straight, width, height);
    if (!quantized) return std::nullopt;
    const std::vector<unsigned char> shown = premultipliedOf(*quantized);
    if (psnr(pixels.premultiplied.data(), shown.data(), quantized->indices.size()) < kMinimumPsnr)
        return std::nullopt;
    return pngOf(*quantized, width, height);
}

// Averages the squared error over all four channels, alpha included. If every byte is off by 2 the
// result is about 42.1 dB, which passes the limit of 40; off by 3 gives about 38.6 dB, which does
// not.
double PalettePng::psnr(const unsigned char* a, const unsigned char* b, std::size_t pixels) {
    double squares = 0;
    for (std::size_t i = 0; i < pixels * 4; ++i) {
        const double d = static_cast<double>(a[i]) - b[i];
        squares += d * d;
    }
    // Equal pictures, or no pixels at all, would otherwise divide by zero.
    if (squares == 0) return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(pixels * 4) / squares);
}

void PalettePng::setEnabled(bool on) { enabled = on; }
bool PalettePng::isEnabled() { return enabled; }

}  // namespace artgen
