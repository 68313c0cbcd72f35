/*
 * Checks a loader that turns a JSON scene file into a tree of nodes and sprites. The tests write
 * files into a scratch asset folder, load them, and compare the nodes found by name, tag or order,
 * and the log lines, with what the file said. A file that is bad as a whole gives null, while a
 * wrong key or a lost picture is reported and leaves the rest of the tree usable. The asset root,
 * the autorelease pool and the texture cache are shared by the process, so TearDown clears or
 * restores them after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TestScratch.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/files/AssetPath.h"
#include "platform/image/Image.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/image/TextureCache.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/Sprite.h"

using namespace platform;

namespace {

// Scene files and a 6 x 4 picture in a scratch asset folder.
class SceneFileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = AssetPath::getRoot();
        AssetPath::setRoot(dir_.file(""));
        // The sides 6 and 4 differ, so a swapped width and height would show in the size checks.
        std::vector<uint8_t> pixels(6 * 4 * 4, 200);
        RefPtr<Image> image(Image::create());
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 6, 4));
        ASSERT_TRUE(image->saveToFile(dir_.file("girl.png")));
    }
    void TearDown() override {
        // Comes before the purge, so that nodes waiting in the pool let go of their textures
        // first.
        AutoreleasePool::getInstance().drain();
        // Each test writes girl.png anew in its own folder; a cached texture must not outlive the
        // file it came from.
        TextureCache::getInstance().purge();
        AssetPath::setRoot(previousRoot_);
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_.file(name)) << text; }

    // Loads a file holding `root` as its root node; the tree is kept alive by the test.
    RefPtr<Node> loadRoot(const std::string& root) {
        // Closes the outer object after `root`, which therefore has to be one complete JSON value.
        // The fixed file name is the scene.csb that the expected log lines mention.
        write("scene.csb", R"({"format": 1, "root": )" + root + "}");
        // The reference keeps the tree alive when the pool is drained. A failed load gives an
        // empty RefPtr, so tests assert the root before they use it.
        return RefPtr<Node>(SceneFileLoader::load("scene.csb"));
    }

    testscratch::ScratchDir dir_{"scene-loader-test"};
    testscratch::LogCapture logs_;
    std::string previousRoot_;
};

}  // namespace

TEST_F(SceneFileLoaderTest, AppliesEveryNodeKey) {
    // "girl" sets nearly every key, "plain" only what a sprite needs, so its defaults show, and
    // "stretched" overrides the size of its picture.
    RefPtr<Node> root = loadRoot(R"({"type": "node", "name": "root", "children": [
        {"type": "sprite", "name": "girl", "tag": 7, "picture": "girl.png", "position": [384, 520.5],
         "anchor": [0.25, 1], "scale": [2, -0.5], "rotation": 30, "z": 2, "visible": false,
         "opacity": 128, "color": [10, 20, 30], "flipX": true, "flipY": true, "children": [
            {"name": "dress", "position": [180, 260], "size": [50, 60], "scale": 3}]},
        {"type": "sprite", "name": "plain", "picture": "girl.png"},
        {"type": "sprite", "name": "stretched", "picture": "girl.png", "size": [12, 2]}]})");
    ASSERT_TRUE(root);
    // A root without a size gets 768 x 1024. One that gives its size keeps it, as the ordering
    // test shows.
    EXPECT_EQ(root->getContentSize(), Size(768, 1024));
    // GoogleTest evaluates the message only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs_.lines.empty()) << logs_.lines.front();

    auto* girl = dynamic_cast<Sprite*>(root->getChildByName("girl"));
    ASSERT_TRUE(girl);
    EXPECT_EQ(root->getChildByTag(7), girl);
    EXPECT_EQ(girl->getPictureName(), "girl.png");
    // No size in the file, so it comes from the picture.
    EXPECT_EQ(girl->getContentSize(), Size(6, 4));
    EXPECT_EQ(girl->getPosition(), Vec2(384, 520.5f));
    EXPECT_EQ(girl->getAnchorPoint(), Vec2(0.25f, 1));
    EXPECT_FLOAT_EQ(girl->getScaleX(), 2);
    EXPECT_FLOAT_EQ(girl->getScaleY(), -0.5f);
    EXPECT_FLOAT_EQ(girl->getRotation(), 30);
    EXPECT_EQ(girl->getLocalZOrder(), 2);
    EXPECT_FALSE(girl->isVisible());
    EXPECT_EQ(girl->getOpacity(), 128);
    EXPECT_EQ(girl->getColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(girl->isFlippedX());
    EXPECT_TRUE(girl->isFlippedY());

    Node* dress = girl->getChildByName("dress");
    ASSERT_TRUE(dress);
    // No type was given, which makes a plain node; its anchor is then (0, 0) and not the centre,
    // as for sprites.
    EXPECT_EQ(dynamic_cast<Sprite*>(dress), nullptr);
    EXPECT_EQ(dress->getContentSize(), Size(50, 60));
    EXPECT_EQ(dress->getAnchorPoint(), Vec2(0, 0));
    // A single number scales both axes, whereas the pair given for "girl" sets them apart.
    EXPECT_FLOAT_EQ(dress->getScaleX(), 3);
    EXPECT_FLOAT_EQ(dress->getScaleY(), 3);

    // Defaults: sprites centred and as big as their picture, everything else neutral.
    Node* plain = root->getChildByName("plain");
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(plain->getContentSize(), Size(6, 4));
    EXPECT_EQ(plain->getTag(), Node::kInvalidTag);
    EXPECT_EQ(plain->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(root->getChildByName("stretched")->getContentSize(), Size(12, 2));
}

TEST_F(SceneFileLoaderTest, ChildrenAreOrderedByZThenAsListed) {
    RefPtr<Node> root = loadRoot(R"({"size": [100, 50], "children": [
        {"name": "a", "z": 1}, {"name": "b"}, {"name": "c", "z": -1}, {"name": "d", "z": 1}, {"name": "e"}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), Size(100, 50));
    std::string order;
    for (Node* child : root->getChildren()) order += child->getName();
    // c has z -1; b and e have the default 0; a and d have 1. Within one z the order of the file
    // must survive, so sorting has to be stable.
    EXPECT_EQ(order, "cbead");
}

TEST_F(SceneFileLoaderTest, LoadedGroupsCascadeOpacityAndColour) {
    RefPtr<Node> root = loadRoot(R"({"opacity": 128, "color": [255, 0, 255], "children": [
        {"name": "group", "opacity": 128, "children": [{"type": "sprite", "name": "leaf", "color": [100, 100, 100]}]}]})");
    ASSERT_TRUE(root);
    Node* leaf = root->getChildByName("group")->getChildByName("leaf");
    // 128 * 128 / 255 is about 64, as the leaf itself is opaque.
    EXPECT_NEAR(leaf->getDisplayedOpacity(), 64, 1);
    Color3B shown = leaf->getDisplayedColor();
    // Colours multiply channel by channel down the tree: 100 * 255 / 255 stays 100 for red and
    // blue, and 100 * 0 gives 0 for green.
    EXPECT_NEAR(shown.r, 100, 1);
    EXPECT_EQ(shown.g, 0);
    EXPECT_NEAR(shown.b, 100, 1);
}

TEST_F(SceneFileLoaderTest, UnreadableFilesGiveNullAndOneLineNamingThem) {
    // Text that ends too early, a list at the top, and a root that is a string and not an object.
    // mask.csb is not written at all.
    write("broken.csb", R"({"format": 1, "root": {"name": "x",)");
    write("list.csb", R"([1, 2, 3])");
    write("rootless.csb", R"({"format": 1, "root": "girl"})");
    const std::pair<std::string, std::string> cases[] = {
        {"mask.csb", "SCENE: cannot read mask.csb: no such file"},
        {"broken.csb", "SCENE: cannot read broken.csb: not JSON"},
        {"list.csb", "SCENE: cannot read list.csb: no root node"},
        {"rootless.csb", "SCENE: cannot read rootless.csb: no root node"},
    };
    for (const auto& [file, line] : cases) {
        logs_.lines.clear();
        EXPECT_EQ(SceneFileLoader::load(file), nullptr) << file;
        ASSERT_EQ(logs_.lines.size(), 1u) << file;
        EXPECT_EQ(logs_.lines[0].rfind(line, 0), 0u) << logs_.lines[0];
    }
}

TEST_F(SceneFileLoaderTest, WrongTypedKeysAreReportedOnceAndKeepTheirDefaults) {
    // "Wrong type" covers more than the JSON type: a list of the wrong length, a negative size, a
    // z that is not whole, a number for `visible` and an opacity outside 0 to 255 fall under it
    // too.
    RefPtr<Node> root = loadRoot(R"({"name": "root", "children": [
        {"name": "ok", "position": [1, 2]},
        {"name": "bad", "type": "button", "tag": "three", "position": [1], "anchor": "middle", "size": [-1, 5],
         "scale": [1, 2, 3], "rotation": "left", "z": 1.5, "visible": 1, "opacity": 300, "color": [1, 2],
         "flipX": "yes", "children": {}},
        {"position": "here", "children": [{"name": "deep", "opacity": -1}, 5]}]})");
    ASSERT_TRUE(root);
    ASSERT_EQ(logs_.lines.size(), 3u);
    // All wrong keys of a node share one line, and the good ones are still applied.
    EXPECT_EQ(logs_.lines[0],
              "SCENE: scene.csb: node root/bad: wrong type for type, tag, position, anchor, size, scale, "
              "rotation, z, visible, opacity, color, flipX, children (defaults used)");
    // A node without a name appears as its index among its siblings, counted from 0. The line for
    // "deep" comes before the one for its parent, whose own line also has to tell about its
    // children.
    EXPECT_EQ(logs_.lines[1], "SCENE: scene.csb: node root/[2]/deep: wrong type for opacity (defaults used)");
    EXPECT_EQ(
        logs_.lines[2],
        "SCENE: scene.csb: node root/[2]: wrong type for position, children (entries that are not nodes "
        "skipped) (defaults used)");

    EXPECT_EQ(root->getChildByName("ok")->getPosition(), Vec2(1, 2));
    Node* bad = root->getChildByName("bad");
    ASSERT_TRUE(bad);
    // An unknown type still gives a plain node, so it can be found and keeps its place in the
    // tree.
    EXPECT_EQ(dynamic_cast<Sprite*>(bad), nullptr);
    EXPECT_EQ(bad->getTag(), Node::kInvalidTag);
    EXPECT_EQ(bad->getPosition(), Vec2(0, 0));
    EXPECT_EQ(bad->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bad->getContentSize(), Size(0, 0));
    EXPECT_FLOAT_EQ(bad->getScaleX(), 1);
    EXPECT_FLOAT_EQ(bad->getRotation(), 0);
    EXPECT_EQ(bad->getLocalZOrder(), 0);
    EXPECT_TRUE(bad->isVisible());
    EXPECT_EQ(bad->getOpacity(), 255);
    EXPECT_EQ(bad->getColor(), Color3B::white());
    // The z of "bad" fell back to 0, so the children are still in file order and index 2 is the
    // node without a name.
    EXPECT_EQ(root->getChildren()[2]->getChildByName("deep")->getOpacity(), 255);
    // The 5 in the list was skipped, and "deep" beside it was kept.
    EXPECT_EQ(root->getChildren()[2]->getChildrenCount(), 1u);
}

TEST_F(SceneFileLoaderTest, AMissingPictureLeavesAnEmptySpriteThatCanBeFound) {
    RefPtr<Node> root = loadRoot(R"({"name": "root", "children": [
        {"type": "sprite", "name": "yanpi", "picture": "yanpi.png", "size": [30, 40], "position": [5, 6]},
        {"type": "sprite", "name": "girl", "picture": "girl.png"}]})");
    ASSERT_TRUE(root);
    ASSERT_EQ(logs_.lines.size(), 1u);
    EXPECT_EQ(logs_.lines[0].rfind("SCENE: scene.csb: node root/yanpi: cannot load picture yanpi.png", 0), 0u)
        << logs_.lines[0];
    auto* yanpi = dynamic_cast<Sprite*>(root->getChildByName("yanpi"));
    ASSERT_TRUE(yanpi);
    EXPECT_EQ(yanpi->getTexture(), nullptr);
    // The size comes from the file, so the place of the lost picture is still known.
    EXPECT_EQ(yanpi->getContentSize(), Size(30, 40));
    EXPECT_EQ(yanpi->getPosition(), Vec2(5, 6));
    // A lost picture does not stop the siblings after it from loading.
    EXPECT_EQ(root->getChildByName("girl")->getContentSize(), Size(6, 4));
}

TEST_F(SceneFileLoaderTest, AnotherFormatIsReportedAndReadAsFormatOne) {
    write("future.csb", R"({"format": 2, "root": {"children": [{"name": "girl"}]}})");
    RefPtr<Node> root(SceneFileLoader::load("future.csb"));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->getChildByName("girl"));
    // Another format number is only reported; the tree is built all the same, and no second line
    // may appear.
    EXPECT_EQ(logs_.lines,
              std::vector<std::string>{"SCENE: future.csb: format 2 is not 1, read as format 1"});
}
