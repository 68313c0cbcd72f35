/*
 * Reads XML property lists into a tree of typed values and answers typed lookups on it. load()
 * fetches the text and parse() checks the XML frame, then Parser walks the elements recursively
 * and builds each value with the make functions, append() and insert(). A value's type tag decides
 * which field is meaningful, and arrays and dictionaries share the same item list. Parsing is
 * strict and stops at the first error with a reason, whereas the getters are lenient and return
 * the fallback when a key is missing or a type does not fit.
 */
#include "platform/files/PropertyList.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "platform/files/AssetPath.h"
#include "platform/files/Base64.h"

namespace platform {

const std::string PropertyList::kEmpty;

namespace {

// Deeper nesting than any real file: refused rather than risking the stack.
constexpr int kMaxDepth = 200;

// Returns a view into the given text, so the text must outlive it. For " 42\n" the first kept
// index is 1 and the last is 2, giving length 2; text of blanks alone gives an empty view.
std::string_view trimmed(const char* text) {
    std::string_view view(text);
    const char* blanks = " \t\r\n";
    std::size_t first = view.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return view.substr(first, view.find_last_not_of(blanks) - first + 1);
}

// The number's text without blanks and without one leading '+' (which from_chars does not take).
std::string_view numberText(const char* text) {
    std::string_view view = trimmed(text);
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    return view;
}

bool parseNumber(const char* text, int64_t& value) {
    std::string_view view = numberText(text);
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The whole text must be used up, so "12x" and "1.5" are refused, as is a number too large for
    // 64 bits.
    return !view.empty() && error == std::errc() && end == view.data() + view.size();
}

// Through strtod: the web build's standard library has no floating-point from_chars. Only what
// from_chars would read: a decimal number (or inf, nan) with at most one sign, wholly.
bool parseNumber(const char* text, double& value) {
    std::string_view view = numberText(text);
    // These are forms strtod would accept: "0x10" as hexadecimal, a second '+' once the first is
    // removed, and the blank left at the front of "+ 5".
    if (view.empty() || view.front() == '+' || view.find_first_of("xX \t\r\n") != std::string_view::npos)
        return false;
    const std::string copy(view);  // strtod reads up to a terminator
    char* end = nullptr;
    // strtod reports overflow through errno but never clears it, so an old error would otherwise
    // be taken for a new one.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // Stopping early means stray characters, as in "1.5abc"; ERANGE refuses numbers such as
    // "1e999".
    return end == copy.c_str() + copy.size() && errno != ERANGE;
}

// Converts one element at a time: value() picks the reader by element name, and dict() and array()
// call it again for their contents. A false result goes straight up to the top with the reason
// already set, and whatever was built by then is to be discarded.
class Parser {
public:
    explicit Parser(std::string& reason) : reason_(reason) {}

    bool value(const pugi::xml_node& node, PropertyList& out, int depth) {
        // The top value has depth 0, so depth 200 is still read and 201 is refused.
        if (depth > kMaxDepth) return fail("nested too deeply");
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) return dict(node, out, depth);
        if (std::strcmp(name, "array") == 0) return array(node, out, depth);
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
            // A date is kept as its text, and an empty element gives an empty string.
            out = PropertyList::makeString(node.child_value());
            return true;
        }
        if (std::strcmp(name, "integer") == 0) return integer(node, out);
        if (std::strcmp(name, "real") == 0) return real(node, out);
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out = PropertyList::makeBool(name[0] == 't');
            return true;
        }
        if (std::strcmp(name, "data") == 0) return data(node, out);
        return fail(std::string("unknown element <") + name + ">");
    }

