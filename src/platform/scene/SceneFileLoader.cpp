/*
 * Turns scene JSON into nodes in two passes: parse checks the text and has DescriptionReader fill
 * a tree of plain descriptions, then build walks that tree and makes the nodes. Each key goes
 * through a table of typed readers, so a wrong value costs that key and a log line, not the whole
 * file. Only an unreadable file, text that is not JSON or a missing root object stops a load.
 * listPictures walks the JSON directly, without descriptions or nodes, under the same depth limit.
 */
#include "platform/scene/SceneFileLoader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {

using nlohmann::json;
using Description = SceneNodeDescription;

// Deeper than any screen; refused so that a broken file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// --- typed reads of one value; false when the value has the wrong type or range

bool readFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return std::isfinite(out);
}

// Goes through double, which holds every 32-bit integer exactly, and checks the range before the
// cast. With bounds 0 and 255, both 3 and 3.0 give 3, while 3.5, -1 and 256 are refused and leave
// `out` untouched.
bool readInt(const json& value, int low, int high, int& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    if (number != std::floor(number) || number < low || number > high) return false;
    out = static_cast<int>(number);
    return true;
}

bool readByte(const json& value, uint8_t& out) {
    int number = 0;
    if (!readInt(value, 0, 255, number)) return false;
    out = static_cast<uint8_t>(number);
    return true;
}

bool readPair(const json& value, float& first, float& second) {
    return value.is_array() && value.size() == 2 && readFloat(value[0], first) && readFloat(value[1], second);
}

