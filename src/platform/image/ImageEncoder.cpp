/*
 * Compresses a caller's RGBA rows into a byte vector as PNG or JPEG. Both libraries report a fatal
 * error through a handler that must not return, so the handlers store the message and jump back to
 * the setjmp in writePng or writeJpeg, which then returns false. The public functions own the
 * library objects and release them on either outcome. PNG bytes reach the caller's vector as they
 * are produced, while JPEG bytes are copied there once the picture is complete.
 */
#include "platform/image/ImageEncoder.h"

// clang-format off
#include <png.h>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>

namespace platform {

namespace {

// --- PNG: libpng writes through a callback into a vector the caller owns

struct PngSink {
    std::vector<uint8_t>* out = nullptr;
    // A fixed array needs no destructor, so a jump cannot skip one; longer messages are cut to 159
    // characters.
    char message[160] = "";
};

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + length);
}

// The bytes are in the vector already. With a null callback libpng would use its default flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

[[noreturn]] void stopPngOnError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "PNG encoder error");
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// The setjmp sits in a function of its own, with no local that has a destructor, and its frame is
// still live whenever a call below jumps. The row table therefore belongs to encodePng.
bool writePng(png_structp png, png_infop info, png_bytep* rows, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A photo is saved while the game draws on: the fastest compression and the one filter
    // that suits a photo of the screen take the save from about 55 ms to 15 ms (768 x 1024)
    // for a file about a quarter larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

// --- JPEG: libjpeg writes into a buffer of its own, copied out at the end

struct JpegSession {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

[[noreturn]] void stopJpegOnError(j_common_ptr info) {
    auto* session = static_cast<JpegSession*>(info->client_data);
    info->err->format_message(info, session->message);
    std::longjmp(session->jump, 1);
}

bool writeJpeg(JpegSession& s, const uint8_t* rgba, int width, int height) {
    if (setjmp(s.jump)) return false;
    jpeg_create_compress(&s.info);
    s.info.client_data = &s;
    // With a null buffer libjpeg allocates its own by malloc and enlarges it as needed; buffer and
    // size describe the whole picture only after jpeg_finish_compress.
    jpeg_mem_dest(&s.info, &s.buffer, &s.size);
    s.info.image_width = static_cast<JDIMENSION>(width);
    s.info.image_height = static_cast<JDIMENSION>(height);
    s.info.input_components = 4;
    s.info.in_color_space = JCS_EXT_RGBA;  // the alpha byte is skipped
    // The defaults depend on in_color_space and include a quality, so this goes after the input
    // fields and before jpeg_set_quality.
    jpeg_set_defaults(&s.info);
    jpeg_set_quality(&s.info, ImageEncoder::kJpegQuality, TRUE);
    jpeg_start_compress(&s.info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // libjpeg advances next_scanline itself. At width 768 a row is 3072 bytes, so row 2 is read
    // from byte 6144.
    while (s.info.next_scanline < s.info.image_height) {
        auto row = const_cast<JSAMPROW>(rgba + rowBytes * s.info.next_scanline);
        jpeg_write_scanlines(&s.info, &row, 1);
    }
    jpeg_finish_compress(&s.info);
    return true;
}

// Runs before the sizes are cast to unsigned types. It cannot check the buffer's length: the
// caller must supply width × height × 4 bytes.
bool isSound(const uint8_t* rgba, int width, int height, std::string& reason) {
    if (rgba && width > 0 && height > 0) return true;
    reason = "no pixels to write";
    return false;
}

}  // namespace

bool ImageEncoder::encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                             std::string& reason) {
    out.clear();
    if (!isSound(rgba, width, height, reason)) return false;
    PngSink sink{&out, ""};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, stopPngOnError, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null png leaves info null too, so one test covers both failures; the destroy call accepts
    // a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        reason = "libpng could not start";
        return false;
    }
    png_set_write_fn(png, &sink, appendToVector, flushNothing);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * width * 4);
    bool ok = writePng(png, info, rows.data(), width, height);
    png_destroy_write_struct(&png, &info);
    // An error midway leaves the start of a PNG in the vector, so it is emptied.
    if (!ok) {
        out.clear();
        reason = sink.message;
    }
    return ok;
}

bool ImageEncoder::encodeJpeg(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                              std::string& reason) {
    out.clear();
    if (!isSound(rgba, width, height, reason)) return false;
    JpegSession session;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = stopJpegOnError;
    // The error handler finds the session through client_data, and jpeg_create_compress can
    // already fail.
    session.info.client_data = &session;
    bool ok = writeJpeg(session, rgba, width, height);
    if (ok) out.assign(session.buffer, session.buffer + session.size);
    jpeg_destroy_compress(&session.info);
    std::free(session.buffer);
    if (!ok) reason = session.message;
    return ok;
}

}  // namespace platform
