// What only SDL's backend does: handles that outlive the renderer, and drawing into a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/render/DrawTestSupport.h"
#include "platform/render/SdlRenderer.h"

using namespace drawtest;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255}, kClear{0, 0, 0, 255};

}  // namespace

TEST(SdlRendererLifetimeTest, TexturesOutliveTheirRendererAndMoveToANewOne) {
    // With a CPU copy, as a painted picture; drawn-only ones move as RendererHandoverTest shows.
    RefPtr<Texture> texture = quadrants(Texture::CpuCopy::Keep);
    {
        auto first = SdlRenderer::createOffscreen(8, 8);
        first->beginFrame(kBlack);
        first->draw(box(0, 0, 8, 8, Color4B{}, texture.get()));
        first->endFrame();
    }
    auto second = SdlRenderer::createOffscreen(8, 8);
    second->beginFrame(kBlack);
    second->draw(box(0, 0, 8, 8, Color4B{}, texture.get()));
    second->endFrame();
    RefPtr<Image> window(Image::create());
    ASSERT_TRUE(second->readWindow(window.get()));
    EXPECT_EQ(pixeltest::pixelAt(*window, 0, 0), kRed);
    AutoreleasePool::getInstance().drain();
}

TEST(SdlWindowRendererTest, DrawsIntoTheWindowAndReadsTheShownFrameBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto renderer = SdlRenderer::createForWindow(window);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->getTargetSize(), Size(40, 30));
        for (int frame = 0; frame < 2; ++frame) {  // the second frame must not keep the first
            renderer->beginFrame(kBlack);
            renderer->draw(box(frame * 20, 0, 20, 10, Color4B{255, 0, 0, 255}));
            renderer->endFrame();
        }
        RefPtr<Image> shown(Image::create());
        ASSERT_TRUE(renderer->readWindow(shown.get()));
        ASSERT_EQ(shown->getWidth(), 40);
        EXPECT_EQ(pixeltest::pixelAt(*shown, 25, 25), kRed);
        EXPECT_EQ(pixeltest::pixelAt(*shown, 5, 25), kClear);
        EXPECT_EQ(pixeltest::pixelAt(*shown, 25, 5), kClear);

        SDL_SetWindowSize(window, 50, 20);
        SDL_PumpEvents();  // as the host does every frame: the renderer hears of the new size
        renderer->beginFrame(kBlack);
        EXPECT_EQ(renderer->getTargetSize(), Size(50, 20));
        renderer->endFrame();
        ASSERT_TRUE(renderer->readWindow(shown.get()));
        EXPECT_EQ(shown->getWidth(), 50);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    AutoreleasePool::getInstance().drain();
}
