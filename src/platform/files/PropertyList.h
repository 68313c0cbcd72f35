#pragma once
// A value read from an XML property list (particle files): dictionary, array,
// string, integer, real, boolean or data, with typed getters that fall back to a default.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class PropertyList {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool, Data };

    // Parses the XML text; false with the reason when it is not a property list.
    static bool parse(const std::string& xml, PropertyList& out, std::string& reason);
    // Reads and parses a file (bare names through the asset root); false with the reason.
    static bool load(const std::string& file, PropertyList& out, std::string& reason);

    Type getType() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    // The value as that type; integers and reals convert into each other, anything else gives `fallback`.
    double asNumber(double fallback = 0) const;
    int64_t asInteger(int64_t fallback = 0) const;
    bool asBool(bool fallback = false) const;
    const std::string& asString(const std::string& fallback = kEmpty) const;
    // Data bytes (base64 already decoded); empty for other types.
    const std::vector<uint8_t>& asData() const;

    // --- dictionaries: entries in file order; a repeated key keeps its first value
    // The value under `key`, or null when absent or this is no dictionary.
    const PropertyList* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    double getNumber(const std::string& key, double fallback = 0) const;
    int64_t getInteger(const std::string& key, int64_t fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    const std::string& getString(const std::string& key, const std::string& fallback = kEmpty) const;
    const std::vector<std::string>& keys() const { return keys_; }

    // --- dictionaries and arrays
    std::size_t size() const { return items_.size(); }
    // The index-th item (array element or dictionary value); a None value when out of range.
    const PropertyList& at(std::size_t index) const;

    // --- building (the parser, and tests)
    static PropertyList makeString(std::string text);
    static PropertyList makeInteger(int64_t value);
    static PropertyList makeReal(double value);
    static PropertyList makeBool(bool value);
    static PropertyList makeData(std::vector<uint8_t> bytes);
    static PropertyList makeArray();
    static PropertyList makeDict();
    void append(PropertyList item);                          // arrays
    void insert(const std::string& key, PropertyList item);  // dictionaries

private:
    static const std::string kEmpty;

    Type type_ = Type::None;
    std::string string_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool bool_ = false;
    std::vector<uint8_t> data_;
    std::vector<std::string> keys_;  // dictionaries: keys_[i] names items_[i]
    std::vector<PropertyList> items_;
};

}  // namespace platform