private:
    bool dict(const pugi::xml_node& node, PropertyList& out, int depth) {
        out = PropertyList::makeDict();
        // Each pass consumes a key and the value after it, so the loop steps over pairs rather
        // than single elements.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                return fail(std::string("<") + child.name() + "> without a <key> in <dict>");
            }
            std::string key = child.child_value();
            // The next element is taken as the value whatever it is: two keys in a row fail in
            // value() as an unknown element <key>.
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) return fail("key " + key + " has no value");
            PropertyList item;
            if (!value(valueNode, item, depth + 1)) return false;
            // For a repeated key the first value stays, since insert() ignores later ones.
            out.insert(key, std::move(item));
            // Moves on to the value, so the loop's own step lands on what follows the pair.
            child = valueNode;
        }
        return true;
    }

    bool array(const pugi::xml_node& node, PropertyList& out, int depth) {
        out = PropertyList::makeArray();
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            PropertyList item;
            if (!value(child, item, depth + 1)) return false;
            // Items keep their order in the file, which is the order at() counts in.
            out.append(std::move(item));
        }
        return true;
    }

    bool integer(const pugi::xml_node& node, PropertyList& out) {
        int64_t number = 0;
        // An empty element fails here too, because no digits were read.
        if (!parseNumber(node.child_value(), number)) return fail(badText("integer", node));
        out = PropertyList::makeInteger(number);
        return true;
    }

    bool real(const pugi::xml_node& node, PropertyList& out) {
        double number = 0;
        if (!parseNumber(node.child_value(), number)) return fail(badText("real", node));
        out = PropertyList::makeReal(number);
        return true;
    }

    bool data(const pugi::xml_node& node, PropertyList& out) {
        std::vector<uint8_t> bytes;
        if (!decodeBase64(node.child_value(), bytes)) return fail("<data> is not base64");
        out = PropertyList::makeData(std::move(bytes));
        return true;
    }

    // Quotes the text untrimmed, so the message shows blanks or an empty value as they stand in
    // the file.
    static std::string badText(const char* element, const pugi::xml_node& node) {
        return std::string("<") + element + "> holds \"" + node.child_value() + "\"";
    }

    bool fail(const std::string& why) {
        reason_ = why;
        return false;
    }

    // Refers to the caller's string, which must outlive the parser, and is written only on
    // failure.
    std::string& reason_;
};

}  // namespace

bool PropertyList::parse(const std::string& xml, PropertyList& out, std::string& reason) {
    // Cleared first, so that after any failure the caller holds a default value and not an earlier
    // result.
    out = PropertyList();
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        reason = std::string("not XML (") + result.description() + " at byte " +
                 std::to_string(result.offset) + ")";
        return false;
    }
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        reason = "no <plist> element";
        return false;
    }
    // Only the first element inside <plist> is read; text before it and elements after it are
    // ignored.
    pugi::xml_node top =
        root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!top) {
        reason = "the <plist> element is empty";
        return false;
    }
    // Built apart from out, so a failure halfway leaves no partial tree with the caller.
    PropertyList value;
    if (!Parser(reason).value(top, value, 0)) return false;
    out = std::move(value);
    return true;
}

bool PropertyList::load(const std::string& file, PropertyList& out, std::string& reason) {
    std::string text;
    if (!AssetPath::readFile(file, text)) {
        // parse() normally does this reset, but it is not reached when reading fails.
        out = PropertyList();
        reason = "no such file";
        return false;
    }
    return parse(text, out, reason);
}

// Accepts both numeric types, but does not read numbers out of strings. Integers beyond 2^53 may
// be rounded.
double PropertyList::asNumber(double fallback) const {
    if (type_ == Type::Real) return real_;
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    return fallback;
}

int64_t PropertyList::asInteger(int64_t fallback) const {
    if (type_ == Type::Integer) return integer_;
    // A real beyond the range of integers (or not a number) has no integer value.
    constexpr double kLimit = 9.2e18;
    // The limit lies just below 2^63, beyond which the cast would be undefined. A NaN fails the
    // comparison and takes the fallback; other reals lose their fraction, so -2.7 becomes -2.
    if (type_ == Type::Real) return std::abs(real_) < kLimit ? static_cast<int64_t>(real_) : fallback;
    return fallback;
}

