#pragma once
// Where generators write: the asset folder. Keeps the list of every file
// written so that main can report it and build the contact sheet.

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

class Output {
public:
    explicit Output(std::string directory);

    const std::string& directory() const { return directory_; }
    std::string pathOf(const std::string& name) const;
    // Writes bytes as asset `name`, only when they differ from what is there (keeps mtimes stable).
    bool writeFile(const std::string& name, const std::string& bytes);
    // Records a file that a generator wrote itself (a PNG through cairo, say).
    void recordWritten(const std::string& name);
    const std::vector<std::string>& written() const { return written_; }
    bool hasWritten(const std::string& name) const;

private:
    std::string directory_;
    std::vector<std::string> written_;
};

}  // namespace artgen
