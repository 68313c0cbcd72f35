#include "platform/image/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/image/PixelConversion.h"

namespace platform {

namespace {

// Ancillary chunks (text, colour profiles) larger than this are an error, not an allocation.
constexpr png_alloc_size_t kLargestChunk = 8 * 1024 * 1024;
constexpr png_uint_32 kMostAncillaryChunks = 256;

// Where libpng reads from, and the message of the error that stopped it. Plain data only:
// libpng leaves through longjmp, which must not skip any destructor.
struct PngSource {
    const uint8_t* data = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
    char message[160] = "";
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->length - source->offset) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

[[noreturn]] void stopOnError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message ? message : "broken PNG data");
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct PngHeader {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    int passes = 1;  // seven for an interlaced picture
};

// What becomes of each row once libpng has written it (plain data, as PngSource).
struct RowFinish {
    PixelFormat format = PixelFormat::StraightRgba8;
    int width = 0;
    bool opaque = true;
};

void finishRow(RowFinish& finish, uint8_t* row) {
    if (finish.format == PixelFormat::PremultipliedArgb32) {
        finish.opaque &= PixelConversion::premultiplyRow(row, finish.width, reinterpret_cast<uint32_t*>(row));
        return;
    }
    uint8_t alpha = 0xff;
    for (int x = 0; x < finish.width; ++x) alpha &= row[x * 4 + 3];
    finish.opaque &= alpha == 0xff;
}

// Reads up to the first image data; false once libpng reports an error. The size is checked by
// ImageDecoder afterwards: nothing the size of the picture is allocated before the rows are read.
bool readHeader(png_structp png, png_infop info, PngHeader& header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kMostAncillaryChunks);
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colorType, nullptr,
                 nullptr, nullptr);
    return true;
}

// Every colour type to 8-bit RGBA, in libpng's own transforms.
bool requestRgba8(png_structp png, png_infop info, PngHeader& header) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (header.colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (header.colorType == PNG_COLOR_TYPE_GRAY && header.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (header.bitDepth == 16) png_set_strip_16(png);
    if (!(header.colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // opaque alpha where the file has none
    header.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// A plain picture is finished row by row, while each row is still in the cache; an interlaced
// one only once its last pass is in.
bool readRows(png_structp png, png_bytep* rows, const PngHeader& header, RowFinish& finish) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (header.passes > 1) {
        png_read_image(png, rows);
        for (png_uint_32 y = 0; y < header.height; ++y) finishRow(finish, rows[y]);
        return true;
    }
    for (png_uint_32 y = 0; y < header.height; ++y) {
        png_read_row(png, rows[y], nullptr);
        finishRow(finish, rows[y]);
    }
    return true;
}

}  // namespace

bool PngDecoder::decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                        std::string& reason) {
    PngSource source{data, length, 0, ""};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, stopOnError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        reason = "libpng could not start";
        return false;
    }
    png_set_read_fn(png, &source, readFromMemory);

    PngHeader header;
    bool ok = readHeader(png, info, header) &&
              ImageDecoder::isAllowedSize(header.width, header.height, reason) &&
              requestRgba8(png, info, header);
    if (ok && png_get_rowbytes(png, info) != static_cast<std::size_t>(header.width) * 4) {
        std::snprintf(source.message, sizeof source.message, "unexpected PNG row layout");
        ok = false;
    }
    RowFinish finish{format, static_cast<int>(header.width), true};
    if (ok) {
        std::size_t rowBytes = static_cast<std::size_t>(header.width) * 4;
        out.pixels.resize(rowBytes * header.height);
        std::vector<png_bytep> rows(header.height);
        for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = out.pixels.data() + rowBytes * y;
        ok = readRows(png, rows.data(), header, finish);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        if (source.message[0]) reason = source.message;
        return false;
    }
    out.width = static_cast<int>(header.width);
    out.height = static_cast<int>(header.height);
    out.opaque = finish.opaque;
    return true;
}

}  // namespace platform
