// scenepreview: draws scene files as the game's software renderer would, one PNG each,
// so the layouts can be looked at without playing to them.
// Usage: scenepreview --assets DIR --out DIR [--under FILE.csb] [FILE.csb ...]
// With no file named, every *.csb in the asset folder is drawn. Overlays (panels, dialogs)
// can be drawn on top of a background scene with --under.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFileLoader.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
// A mid grey that no scene uses, so an overlay's transparent parts show as such.
const platform::Color4B kClear{128, 128, 140, 255};

struct Options {
    std::string assets;
    std::string out;
    std::string under;
    std::vector<std::string> files;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
            options.assets = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.out = argv[++i];
        } else if (std::strcmp(argv[i], "--under") == 0 && hasValue) {
            options.under = argv[++i];
        } else if (argv[i][0] == '-') {
            return false;
        } else {
            options.files.push_back(argv[i]);
        }
    }
    return !options.assets.empty() && !options.out.empty();
}

std::vector<std::string> sceneFilesIn(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".csb") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string pngNameOf(const std::string& sceneFile) {
    return std::filesystem::path(sceneFile).stem().string() + ".png";
}

// Draws `file` (over `under` when given) and writes it to `path`; false when either step fails.
bool render(const std::string& file, const std::string& under, const std::string& path) {
    platform::Scene* scene = platform::Scene::create();
    if (!under.empty()) {
        platform::Node* background = platform::SceneFileLoader::load(under);
        if (!background) return false;
        scene->addChild(background);
    }
    platform::Node* root = platform::SceneFileLoader::load(file);
    if (!root) return false;
    scene->addChild(root);
    auto& director = platform::Director::getInstance();
    director.runWithScene(scene);
    director.tick(0, true);
    platform::Image* image = platform::Image::create();
    bool ok = director.getRenderer()->readWindow(image) && image->saveToFile(path);
    director.reset();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: scenepreview --assets DIR --out DIR [--under FILE.csb] [FILE.csb ...]\n");
        return 2;
    }
    auto renderer = platform::PixmanRenderer::createOffscreen(kWidth, kHeight);
    if (!renderer) return 1;
    std::filesystem::create_directories(options.out);
    platform::AssetPath::setRoot(options.assets);
    auto& director = platform::Director::getInstance();
    director.setWinSize(platform::Size(kWidth, kHeight));
    director.setRenderer(renderer.get());
    director.setClearColor(kClear);

    std::vector<std::string> files = options.files.empty() ? sceneFilesIn(options.assets) : options.files;
    int failures = 0;
    for (const auto& file : files) {
        std::string path = (std::filesystem::path(options.out) / pngNameOf(file)).string();
        if (render(file, options.under, path)) {
            std::printf("scenepreview: %s\n", path.c_str());
        } else {
            platform::log("PREVIEW: cannot draw %s", file.c_str());
            ++failures;
        }
    }
    director.setRenderer(nullptr);
    return failures == 0 ? 0 : 1;
}
