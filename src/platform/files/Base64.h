#pragma once
// Base64 text to bytes, as property lists store <data> and particle files their
// embedded textures. Whitespace (line breaks in long values) is skipped.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// False (and `out` emptied) when the text holds a character outside the alphabet or ends mid-byte.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);

}  // namespace platform