// Numbers are not taken as flags: an integer 1 gives the fallback.
bool PropertyList::asBool(bool fallback) const { return type_ == Type::Bool ? bool_ : fallback; }

// Returns a reference either to this value's text or to the fallback itself, so the result must
// not be kept longer than whichever it refers to.
const std::string& PropertyList::asString(const std::string& fallback) const {
    return type_ == Type::String ? string_ : fallback;
}

const std::vector<uint8_t>& PropertyList::asData() const {
    // A static empty list gives other types something to refer to that outlives the call.
    static const std::vector<uint8_t> none;
    return type_ == Type::Data ? data_ : none;
}

// Searches the keys in order, relying on keys_[i] naming items_[i]. The pointer leads into items_,
// so a later insert() into this dictionary may invalidate it. Null means the key is missing or
// this is no dictionary.
const PropertyList* PropertyList::find(const std::string& key) const {
    if (type_ != Type::Dict) return nullptr;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return &items_[i];
    }
    return nullptr;
}

// The fallback covers three cases: not a dictionary, no such key, and a value that is not a
// number. The other keyed getters follow the same pattern.
double PropertyList::getNumber(const std::string& key, double fallback) const {
    const PropertyList* item = find(key);
    return item ? item->asNumber(fallback) : fallback;
}

int64_t PropertyList::getInteger(const std::string& key, int64_t fallback) const {
    const PropertyList* item = find(key);
    return item ? item->asInteger(fallback) : fallback;
}

bool PropertyList::getBool(const std::string& key, bool fallback) const {
    const PropertyList* item = find(key);
    return item ? item->asBool(fallback) : fallback;
}

// The fallback may be what is returned, so a temporary passed for it lasts only until the end of
// the calling expression.
const std::string& PropertyList::getString(const std::string& key, const std::string& fallback) const {
    const PropertyList* item = find(key);
    return item ? item->asString(fallback) : fallback;
}

// Also works on a dictionary, whose values are counted in insertion order. An index past the end,
// or any index on a value without items, gives a shared default value, so lookups can be chained
// without checks.
const PropertyList& PropertyList::at(std::size_t index) const {
    static const PropertyList none;
    return index < items_.size() ? items_[index] : none;
}

// Like the other make functions, sets the tag together with the one field it stands for; the as
// functions check the tag before reading that field.
PropertyList PropertyList::makeString(std::string text) {
    PropertyList value;
    value.type_ = Type::String;
    value.string_ = std::move(text);
    return value;
}

PropertyList PropertyList::makeInteger(int64_t number) {
    PropertyList value;
    value.type_ = Type::Integer;
    value.integer_ = number;
    return value;
}

PropertyList PropertyList::makeReal(double number) {
    PropertyList value;
    value.type_ = Type::Real;
    value.real_ = number;
    return value;
}

PropertyList PropertyList::makeBool(bool flag) {
    PropertyList value;
    value.type_ = Type::Bool;
    value.bool_ = flag;
    return value;
}

PropertyList PropertyList::makeData(std::vector<uint8_t> bytes) {
    PropertyList value;
    value.type_ = Type::Data;
    value.data_ = std::move(bytes);
    return value;
}

// The tag must be set even while the array is empty, because append() ignores values of other
// types.
PropertyList PropertyList::makeArray() {
    PropertyList value;
    value.type_ = Type::Array;
    return value;
}

PropertyList PropertyList::makeDict() {
    PropertyList value;
    value.type_ = Type::Dict;
    return value;
}

void PropertyList::append(PropertyList item) {
    // On anything but an array the item is dropped without a report.
    if (type_ == Type::Array) items_.push_back(std::move(item));
}

void PropertyList::insert(const std::string& key, PropertyList item) {
    // The first value of a key wins: inserting "a" as 1 and then as 2 leaves 1.
    if (type_ != Type::Dict || find(key)) return;
    // Key and item are added together, which keeps the two lists the same length and their indices
    // matched for find().
    keys_.push_back(key);
    items_.push_back(std::move(item));
}

}  // namespace platform
