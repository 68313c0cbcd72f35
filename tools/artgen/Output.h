#pragma once
// Where generators write: the asset folder. Keeps the list of every file
// written so that main can report it and build the contact sheet. Jobs on
// several threads write through one Output at once.

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace artgen {

class Output {
public:
    explicit Output(std::string directory);

    const std::string& directory() const { return directory_; }
    std::string pathOf(const std::string& name) const;
    // Writes bytes as asset `name` (which may name a sub-folder), only when they differ from what
    // is there (keeps mtimes stable).
    bool writeFile(const std::string& name, const std::string& bytes);
    // Every file written, sorted by name.
    std::vector<std::string> written() const;
    // Files written more than once: which write wins would depend on the order of the jobs.
    std::vector<std::string> writtenTwice() const;
    // Removes the files of the folder that this run did not write (assets an older artgen made,
    // which would otherwise be installed with the game), except those whose name starts with a
    // dot; returns their names.
    std::vector<std::string> removeUnwritten() const;

private:
    void recordWritten(const std::string& name);

    std::string directory_;
    mutable std::mutex mutex_;
    std::set<std::string> written_;
    std::set<std::string> writtenTwice_;
};

}  // namespace artgen
