/*
 * Answers through the callbacks of one installed source, and each callback left empty has its own
 * default: every package counts as in, and progress is 1.
 */
#include "platform/files/AssetPackages.h"

#include <utility>

namespace platform {
namespace {

AssetPackages::Source& source() {
    static AssetPackages::Source installed;
    return installed;
}

}  // namespace

void AssetPackages::setSource(Source from) { source() = std::move(from); }

void AssetPackages::clearSource() { source() = {}; }

bool AssetPackages::isIn(const std::string& package) { return !source().isIn || source().isIn(package); }

float AssetPackages::progress() { return source().progress ? source().progress() : 1.0f; }

}  // namespace platform
