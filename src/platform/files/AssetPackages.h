#pragma once
// Which packages of the game's files have arrived, where files arrive in packages while
// the game runs (the web page fetches them over the network, the first one before the
// game starts). A host that has them all from the start sets no source, and every
// package is always in.

#include <functional>
#include <string>

namespace platform {

class AssetPackages {
public:
    struct Source {
        // Whether the named package is in; "*" asks for every package.
        std::function<bool(const std::string& package)> isIn;
        // Bytes of all packages in so far, 0 to 1.
        std::function<float()> progress;
    };

    static void setSource(Source source);
    static void clearSource();
    static bool isIn(const std::string& package);
    static float progress();
};

}  // namespace platform
