/*
 * Feeds the base64 decoder a table of valid texts and a list of malformed ones, checking both the
 * result flag and the bytes left in the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/Base64.h"

using platform::decodeBase64;

TEST(Base64Test, DecodesWithAndWithoutPaddingAndSkipsLineBreaks) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"TQ==", "M"},
        {"TWE=", "Ma"},
        {"TWFu", "Man"},
        {"TWE", "Ma"},
        {" TW\r\nFu\tTWFu\n", "ManMan"},
        {"+/+/", "\xfb\xff\xbf"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<uint8_t> out;
        EXPECT_TRUE(decodeBase64(text, out)) << text;
        EXPECT_EQ(std::string(out.begin(), out.end()), expected) << text;
    }
}

TEST(Base64Test, RefusesForeignCharactersDataAfterPaddingAndAStrayCharacter) {
    // "TWFuT" ends in a lone character, whose 6 bits cannot fill a byte. "-_-_" uses the URL-safe
    // alphabet, which is refused.
    for (std::string text : {"TW!u", "TQ==TWFu", "TWFuT", "-_-_"}) {
        // Starts filled, to show that a failed call empties it.
        std::vector<uint8_t> out{1, 2};
        EXPECT_FALSE(decodeBase64(text, out)) << text;
        EXPECT_TRUE(out.empty()) << text;
    }
}
