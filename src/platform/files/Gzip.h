#pragma once
// Unpacking gzip (or zlib) streams with zlib, for particle files that embed
// their texture as base64 of a gzipped picture.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False (with zlib's reason) when the bytes are not a complete gzip or zlib stream, or unpack to
// more than `limit` bytes (a few bytes of deflate can stand for gigabytes).
bool inflateGzip(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out, std::string& reason,
                 std::size_t limit = SIZE_MAX);

}  // namespace platform
