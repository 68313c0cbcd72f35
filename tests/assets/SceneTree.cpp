/*
 * Gives the asset tests a plain view of the files in the asset folder. A scene file is read whole,
 * run through the platform parser and copied into a tree of SceneItem values, which callers then
 * search by name. The searches return pointers into that tree, so it must outlive them and stay
 * unchanged. PNG files are judged from their leading chunks without decoding pixels, and an item
 * without an authored size falls back on that. Unreadable input comes back as an empty optional,
 * leaving the failure message to the test.
 */
#include "assets/SceneTree.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scene/SceneFileLoader.h"

namespace assets {
namespace {

std::filesystem::path assetPath(const std::string& fileName) {
    return std::filesystem::path(WEDDING_ASSET_DIR) / fileName;
}

// Binary mode keeps the bytes exact, which the PNG offsets rely on. An empty file yields an empty
// string, not nullopt.
std::optional<std::string> readBytes(const std::string& fileName) {
    std::ifstream in(assetPath(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

SceneItem toItem(const platform::SceneNodeDescription& description) {
    SceneItem item;
    item.type = description.type == platform::SceneNodeDescription::Type::Sprite ? "sprite" : "node";
    item.name = description.name;
    item.picture = description.picture;
    item.tag = description.tag;
    item.opacity = description.opacity;
    item.visible = description.visible;
    item.x = description.position.x;
    item.y = description.position.y;
    // Sprites are anchored at their centre by default and other nodes at the bottom left corner.
    const double defaultAnchor = item.type == "sprite" ? 0.5 : 0;
    item.anchorX = description.anchor ? description.anchor->x : defaultAnchor;
    item.anchorY = description.anchor ? description.anchor->y : defaultAnchor;
    if (description.size) {
        item.width = description.size->width;
        item.height = description.size->height;
    }
    for (const auto& child : description.children) item.children.push_back(toItem(child));
    return item;
}

// The bytes 00 00 02 80 give 640. Going through unsigned char keeps values from 0x80 up from
// turning negative. The caller ensures four bytes are there.
std::uint32_t bigEndian(const std::string& bytes, size_t at) {
    auto byte = [&](size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

std::vector<const SceneItem*> SceneItem::childrenNamed(const std::string& childName) const {
    std::vector<const SceneItem*> found;
    for (const SceneItem& item : children) {
        if (item.name == childName) found.push_back(&item);
    }
    return found;
}

const SceneItem* SceneItem::child(const std::string& childName) const {
    for (const SceneItem& item : children) {
        if (item.name == childName) return &item;
    }
    return nullptr;
}

// "girl/face" takes the first child "girl", then its first child "face"; a later sibling of the
// same name is not tried. An empty path returns this item.
const SceneItem* SceneItem::find(const std::string& path) const {
    const SceneItem* at = this;
    std::stringstream names(path);
    std::string name;
    while (at && std::getline(names, name, '/')) at = at->child(name);
    return at;
}

void SceneItem::collectPictures(std::vector<std::string>& pictures) const {
    if (!picture.empty()) pictures.push_back(picture);
    for (const SceneItem& item : children) item.collectPictures(pictures);
}

std::pair<double, double> SceneItem::contentSize() const {
    // One authored dimension above zero is enough to keep the authored pair, even if the other is
    // 0.
    if (width > 0 || height > 0 || picture.empty()) return {width, height};
    auto png = readPng(picture);
    return png ? std::pair<double, double>(png->width, png->height) : std::pair<double, double>(0, 0);
}

std::optional<SceneItem> loadScene(const std::string& fileName) {
    // Read through the game's own scene-file parser, so the test sees what the game sees.
    auto bytes = readBytes(fileName);
    if (!bytes) return std::nullopt;
    auto description = platform::SceneFileLoader::parse(*bytes, fileName);
    if (!description) return std::nullopt;
    return toItem(*description);
}

// Whether a chunk of that type comes before the picture's data.
static bool hasChunk(const std::string& png, const char* type) {
    for (std::size_t at = 8; at + 8 <= png.size();) {
        if (png.compare(at + 4, 4, type) == 0) return true;
        if (png.compare(at + 4, 4, "IDAT") == 0) return false;
        // A chunk is length, type, data and checksum, so 12 bytes plus the data: IHDR at 8 with 13
        // data bytes leads to 33.
        at += 12 + bigEndian(png, at);
    }
    return false;
}

std::optional<PngInfo> readPng(const std::string& fileName) {
    auto bytes = readBytes(fileName);
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    // 26 bytes reach just past the colour type at offset 25, the last one read directly below.
    if (!bytes || bytes->size() < 26 || bytes->compare(0, 8, kSignature) != 0) return std::nullopt;
    if (bytes->compare(12, 4, "IHDR") != 0) return std::nullopt;
    PngInfo info;
    info.width = static_cast<int>(bigEndian(*bytes, 16));
    info.height = static_cast<int>(bigEndian(*bytes, 20));
    const int colourType = static_cast<unsigned char>((*bytes)[25]);
    info.hasAlpha = colourType == 4 || colourType == 6 || (colourType == 3 && hasChunk(*bytes, "tRNS"));
    return info;
}

bool assetExists(const std::string& fileName) {
    return std::filesystem::is_regular_file(assetPath(fileName));
}

}  // namespace assets
