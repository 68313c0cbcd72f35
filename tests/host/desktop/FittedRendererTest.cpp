// The desktop keeps the game at its launch size and fits it into the window:
// letterbox bars, touches mapped back into the game, overlays on top; and the
// first window fits the screen at 3:4.
#include <gtest/gtest.h>

#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopJavaSide.h"
#include "host/desktop/FittedRenderer.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/render/PixmanRenderer.h"
#include "support/GameHarness.h"

using host::FittedRenderer;
using platform::Size;
using platform::Vec2;

namespace {

// A white quad over the whole game frame, drawn as the director would.
void drawWhiteGame(FittedRenderer& renderer, Size game) {
    renderer.beginFrame({0, 0, 0, 255});
    EXPECT_EQ(renderer.getTargetSize(), game);
    platform::DrawCommand white;
    white.corners[0] = {0, 0};
    white.corners[1] = {game.width, 0};
    white.corners[2] = {0, game.height};
    white.corners[3] = {game.width, game.height};
    white.color = {255, 255, 255, 255};
    renderer.draw(white);
    renderer.endFrame();
}

TEST(FittedRendererTest, WideWindowShowsTheGameCentredBetweenBars) {
    auto window = platform::PixmanRenderer::createOffscreen(1000, 1000);
    ASSERT_TRUE(window);
    Size game(500, 1000);
    FittedRenderer renderer(*window, game, nullptr);
    EXPECT_EQ(renderer.fittedRect(), platform::Rect(250, 0, 500, 1000));
    EXPECT_EQ(renderer.getTargetSize(), game);  // outside a frame the game still sees its own size

    drawWhiteGame(renderer, game);
    auto* image = platform::Image::create();
    ASSERT_TRUE(renderer.readWindow(image));
    auto red = [&](int x, int y) { return image->getData()[(y * 1000 + x) * 4]; };
    EXPECT_EQ(red(100, 500), 0);    // left bar
    EXPECT_EQ(red(500, 500), 255);  // the game
    EXPECT_EQ(red(900, 500), 0);    // right bar

    EXPECT_EQ(renderer.windowToGame(250, 1000), Vec2(0, 0));  // bottom-left of the game
    EXPECT_EQ(renderer.windowToGame(750, 0), Vec2(500, 1000));
    EXPECT_EQ(renderer.gameToWindow({250, 500}), Vec2(500, 500));
}

TEST(FittedRendererTest, SmallWindowScalesTheGameDownAndTouchesUp) {
    auto window = platform::PixmanRenderer::createOffscreen(384, 600);
    ASSERT_TRUE(window);
    FittedRenderer renderer(*window, Size(768, 1024), nullptr);
    EXPECT_EQ(renderer.fittedRect(), platform::Rect(0, 44, 384, 512));
    EXPECT_EQ(renderer.windowToGame(192, 300), Vec2(384, 512));
    EXPECT_EQ(renderer.windowToGame(0, 44), Vec2(0, 1024));
}

TEST(FittedRendererTest, BannerPlaceholderIsDrawnOverTheGame) {
    auto window = platform::PixmanRenderer::createOffscreen(768, 1024);
    ASSERT_TRUE(window);
    const std::string previousRoot = platform::AssetPath::getRoot();
    platform::AssetPath::setRoot(testsupport::assetDir());
    host::DesktopJavaSide java(true, "/tmp", host::DesktopJavaSide::Desktop{});
    java.callStaticVoidMethod(platform::JavaBridge::kUtilityClass, "showAdmobJNI");
    FittedRenderer renderer(*window, Size(768, 1024), [&](platform::Renderer& target, Size size) {
        java.drawOverlays(target, size.width, size.height);
    });
    drawWhiteGame(renderer, Size(768, 1024));
    auto* image = platform::Image::create();
    ASSERT_TRUE(renderer.readWindow(image));
    auto pixel = [&](int x, int y) { return image->getData() + (y * 768 + x) * 4; };
    EXPECT_EQ(pixel(384, 100)[0], 255);  // the game, untouched at the top
    EXPECT_LT(pixel(30, 990)[0], 230);   // the placeholder strip along the bottom edge
    platform::AssetPath::setRoot(previousRoot);
}

TEST(DesktopHostTest, FirstWindowFitsTheScreenAtThreeToFour) {
    EXPECT_EQ(host::DesktopHost::fitToScreen({1024, 1280}), Size(864, 1152));
    EXPECT_EQ(host::DesktopHost::fitToScreen({1920, 1080}), Size(729, 972));
    EXPECT_EQ(host::DesktopHost::fitToScreen({600, 2000}), Size(540, 720));
    // The browser fills the whole page.
    EXPECT_EQ(host::DesktopHost::fitToScreen({900, 800}, 1.0f), Size(600, 800));
    EXPECT_EQ(host::DesktopHost::fitToScreen({500, 900}, 1.0f), Size(500, 666));
}

}  // namespace
