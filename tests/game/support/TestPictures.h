#pragma once
// Pictures made in memory and put into the texture cache under an asset's name,
// so that a test does not depend on how the generated art is sized.

#include <string>

namespace gametest {

// An opaque light grey picture of width × height pixels cached as `name` (replacing any cached one).
void addTestPicture(const std::string& name, int width = 10, int height = 10);

}  // namespace gametest