bool readBool(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool readString(const json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// --- the node keys, each with its reader

struct KeyReader {
    const char* key;
    bool (*read)(const json& value, Description& node);
};

// Tried in this order for each node, which is also the order in which a log line lists the wrong
// keys. A key of the file without a row here, apart from "children", is passed over silently.
const KeyReader kKeyReaders[] = {
    {"type",
     [](const json& v, Description& d) {
         // A value that is not a string compares unequal to both words, so it is reported and the
         // default type stays.
         if (v == "node" || v == "sprite")
             d.type = v == "node" ? Description::Type::Node : Description::Type::Sprite;
         return v == "node" || v == "sprite";
     }},
    {"name", [](const json& v, Description& d) { return readString(v, d.name); }},
    {"tag", [](const json& v, Description& d) { return readInt(v, INT32_MIN, INT32_MAX, d.tag); }},
    {"picture", [](const json& v, Description& d) { return readString(v, d.picture); }},
    {"position", [](const json& v, Description& d) { return readPair(v, d.position.x, d.position.y); }},
    {"anchor",
     [](const json& v, Description& d) {
         // Filled aside first, so that a pair with a bad second number leaves the anchor absent.
         Vec2 anchor;
         if (!readPair(v, anchor.x, anchor.y)) return false;
         d.anchor = anchor;
         return true;
     }},
    {"size",
     [](const json& v, Description& d) {
         Size size;
         // Zero is allowed, negative is not. A refused size stays absent, so a sprite keeps the
         // size of its picture.
         if (!readPair(v, size.width, size.height) || size.width < 0 || size.height < 0) return false;
         d.size = size;
         return true;
     }},
    {"scale",
     [](const json& v, Description& d) {
         // An array gives each axis its own scale; a single number serves both, so 2 becomes (2,
         // 2).
         if (v.is_array()) return readPair(v, d.scale.x, d.scale.y);
         if (!readFloat(v, d.scale.x)) return false;
         d.scale.y = d.scale.x;
         return true;
     }},
    {"rotation", [](const json& v, Description& d) { return readFloat(v, d.rotation); }},
    {"z", [](const json& v, Description& d) { return readInt(v, INT32_MIN, INT32_MAX, d.z); }},
    {"visible", [](const json& v, Description& d) { return readBool(v, d.visible); }},
    {"opacity", [](const json& v, Description& d) { return readByte(v, d.opacity); }},
    {"color",
     [](const json& v, Description& d) {
         // All three channels must pass before the colour is taken: [255, 0, 300] leaves the node
         // white, not partly tinted.
         Color3B color;
         if (!v.is_array() || v.size() != 3 || !readByte(v[0], color.r) || !readByte(v[1], color.g) ||
             !readByte(v[2], color.b)) {
             return false;
         }
         d.color = color;
         return true;
     }},
    {"flipX", [](const json& v, Description& d) { return readBool(v, d.flipX); }},
    {"flipY", [](const json& v, Description& d) { return readBool(v, d.flipY); }},
};

// How log lines name a node: its names from the root down, "[index]" for a nameless one.
std::string nodePath(const std::string& parentPath, const std::string& name, std::size_t index) {
    // Under root/girl, a child named dress gives root/girl/dress and a nameless third child gives
    // root/girl/[2].
    std::string own = name.empty() ? "[" + std::to_string(index) + "]" : name;
    return parentPath.empty() ? own : parentPath + "/" + own;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// Reads node objects into descriptions, one log line per broken node.
class DescriptionReader {
public:
    // Keeps a reference to the name, so the string must outlive the reader.
    explicit DescriptionReader(const std::string& file) : file_(file) {}

    // `index` is the node's place among its siblings, for naming it in log lines.
    Description read(const json& object, const std::string& parentPath, std::size_t index, int depth) {
        Description node;
        std::vector<std::string> wrongKeys;
        for (const KeyReader& reader : kKeyReaders) {
            auto found = object.find(reader.key);
            if (found != object.end() && !reader.read(*found, node)) wrongKeys.push_back(reader.key);
        }
        // Worked out after the loop because the loop reads the name. Only the root comes with an
        // empty parent path, since the path handed down to children is never empty.
        std::string path =
            parentPath.empty() && node.name.empty() ? "root" : nodePath(parentPath, node.name, index);
        // Runs before the logging so that trouble with "children" joins this node's one line.
        // Lines about broken descendants therefore appear ahead of their ancestor's.
        readChildren(object, path, depth, node, wrongKeys);
        if (!wrongKeys.empty()) {
            log("SCENE: %s: node %s: wrong type for %s (defaults used)", file_.c_str(), path.c_str(),
                joined(wrongKeys).c_str());
        }
        return node;
    }

private:
    void readChildren(const json& object, const std::string& path, int depth, Description& node,
                      std::vector<std::string>& wrongKeys) {
        auto found = object.find("children");
        if (found == object.end()) return;
        if (!found->is_array()) {
            wrongKeys.push_back("children");
            return;
        }
        // The root has depth 0, so a node at depth 64 is still read and kept, but its own children
        // are dropped.
        if (depth >= kMaxDepth) {
            wrongKeys.push_back("children (nested too deeply)");
            return;
        }
        bool skipped = false;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& child = (*found)[i];
            if (!child.is_object()) {
                skipped = true;
                continue;
            }
            // The index counts kept children, not array entries, to agree with build, which
            // numbers the finished list. In [5, {}] the nameless node is [0] in the log lines of
            // both passes.
            node.children.push_back(read(child, path, node.children.size(), depth + 1));
        }
        if (skipped) wrongKeys.push_back("children (entries that are not nodes skipped)");
    }

    const std::string& file_;
};

// Collects the parser's complaint, which the exception-free parse does not give.
class SyntaxErrorCollector : public nlohmann::json_sax<json> {
public:
    std::string message = "not JSON";

    // The value callbacks store nothing; returning true lets the parser run on until it meets the
    // error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Without the library's "[json.exception.parse_error.101] " prefix.
        std::string what = error.what();
        std::size_t bracket = what.find("] ");
        message = "not JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
        return false;
    }
};

// The pictures of the tree's sprites, depth first, each once: the nodes and the depth limit that
// loading reads, so both agree on what a file shows.
void collectPictures(const json& node, int depth, std::vector<std::string>& pictures) {
    if (!node.is_object()) return;
    auto type = node.find("type");
    auto picture = node.find("picture");
    // A plain node's picture does not count, since build loads pictures for sprites only, and a
    // node without a type is a plain one.
    if (type != node.end() && *type == "sprite" && picture != node.end() && picture->is_string()) {
        const std::string& name = picture->get_ref<const std::string&>();
        if (!name.empty() && std::find(pictures.begin(), pictures.end(), name) == pictures.end())
            pictures.push_back(name);
    }
    auto children = node.find("children");
    // The node's own picture is already collected when the limit stops the descent, just as the
    // reader keeps such a node and drops its children.
    if (children == node.end() || !children->is_array() || depth >= kMaxDepth) return;
    for (const json& child : *children) collectPictures(child, depth + 1, pictures);
}

// Parses the text a second time just to get the message, so it is called only after the first
// parse has failed.
std::string syntaxError(const std::string& text) {
    SyntaxErrorCollector collector;
    json::sax_parse(text, &collector);
    return collector.message;
}

}  // namespace

