#include "platform/image/JpegDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <bit>
#include <csetjmp>

namespace platform {

namespace {

// Progressive files can hold any number of scans; real ones have about ten.
constexpr int kMostScans = 256;

// Everything libjpeg touches, plain data only: errors leave through longjmp.
struct JpegSession {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
};

JpegSession& sessionOf(j_common_ptr info) { return *static_cast<JpegSession*>(info->client_data); }

[[noreturn]] void stopOnError(j_common_ptr info) {
    JpegSession& session = sessionOf(info);
    info->err->format_message(info, session.message);
    std::longjmp(session.jump, 1);
}

// Warnings are dropped, except that the data ran out: then the picture is not all there.
void onMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) stopOnError(info);
}

void limitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= kMostScans) return;
    JpegSession& session = sessionOf(info);
    std::snprintf(session.message, sizeof session.message, "more than %d scans", kMostScans);
    std::longjmp(session.jump, 1);
}

bool readHeader(JpegSession& s, const uint8_t* data, std::size_t length) {
    if (setjmp(s.jump)) return false;
    jpeg_create_decompress(&s.info);
    s.info.client_data = &s;
    s.info.progress = &s.progress;
    jpeg_mem_src(&s.info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&s.info, TRUE);
    return true;
}

// A JPEG is opaque, so its premultiplied words are its colours with alpha 255: libjpeg writes them
// in the words' byte order itself and nothing converts them afterwards.
J_COLOR_SPACE outputSpaceFor(PixelFormat format) {
    if (format == PixelFormat::StraightRgba8) return JCS_EXT_RGBA;
    return std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
}

bool start(JpegSession& s, PixelFormat format) {
    if (setjmp(s.jump)) return false;
    s.info.out_color_space = outputSpaceFor(format);  // grey and YCbCr alike; libjpeg refuses CMYK
    jpeg_start_decompress(&s.info);
    return true;
}

bool readRows(JpegSession& s, uint8_t* pixels, std::size_t rowBytes) {
    if (setjmp(s.jump)) return false;
    while (s.info.output_scanline < s.info.output_height) {
        JSAMPROW row = pixels + rowBytes * s.info.output_scanline;
        jpeg_read_scanlines(&s.info, &row, 1);
    }
    return true;
}

}  // namespace

bool JpegDecoder::decode(const uint8_t* data, std::size_t length, PixelFormat format, DecodedImage& out,
                         std::string& reason) {
    JpegSession session;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = stopOnError;
    session.errors.emit_message = onMessage;
    session.progress.progress_monitor = limitScans;
    // client_data is read by the error handler, so it is set before libjpeg can fail.
    session.info.client_data = &session;

    bool ok = readHeader(session, data, length) &&
              ImageDecoder::isAllowedSize(session.info.image_width, session.info.image_height, reason) &&
              start(session, format);
    if (ok && (session.info.output_components != 4 || session.info.output_width != session.info.image_width ||
               session.info.output_height != session.info.image_height)) {
        std::snprintf(session.message, sizeof session.message, "unexpected JPEG output layout");
        ok = false;
    }
    if (ok) {
        std::size_t rowBytes = static_cast<std::size_t>(session.info.output_width) * 4;
        out.pixels.resize(rowBytes * session.info.output_height);
        ok = readRows(session, out.pixels.data(), rowBytes);
    }
    if (ok) {
        out.width = static_cast<int>(session.info.output_width);
        out.height = static_cast<int>(session.info.output_height);
        out.opaque = true;
    }
    jpeg_destroy_decompress(&session.info);
    if (!ok && session.message[0]) reason = session.message;
    return ok;
}

}  // namespace platform
