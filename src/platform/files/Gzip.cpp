/*
 * Runs the whole input through zlib and gathers the output in 16 KB chunks, checking each against
 * the limit before it is appended. After a successful start, each way out calls inflateEnd(), and
 * a failure leaves the output empty.
 */
#include "platform/files/Gzip.h"

#include <zlib.h>

namespace platform {

bool inflateGzip(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out, std::string& reason,
                 std::size_t limit) {
    out.clear();
    z_stream stream{};
    // 32 + MAX_WBITS: accept gzip and zlib headers alike.
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK) {
        reason = "zlib could not start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - stream.avail_out;
        // Written as a subtraction because a sum could overflow, while out never grows past the
        // limit. With a limit of 20000, a full first chunk of 16384 leaves room for 3616.
        if (produced > limit - out.size()) {
            inflateEnd(&stream);
            out.clear();
            reason = "it unpacks to more than " + std::to_string(limit) + " bytes";
            return false;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No progress with input left means the stream is cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) break;
    }
    // Only this status shows that the stream's end was reached and its checksum matched.
    bool complete = status == Z_STREAM_END;
    if (!complete) reason = stream.msg ? stream.msg : "the packed data is cut short";
    inflateEnd(&stream);
    if (!complete) out.clear();
    return complete;
}

}  // namespace platform
