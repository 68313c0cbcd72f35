/*
 * Writes generated files below one folder while remembering their names, so that leftovers of
 * earlier runs can be told apart and deleted. Jobs may write at the same time: file access runs
 * outside the lock, which guards the two name sets. Stale files can be removed once all jobs have
 * finished, since a file not yet written in this run looks stale.
 */
#include "Output.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace artgen {

Output::Output(std::string directory) : directory_(std::move(directory)) {
    std::filesystem::create_directories(directory_);
}

std::string Output::pathOf(const std::string& name) const {
    return (std::filesystem::path(directory_) / name).string();
}

bool Output::writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = pathOf(name);
    std::error_code ignored;  // a folder that cannot be made shows as the write failing
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == bytes) {
            // An unchanged file still counts as written; otherwise removeUnwritten() would delete
            // it.
            recordWritten(name);
            return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
    recordWritten(name);
    return true;
}

void Output::recordWritten(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    // insert() reports false for a name already present, so a second and a third write of "a.png"
    // leave it once in each set.
    if (!written_.insert(name).second) writtenTwice_.insert(name);
}

std::vector<std::string> Output::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {written_.begin(), written_.end()};
}

std::vector<std::string> Output::writtenTwice() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {writtenTwice_.begin(), writtenTwice_.end()};
}

std::vector<std::string> Output::removeUnwritten() const {
    std::vector<std::string> stale;
    std::error_code error;
    const std::filesystem::path root(directory_);
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Generic form uses forward slashes on every platform, so a file in a sub-folder compares
        // equal to a name such as "street/shop.png".
        const std::string name = std::filesystem::relative(it->path(), root, error).generic_string();
        // Tests the start of the relative path: ".cache/a" is kept, "street/.a" is not.
        if (name.empty() || name.front() == '.') continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!written_.count(name)) stale.push_back(name);
    }
    // Deleting waits until the walk is over, so the iterator does not run over a changing folder.
    for (const std::string& name : stale) std::filesystem::remove(root / name, error);
    return stale;
}

}  // namespace artgen
