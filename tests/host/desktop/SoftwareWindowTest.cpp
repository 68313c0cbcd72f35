// A window drawn in software: the pixman frame lands on the window surface as drawn,
// and a resized window gets frames of its new size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "host/desktop/SoftwareWindow.h"

namespace {

class SoftwareWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        software = host::SoftwareWindow::create(window);
        ASSERT_NE(software, nullptr);
    }
    void TearDown() override {
        software.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A red box over the left half of a black window, drawn and shown.
    void drawFrame() {
        platform::PixmanRenderer& renderer = software->getRenderer();
        renderer.beginFrame({0, 0, 0, 255});
        platform::Size size = renderer.getTargetSize();
        platform::DrawCommand red;
        red.corners[0] = {0, 0};
        red.corners[1] = {size.width / 2, 0};
        red.corners[2] = {0, size.height};
        red.corners[3] = {size.width / 2, size.height};
        red.color = {255, 0, 0, 255};
        renderer.draw(red);
        renderer.endFrame();
        ASSERT_TRUE(software->present());
    }

    // The window surface's pixel (top-left origin) as 0xRRGGBB.
    Uint32 shown(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<host::SoftwareWindow> software;
};

TEST_F(SoftwareWindowTest, TheFinishedFrameIsWhatTheWindowShows) {
    drawFrame();
    EXPECT_EQ(shown(5, 5), 0xff0000u);
    EXPECT_EQ(shown(19, 29), 0xff0000u);
    EXPECT_EQ(shown(20, 0), 0x000000u);
    EXPECT_EQ(shown(39, 29), 0x000000u);
}

TEST_F(SoftwareWindowTest, AResizedWindowGetsFramesOfItsNewSize) {
    drawFrame();
    SDL_SetWindowSize(window, 60, 20);
    software->followWindowSize();
    drawFrame();
    EXPECT_EQ(software->getRenderer().getTargetSize(), platform::Size(60, 20));
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, 60);
    EXPECT_EQ(shown(29, 19), 0xff0000u);
    EXPECT_EQ(shown(30, 0), 0x000000u);
}

}  // namespace
