/*
 * Resolves asset names against one root shared by the whole program and reads files from there.
 * The root is looked up again on each call, so changing it affects later lookups only.
 */
#include "platform/files/AssetPath.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
std::string& root() {
    static std::string* value = new std::string();
    return *value;
}
}  // namespace

void AssetPath::setRoot(const std::string& directory) { root() = directory; }

const std::string& AssetPath::getRoot() { return root(); }

std::string AssetPath::fullPath(const std::string& name) {
    if (name.empty() || name.front() == '/' || root().empty()) return name;
    return (std::filesystem::path(root()) / name).string();
}

bool AssetPath::exists(const std::string& name) {
    std::error_code error;
    // The error_code form makes a failed query answer false instead of throwing; a folder is not a
    // regular file and gives false too.
    return !name.empty() && std::filesystem::is_regular_file(fullPath(name), error);
}

bool AssetPath::readFile(const std::string& name, std::string& contents) {
    if (!exists(name)) return false;
    std::ifstream in(fullPath(name), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file puts nothing in the buffer, which still yields an empty string and success.
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

}  // namespace platform
