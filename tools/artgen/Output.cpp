#include "Output.h"

#include <algorithm>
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
    std::string path = pathOf(name);
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == bytes) {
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
    if (!hasWritten(name)) written_.push_back(name);
}

bool Output::hasWritten(const std::string& name) const {
    return std::find(written_.begin(), written_.end(), name) != written_.end();
}

}  // namespace artgen
