/*
 * Turns each character into a 6-bit value or a marker through a table built at compile time, and
 * collects the values until whole bytes can be taken off.
 */
#include "platform/files/Base64.h"

#include <array>

namespace platform {

namespace {

// The markers are negative so that they cannot collide with the values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSkip = -2;
constexpr int kPad = -3;

constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kInvalid;
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<unsigned char>(alphabet[i])] = int(i);
    for (char c : std::string_view(" \t\r\n")) table[static_cast<unsigned char>(c)] = kSkip;
    table['='] = kPad;
    return table;
}

constexpr std::array<int, 256> kTable = makeTable();

}  // namespace

bool decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (char c : text) {
        int value = kTable[static_cast<unsigned char>(c)];
        if (value == kSkip) continue;
        if (value == kPad) {
            padded = true;
            // Padding adds no bits and only bars further data, so "QQ==" and "QQ" both decode to
            // one byte.
            continue;
        }
        if (value == kInvalid || padded) {
            out.clear();
            return false;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // Takes the oldest eight pending bits; the cast cuts off those already written. For
            // "QUI=", 12 bits give 0x41 with 4 left, then 10 bits give 0x42 with 2 left, which are
            // dropped.
            out.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    // Six leftover bits cannot come from a whole byte.
    if (bitCount >= 6) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace platform
