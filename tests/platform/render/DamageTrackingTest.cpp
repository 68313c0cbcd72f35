/*
 * Draws one scene through two offscreen pixman renderers, one that redraws just what changed and
 * one with damage tracking off, and expects both to end up with the same window. The fixture owns
 * the renderers and the scene; a test changes the scene, then calls drawBoth, which draws a frame
 * on each side and compares. The first test pins exact damage areas for one sprite, and the random
 * test runs 150 steps of mixed changes. The damage-tracking renderer is also the Director's, so
 * render textures are drawn by it and then shown by both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/app/Director.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/render/PixmanRenderer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"

using namespace platform;

namespace {

constexpr int kWidth = 160, kHeight = 120;
const Color4B kClear{20, 30, 40, 255};

// A w × h picture in soft stripes; `holes` makes every third column transparent.
RefPtr<Texture> stripes(int w, int h, uint8_t hue, bool holes, Texture::CpuCopy copy) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool hole = holes && x % 3 == 0;
            // The casts wrap at 256, so a stripe can jump from bright to dark: hue 200 gives 249
            // at x = 7 and 0 at x = 8.
            pixels.insert(pixels.end(), {uint8_t(hue + 7 * x), uint8_t(40 * y), uint8_t(255 - hue),
                                         uint8_t(hole ? 0 : 255)});
        }
    }
    RefPtr<Image> image(Image::create());
    image->initWithRawData(pixels.data(), pixels.size(), w, h);
    return RefPtr<Texture>(Texture::createWithImage(image.get(), copy));
}

class DamageTrackingTest : public ::testing::Test {
protected:
    // The assertion comes first because the following lines dereference both renderers.
    void SetUp() override {
        ASSERT_TRUE(damaged && full);
        useScaledCopies(false);
        // This check matters most with scaled copies on, where drawBoth skips the window
        // comparison and the mismatch count is all it looks at.
        damaged->setDamageCheck(true);
        full->setDamageTracking(false);
        Director::getInstance().setRenderer(damaged.get());  // render textures draw with it
        scene = Scene::create();
    }
    // The renderers are members and outlive this call, so whatever the scene, the Director and the
    // pool let go of here is released while they still exist.
    void TearDown() override {
        scene = nullptr;
        Director::getInstance().reset();
        Director::getInstance().setRenderer(nullptr);
        AutoreleasePool::getInstance().drain();
    }

    // Draws the scene with both renderers and expects the same window, pixel for pixel.
    void drawBoth() {
        // The scene must not change between the two passes, or the comparison would be of two
        // different scenes.
        for (PixmanRenderer* renderer : {damaged.get(), full.get()}) {
            renderer->beginFrame(kClear);
            scene->visit(*renderer, VisitState{});
            renderer->endFrame();
        }
        EXPECT_EQ(damaged->getDamageMismatches(), 0) << "frame " << frame;
        // With scaled copies the two renderers may take up a picture's copy a frame apart.
        if (!withScaledCopies) {
            RefPtr<Image> a(Image::create()), b(Image::create());
            // A fatal assertion only leaves drawBoth, not the test, so a caller that loops has to
            // look at HasFailure itself.
            ASSERT_TRUE(damaged->readWindow(a.get()) && full->readWindow(b.get()));
            // Checked before memcmp, which reads the length of a from both buffers.
            ASSERT_EQ(a->getDataLen(), b->getDataLen());
            EXPECT_EQ(std::memcmp(a->getData(), b->getData(), a->getDataLen()), 0) << "frame " << frame;
        }
        ++frame;
    }

    std::unique_ptr<PixmanRenderer> damaged = PixmanRenderer::createOffscreen(kWidth, kHeight);
    std::unique_ptr<PixmanRenderer> full = PixmanRenderer::createOffscreen(kWidth, kHeight);
    // Sets the flag and both renderers together; changing one renderer alone would make the
    // windows differ for reasons other than damage.
    void useScaledCopies(bool on) {
        withScaledCopies = on;
        damaged->setScaledCopies(on);
        full->setScaledCopies(on);
    }

    RefPtr<Scene> scene;
    // Counts finished drawBoth calls from 0 and serves to label failures.
    int frame = 0;
    bool withScaledCopies = false;
};

// The parameter says whether scaled copies are on.
class RandomScenesTest : public DamageTrackingTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_F(DamageTrackingTest, AFrameWithoutChangeCompositesNothingAndAMoveRedrawsBothPlaces) {
    RefPtr<Texture> picture = stripes(10, 8, 90, false, Texture::CpuCopy::Release);
    Sprite* sprite = Sprite::createWithTexture(picture.get());
    sprite->setPosition(30, 40);  // covers x 25–35, y 36–44 (world)
    scene->addChild(sprite);
    drawBoth();
    EXPECT_EQ(damaged->getLastDamageArea(), int64_t{kWidth} * kHeight);  // the first frame is all new
    drawBoth();
    EXPECT_EQ(damaged->getLastDamageArea(), 0);
    // The sprite now covers x 55–65, clear of its old 25–35, so the two places add up to 2 × 80 =
    // 160 pixels with no overlap.
    sprite->setPosition(60, 40);
    drawBoth();
    EXPECT_EQ(damaged->getLastDamageArea(), 2 * 10 * 8);
    // A hidden sprite damages just the place it leaves, 10 × 8 = 80 pixels.
    sprite->setVisible(false);
    drawBoth();
    EXPECT_EQ(damaged->getLastDamageArea(), 10 * 8);
}

// Random scenes changed at random every frame in every way a scene changes (transform, look,
// picture and its content, children, z, clipping, a render texture drawn again), each frame
// drawn only where it changed and compared with a full redraw. The seed is fixed: one answer.
TEST_P(RandomScenesTest, DrawnWhereTheyChangedEqualAFullRedraw) {
    useScaledCopies(GetParam());
    // Every choice below draws from this one sequence, so adding, removing or reordering a call
    // changes all later scenes, and with them the number of partial frames.
    std::mt19937 random(33);
    // The remainder runs from 0 to 99, so chance(15) holds for 0 to 14.
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    // Moves in thousandths of the range and stops short of high: between(-6, 6) ends at 5.988.
    auto between = [&](float low, float high) { return low + (high - low) * float(random() % 1000) / 1000; };

    std::vector<RefPtr<Texture>> pictures = {stripes(12, 9, 10, false, Texture::CpuCopy::Release),
                                             stripes(7, 13, 120, true, Texture::CpuCopy::Release),
                                             stripes(20, 6, 200, true, Texture::CpuCopy::Release)};
    // Keeps its CPU copy because the loop reads its pixels back and changes them.
    RefPtr<Texture> painted = stripes(9, 9, 60, false, Texture::CpuCopy::Keep);
    pictures.push_back(painted);
    RefPtr<Texture> blocky = stripes(5, 5, 170, true, Texture::CpuCopy::Release);
    blocky->setFilter(TextureFilter::Nearest);
    pictures.push_back(blocky);

    RefPtr<RenderTexture> snapshot(RenderTexture::create(40, 30));
    snapshot->setPosition(120, 90);
    // Sprites get z from -3 to 3, the group 1 and the list 2, so at 5 the snapshot lies over
    // everything else in the scene.
    scene->addChild(snapshot.get(), 5);
    ScrollView* list = ScrollView::create(Size(50, 40));
    list->setPosition(10, 10);
    scene->addChild(list, 2);
    Node* group = Node::create();
    // With both cascades on, one change to the group alters the look of its children without
    // touching them.
    group->setCascadeOpacityEnabled(true);
    group->setCascadeColorEnabled(true);
    scene->addChild(group, 1);
    // Sprites placed in the list's container get positions from the whole window's range, so many
    // fall outside its 50 × 40 view and are clipped.
    std::vector<Node*> parents = {scene.get(), group, list->getContainer()};

    std::vector<RefPtr<Sprite>> sprites;
    auto addSprite = [&] {
        RefPtr<Sprite> sprite(Sprite::createWithTexture(pictures[random() % pictures.size()].get()));
        // Reaches 10 pixels past each edge, so some sprites are cut by the window's border.
        sprite->setPosition(between(-10, kWidth + 10), between(-10, kHeight + 10));
        parents[random() % parents.size()]->addChild(sprite.get(), int(random() % 7) - 3);
        sprites.push_back(sprite);
    };
    for (int i = 0; i < 25; ++i) addSprite();

    int partial = 0;
    for (int step = 0; step < 150; ++step) {
        for (RefPtr<Sprite>& sprite : sprites) {
            // With about 25 sprites, some three or four change in a step, which leaves most of the
            // window alone.
            if (!chance(15)) continue;
            switch (random() % 10) {
                case 0:
                    sprite->setPosition(sprite->getPosition() + Vec2(between(-6, 6), between(-6, 6)));
                    break;
                case 1:
                    // Whole-number positions, in contrast to the fractional shifts of case 0.
                    sprite->setPosition(std::round(between(0, kWidth)), std::round(between(0, kHeight)));
                    break;
                case 2:
                    // Half the time the sprite returns to upright, so turned and unturned drawing
                    // both keep occurring.
                    sprite->setRotation(chance(50) ? between(-180, 180) : 0);
                    break;
                case 3:
                    // The vertical range goes below zero, which mirrors the sprite as well as
                    // scaling it.
                    sprite->setScale(chance(40) ? 1 : between(0.4f, 3), chance(40) ? 1 : between(-2, 3));
                    break;
                case 4:
                    sprite->setOpacity(uint8_t(chance(50) ? 255 : random() % 256));
                    break;
                case 5:
                    sprite->setColor(chance(50) ? Color3B::white()
                                                : Color3B{uint8_t(random()), 200, uint8_t(random())});
                    break;
                case 6:
                    sprite->setVisible(!sprite->isVisible());
                    break;
                case 7:
                    sprite->setLocalZOrder(int(random() % 7) - 3);
                    break;
                case 8:
                    sprite->setTexture(pictures[random() % pictures.size()].get());
                    break;
                default:
                    sprite->setFlippedX(chance(50));
                    break;
            }
        }
        // The emptiness test protects the remainder below from a division by zero.
        if (chance(10) && !sprites.empty()) {
            std::size_t gone = random() % sprites.size();
            // The vector's reference keeps the sprite alive while its parent lets go of it.
            sprites[gone]->removeFromParent();
            sprites.erase(sprites.begin() + std::ptrdiff_t(gone));
        }
        if (chance(10)) addSprite();
        if (chance(10)) group->setOpacity(uint8_t(chance(50) ? 255 : 100 + random() % 150));
        if (chance(10)) list->setContentOffset(Vec2(between(-30, 0), between(-30, 0)));
        if (chance(10)) {
            std::vector<uint8_t> pixels = painted->getPixels();
            // Changes the green byte of one of the 9 × 9 = 81 pixels; the highest index is 4 × 80
            // + 1 = 321 of 324 bytes.
            pixels[4 * (random() % 81) + 1] = uint8_t(random());
            painted->updatePixels(pixels.data(), pixels.size());
        }
        if (chance(10)) {
            // Drawn between frames, as the curtain's snapshot is: the scene, itself included.
            snapshot->beginWithClear(Color4B{0, 0, 0, 0});
            snapshot->drawNode(scene.get());
            snapshot->end();
        }
        drawBoth();
        // Stops at the first bad frame, since later frames would probably repeat the same
        // difference.
        if (HasFailure()) return;
        const int64_t area = damaged->getLastDamageArea();
        // Frames with no damage and frames redrawn whole are left out, because neither shows that
        // a partial redraw works.
        if (area > 0 && area < int64_t{kWidth} * kHeight) ++partial;
    }
    // Most frames were redrawn in part: the comparison above is of damage, not of full redraws.
    EXPECT_GT(partial, 75);
}

// Bool() runs the test twice: TransformsOnly compares windows byte by byte, while WithScaledCopies
// relies on the mismatch count.
INSTANTIATE_TEST_SUITE_P(ScaledCopies, RandomScenesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithScaledCopies" : "TransformsOnly"; });
