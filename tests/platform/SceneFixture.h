#pragma once
// Shared by the scene-graph tests: a renderer that records what it is asked to draw,
// small named textures, a node that counts its lives, and a fixture with a fresh
// director and a running scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace platform::testing {

class RecordingRenderer : public Renderer {
public:
    Size getTargetSize() const override { return {768, 1024}; }
    void beginFrame(const Color4B&) override { events.push_back("begin"); }
    void draw(const DrawCommand& command) override {
        commands.push_back(command);
        events.push_back("draw " + (command.texture ? command.texture->getFileName() : std::string("-")));
    }
    void endFrame() override { events.push_back("end"); }
    void pushClip(const Rect& rect) override {
        clips.push_back(rect);
        events.push_back("clip");
    }
    void popClip() override { events.push_back("unclip"); }
    void pushTarget(const Texture*, bool, const Color4B&) override {}
    void popTarget() override {}
    bool readTarget(const Texture*, Image*) override { return false; }
    bool readWindow(Image*) override { return false; }

    // The file names of the drawn textures, in drawing order.
    std::vector<std::string> drawnPictures() const {
        std::vector<std::string> names;
        for (const auto& command : commands) names.push_back(command.texture->getFileName());
        return names;
    }

    std::vector<DrawCommand> commands;
    std::vector<std::string> events;
    std::vector<Rect> clips;  // as pushed, in the target's pixels
};

// A width × height texture named `name`, registered in the texture cache under that name.
inline Texture* makeTexture(const std::string& name, int width = 4, int height = 2) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    RefPtr<Image> image(Image::create());
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    Texture* texture = Texture::createWithImage(image.get(), Texture::CpuCopy::Release, name);
    TextureCache::getInstance().addTexture(name, texture);
    return texture;
}

inline Sprite* makeSprite(const std::string& name, int width = 4, int height = 2) {
    return Sprite::createWithTexture(makeTexture(name, width, height));
}

// Counts itself in `alive` from construction to destruction, to show when a node really goes.
struct CountedNode : Node {
    explicit CountedNode(int* alive) : alive_(alive) { ++*alive_; }
    ~CountedNode() override { --*alive_; }

private:
    int* alive_;
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setWinSize({768, 1024});
        scene = Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        director().reset();
        TextureCache::getInstance().purge();
    }
    static Director& director() { return Director::getInstance(); }
    // Advances the game by `frames` frames of `dt` seconds without drawing.
    static void run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().tick(dt, false);
    }

    Scene* scene = nullptr;
};

}  // namespace platform::testing