Node* SceneFileLoader::load(const std::string& file) {
    std::string text;
    if (!AssetPath::readFile(file, text)) {
        log("SCENE: cannot read %s: no such file in %s", file.c_str(),
            AssetPath::getRoot().empty() ? "the working folder" : AssetPath::getRoot().c_str());
        return nullptr;
    }
    return loadFromText(text, file);
}

// The path starts with the name the reader gives the root, so log lines from reading and from
// building name a node alike.
Node* SceneFileLoader::loadFromText(const std::string& text, const std::string& file) {
    std::optional<Description> root = parse(text, file);
    return root ? build(*root, file, root->name.empty() ? "root" : root->name) : nullptr;
}

std::optional<SceneNodeDescription> SceneFileLoader::parse(const std::string& text, const std::string& file) {
    // No callback and no exceptions: a syntax error yields a discarded value, tested next.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        log("SCENE: cannot read %s: %s", file.c_str(), syntaxError(text).c_str());
        return std::nullopt;
    }
    // The order matters: the subscript would add a null "root" to an object that has none, so
    // contains is asked first.
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
        log("SCENE: cannot read %s: no root node", file.c_str());
        return std::nullopt;
    }
    auto format = document.find("format");
    // Another format number, or none, costs only a log line; reading goes on.
    if (format == document.end() || *format != 1) {
        log("SCENE: %s: format %s is not 1, read as format 1", file.c_str(),
            format == document.end() ? "missing" : format->dump().c_str());
    }
    Description root = DescriptionReader(file).read(document["root"], "", 0, 0);
    // Done here and not in the reader because this fallback is for the root alone; other nodes
    // without a size keep their type's own.
    if (!root.size) root.size = kRootSize;
    return root;
}

std::vector<std::string> SceneFileLoader::listPictures(const std::string& file) {
    std::vector<std::string> pictures;
    std::string text;
    if (!AssetPath::readFile(file, text)) return pictures;
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return pictures;
    auto root = document.find("root");
    if (root != document.end()) collectPictures(*root, 0, pictures);
    return pictures;
}

Node* SceneFileLoader::build(const SceneNodeDescription& description, const std::string& file,
                             const std::string& path) {
    Node* node = description.type == SceneNodeDescription::Type::Sprite ? buildSprite(description, file, path)
                                                                        : Node::create();
    node->setName(description.name);
    node->setTag(description.tag);
    if (description.anchor) node->setAnchorPoint(*description.anchor);
    // Has to follow buildSprite, where setting the texture also sets the content size: this way a
    // size given in the file wins over the picture's.
    if (description.size) node->setContentSize(*description.size);
    node->setPosition(description.position);
    node->setScale(description.scale.x, description.scale.y);
    node->setRotation(description.rotation);
    node->setLocalZOrder(description.z);
    node->setVisible(description.visible);
    node->setOpacity(description.opacity);
    node->setColor(description.color);
    // Fading or tinting a loaded group fades or tints all of it.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    for (std::size_t i = 0; i < description.children.size(); ++i) {
        const SceneNodeDescription& child = description.children[i];
        node->addChild(build(child, file, nodePath(path, child.name, i)));
    }
    return node;
}

// A picture that fails to load leaves a sprite without a texture. The node still takes its place
// in the tree, so its children and its name remain usable.
Node* SceneFileLoader::buildSprite(const SceneNodeDescription& description, const std::string& file,
                                   const std::string& path) {
    Sprite* sprite = Sprite::create();
    if (!description.picture.empty()) {
        std::string reason;
        Texture* texture = TextureCache::getInstance().addImageQuietly(description.picture, reason);
        if (texture) {
            sprite->setTexture(texture);
        } else {
            log("SCENE: %s: node %s: cannot load picture %s: %s", file.c_str(), path.c_str(),
                description.picture.c_str(), reason.c_str());
        }
    }
    // The flips are read for plain nodes too, but only sprites use them.
    sprite->setFlippedX(description.flipX);
    sprite->setFlippedY(description.flipY);
    return sprite;
}

}  // namespace platform
