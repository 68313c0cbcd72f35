#pragma once
// The review picture: every written PNG and JPEG drawn as a thumbnail on a
// checkerboard (so transparency shows) with its file name underneath.

#include <string>
#include <vector>

namespace artgen {

class ContactSheet {
public:
    // Lays out the named pictures of `directory` whose names contain `filter`
    // (start with it when it begins with '^'; all when empty).
    ContactSheet(std::string directory, const std::vector<std::string>& names, const std::string& filter);
    // Writes the sheet as a PNG at `path`; false when nothing could be written.
    bool write(const std::string& path) const;

private:
    std::string directory_;
    std::vector<std::string> pictures_;
};

}  // namespace artgen
