// The direction of dependencies, read from the includes of src/: host -> game ->
// platform, SDL only in the platform's backends and the hosts, and inside the game
// and inside the platform each folder includes only itself and the folders below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;  // as written, with its <> or ""
};

std::vector<Include> includesBelow(const fs::path& src, const std::string& folder) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (std::regex_search(text, match, includeLine))
                found.push_back({fs::relative(entry.path(), src).string(), number, match[1].str()});
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string where(const Include& include) {
    return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

// The folder of src/game/ a game file or include target lies in ("" for the game's own top files).
std::string gameFolder(const std::string& path) {
    const std::string inside = path.substr(std::string("game/").size());
    const auto slash = inside.find('/');
    return slash == std::string::npos ? "" : inside.substr(0, slash);
}

// Bottom to top. A folder may include itself and any folder before it.
const std::vector<std::string> kGameOrder = {"core",    "bridge", "paint",   "app",
                                             "toolkit", "ui",     "screens", "stages"};

// The one place the game is put together: the application object makes the button bar (a layer
// above the stage flow) before it starts the stage flow.
const std::vector<std::string> kCompositionRoots = {"game/app/AppDelegate.cpp"};

int rank(const std::string& folder) {
    const auto at = std::find(kGameOrder.begin(), kGameOrder.end(), folder);
    return at == kGameOrder.end() ? -1 : static_cast<int>(at - kGameOrder.begin());
}

bool isSdl(const std::string& target) { return startsWith(target, "<SDL") || startsWith(target, "\"SDL"); }

const fs::path kSrc = fs::path(WEDDING_SOURCE_DIR) / "src";

// The platform's folders, bottom to top, a layer a line; a folder may include its own layer and the
// layers before it. The scene graph's core (nodes and what drives them: actions, timers, touches,
// the director) is one layer still: nodes reach the director for their action manager, scheduler
// and window, and the director runs scenes.
const std::vector<std::vector<std::string>> kPlatformLayers = {
    {"base"},
    {"files"},
    {"image", "audio", "java"},
    {"render"},
    {"scene", "actions", "scheduler", "input", "app"},
    {"ui"},
};

// The layer of a platform folder ("platform/scene/Node.h" -> 4), or -1 when the order lacks it.
int platformLayer(const std::string& path) {
    const std::string inside = path.substr(std::string("platform/").size());
    const std::string folder = inside.substr(0, inside.find('/'));
    for (std::size_t layer = 0; layer < kPlatformLayers.size(); ++layer)
        if (std::count(kPlatformLayers[layer].begin(), kPlatformLayers[layer].end(), folder))
            return static_cast<int>(layer);
    return -1;
}

}  // namespace

TEST(LayeringTest, PlatformKnowsNothingOfTheGameOrTheHosts) {
    const auto includes = includesBelow(kSrc, "platform");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        EXPECT_FALSE(startsWith(include.target, "\"game/") || startsWith(include.target, "\"host/"))
            << where(include);
    }
}

TEST(LayeringTest, GameKnowsNothingOfSdlOrTheHosts) {
    const auto includes = includesBelow(kSrc, "game");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        EXPECT_FALSE(isSdl(include.target) || startsWith(include.target, "\"host/")) << where(include);
    }
}

TEST(LayeringTest, InsideTheGameEachFolderIncludesOnlyFoldersBelowIt) {
    for (const Include& include : includesBelow(kSrc, "game")) {
        if (!startsWith(include.target, "\"game/")) continue;
        if (std::count(kCompositionRoots.begin(), kCompositionRoots.end(), include.file)) continue;
        const std::string from = gameFolder(include.file);
        const std::string to = gameFolder(include.target.substr(1));
        if (from.empty()) continue;  // the game's top files see everything
        ASSERT_GE(rank(from), 0) << include.file << ": a folder of src/game/ that the layering does not know";
        ASSERT_GE(rank(to), 0) << where(include) << ": a folder of src/game/ that the layering does not know";
        EXPECT_LE(rank(to), rank(from)) << where(include);
    }
}

TEST(LayeringTest, InsideThePlatformEachFolderIncludesOnlyItsLayerAndTheLayersBelow) {
    for (const Include& include : includesBelow(kSrc, "platform")) {
        if (!startsWith(include.target, "\"platform/")) continue;
        const int from = platformLayer(include.file);
        const int to = platformLayer(include.target.substr(1));
        ASSERT_GE(from, 0) << include.file << ": a folder of src/platform/ that the layering does not know";
        ASSERT_GE(to, 0) << where(include) << ": a folder of src/platform/ that the layering does not know";
        EXPECT_LE(to, from) << where(include);
    }
}

TEST(LayeringTest, OnlyTheBackendsAndTheHostsIncludeSdl) {
    // The platform's backends: decoding pictures, SDL_mixer audio, the SDL renderer.
    static const std::regex backend(R"(^platform/(audio|render|image)/[^/]*\.cpp$)");
    for (const Include& include : includesBelow(kSrc, "platform")) {
        if (!isSdl(include.target)) continue;
        EXPECT_TRUE(std::regex_match(include.file, backend)) << where(include);
    }
}
