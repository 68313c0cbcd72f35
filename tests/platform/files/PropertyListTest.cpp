/*
 * Parses property lists from strings and from a real file, then reads them back through typed
 * getters. The getters take a fallback that is used when a key is missing or holds another type,
 * and the tests often pass a fallback that differs from the expected value to show which of the
 * two came back. Malformed input must yield a reason and an empty value, never a partly read tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/PropertyList.h"

using platform::PropertyList;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>";
}

// A failed parse is recorded without stopping the test, so callers go on with whatever value parse
// left.
PropertyList parsed(const std::string& body) {
    PropertyList value;
    std::string reason;
    EXPECT_TRUE(PropertyList::parse(plist(body), value, reason)) << reason;
    return value;
}

}  // namespace

TEST(PropertyListTest, ReadsEveryValueTypeInANestedDictionary) {
    PropertyList root = parsed(R"(<dict>
        <key>name</key><string> fire &amp; smoke </string>
        <key>count</key><integer>-12</integer>
        <key>angle</key><real>244.5</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>blob</key><data>
            TWFu
            TWE=
        </data>
        <key>list</key><array><integer>1</integer><dict><key>k</key><string>v</string></dict></array>
    </dict>)");
    ASSERT_TRUE(root.isDict());
    // Keys come back in the order of the document, not sorted.
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"name", "count", "angle", "on", "off", "blob", "list"}));
    // The surrounding spaces belong to the string and are kept, and the entity is decoded.
    EXPECT_EQ(root.getString("name"), " fire & smoke ");
    EXPECT_EQ(root.getInteger("count"), -12);
    EXPECT_DOUBLE_EQ(root.getNumber("angle"), 244.5);
    EXPECT_TRUE(root.getBool("on"));
    // The fallback is true, so a false result can only come from the file.
    EXPECT_FALSE(root.getBool("off", true));
    // Line breaks and indentation inside the data element are skipped: "TWFu" gives Man and "TWE="
    // gives Ma.
    EXPECT_EQ(root.find("blob")->asData(), (std::vector<uint8_t>{'M', 'a', 'n', 'M', 'a'}));

    const PropertyList* list = root.find("list");
    ASSERT_TRUE(list && list->isArray());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0).asInteger(), 1);
    EXPECT_EQ(list->at(1).getString("k"), "v");
    // An index past the end gives a value of type None instead of failing.
    EXPECT_EQ(list->at(2).getType(), PropertyList::Type::None);
}

TEST(PropertyListTest, NumbersConvertBetweenIntegerAndRealOtherTypesFallBack) {
    // Particle files write <real> where an integer is meant, and the other way round.
    PropertyList root = parsed(
        "<dict><key>max</key><real>500.9</real><key>blend</key><integer>770</integer>"
        "<key>text</key><string>12</string><key>empty</key><string></string></dict>");
    // A real read as an integer loses its fraction: 500.9 gives 500, not 501.
    EXPECT_EQ(root.getInteger("max"), 500);
    EXPECT_DOUBLE_EQ(root.getNumber("blend"), 770.0);
    // Text is not converted even when it looks like a number, so the string "12" yields the
    // fallback.
    EXPECT_DOUBLE_EQ(root.getNumber("text", -1), -1);
    EXPECT_DOUBLE_EQ(root.getNumber("missing", 7), 7);
    // A number does not count as a boolean, so the fallback comes back.
    EXPECT_TRUE(root.getBool("max", true));
    EXPECT_EQ(root.getString("max", "none"), "none");
    // An empty string that is present is a value of its own and wins over the fallback.
    EXPECT_EQ(root.getString("empty", "none"), "");
    EXPECT_TRUE(root.find("blend")->asData().empty());
    EXPECT_EQ(root.at(0).find("anything"), nullptr);
}

TEST(PropertyListTest, RepeatedKeyKeepsTheFirstValue) {
    PropertyList root =
        parsed("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>");
    EXPECT_EQ(root.getInteger("a"), 1);
    // The repeated key adds no second entry, so the size matches the number of distinct keys.
    EXPECT_EQ(root.size(), 1u);
}

TEST(PropertyListTest, MalformedInputIsRefusedWithAReason) {
    struct Case {
        std::string text;
        std::string reasonPart;
    };
    const Case cases[] = {
        {"", "not XML"},
        {"<plist><dict><key>a</key>", "not XML"},
        {"<dict><key>a</key><integer>1</integer></dict>", "no <plist>"},
        {"<plist></plist>", "empty"},
        {plist("<dict><key>a</key></dict>"), "key a has no value"},
        {plist("<dict><integer>1</integer></dict>"), "without a <key>"},
        {plist("<dict><key>n</key><integer>12x</integer></dict>"), "<integer> holds \"12x\""},
        {plist("<array><real>fast</real></array>"), "<real> holds"},
        // What a decimal reader refuses, whichever standard library reads it.
        {plist("<array><real>0x1p3</real></array>"), "<real> holds"},
        {plist("<array><real>++2.5</real></array>"), "<real> holds"},
        {plist("<array><real>2.5 3</real></array>"), "<real> holds"},
        {plist("<array><real>1e999</real></array>"), "<real> holds"},
        {plist("<data>!!!!</data>"), "not base64"},
        {plist("<dict><key>c</key><colour>red</colour></dict>"), "unknown element <colour>"},
    };
    for (const Case& c : cases) {
        // Starts with a real value, to show that a failed parse resets it to None.
        PropertyList value = PropertyList::makeString("stale");
        std::string reason;
        EXPECT_FALSE(PropertyList::parse(c.text, value, reason)) << c.text;
        // Only part of the reason is compared, so the wording around it can change without
        // breaking the table.
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.text << " gave: " << reason;
        EXPECT_EQ(value.getType(), PropertyList::Type::None);
    }
}

TEST(PropertyListTest, RefusesNestingDeeperThanAnyRealFile) {
    std::string deep;
    // The tags are balanced, so this is well-formed XML and the depth alone causes the refusal. A
    // reader that recurses once per level needs such a bound to keep the stack from overflowing.
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    PropertyList value;
    std::string reason;
    EXPECT_FALSE(PropertyList::parse(plist(deep), value, reason));
    EXPECT_EQ(reason, "nested too deeply");
}

TEST(PropertyListTest, LoadsARealParticleFileAndReportsAMissingOne) {
    PropertyList root;
    std::string reason;
    // The macro must be a string literal, because it is joined to the path at compile time.
    ASSERT_TRUE(PropertyList::load(WEDDING_TEST_DATA "/particles/fire.plist", root, reason)) << reason;
    EXPECT_EQ(root.getString("textureFileName"), "fire.png");
    EXPECT_DOUBLE_EQ(root.getNumber("maxParticles"), 500);
    EXPECT_EQ(root.getInteger("yCoordFlipped"), 1);
    EXPECT_FALSE(root.getBool("absolutePosition", true));

    // Reuses root and reason from the successful load, so the new reason has to replace what was
    // there.
    EXPECT_FALSE(PropertyList::load(WEDDING_TEST_DATA "/particles/none.plist", root, reason));
    EXPECT_EQ(reason, "no such file");
}
