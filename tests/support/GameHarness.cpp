/*
 * Drives a headless host as a player would and reads back what it showed, played and logged.
 * Construction makes the host and a checker that works on it; one of the boot calls then starts an
 * application, which the touches and scene queries rely on. Points come in two systems: window
 * pixels from the top-left corner, which are passed to the host or flipped here, and world points,
 * which go to the dispatcher as they are. Checks look up nodes by path in the running scene or
 * compare recorded lines, which gather until they are cleared.
 */
#include "support/GameHarness.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "game/app/AppDelegate.h"
#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "host/headless/NodePath.h"
#include "platform/app/Application.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace testsupport {

namespace {

// The process id keeps test programs running side by side apart, and the counter does the same for
// several harnesses within one process.
std::string freshOutDirectory() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("wedding-harness-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids get reused, so a folder of this name may remain from an earlier run. The path is
    // returned with nothing there yet.
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)), outDirectory_(freshOutDirectory()) {
    host::HeadlessHost::Settings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.seed = options_.seed;
    settings.outDirectory = outDirectory_;
    settings.assetDirectory = options_.assetDirectory;
    host_ = std::make_unique<host::HeadlessHost>(settings);
    // The checker is built on the host, so the host must exist first; the destructor takes them
    // down in the opposite order.
    checker_ = std::make_unique<host::ExpectationChecker>(*host_);
    platform::setLogEcho(options_.echoLog);
}

GameHarness::~GameHarness() {
    checker_.reset();
    // The scene goes before the application that built it. The host resets the game's state as it
    // goes: at the end rather than at boot, since a test may set up the store before it boots the game.
    host_.reset();
    ownApp_.reset();
    platform::setLogEcho(true);
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the test program.
    std::error_code error;
    std::filesystem::remove_all(outDirectory_, error);
}

bool GameHarness::boot() {
    ownApp_ = std::make_unique<game::AppDelegate>();
    return boot(*ownApp_);
}

bool GameHarness::boot(platform::Application& app) {
    // Cleared before the start, since clearing afterwards would also drop what the launch itself
    // failed to find.
    game::GameReaderManager::clearMissingNodes();  // what tests before this one asked for is theirs
    return host_->start(app);
}

namespace {

// Runs an empty scene and nothing else.
class EmptySceneApp : public platform::Application {
public:
    bool applicationDidFinishLaunching() override {
        platform::Director::getInstance().runWithScene(platform::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

bool GameHarness::bootScene() {
    ownApp_ = std::make_unique<EmptySceneApp>();
    return boot(*ownApp_);
}

// The result tells whether the curtain went, not which stage is now running.
bool GameHarness::enterStage(game::SCENETYPE stage) {
    game::GameMain::getInstance()->onStage(stage);
    return waitForCurtain();
}

bool GameHarness::waitForCurtain() {
    constexpr int kMostFrames = 5 * 60;
    frames(1);  // a curtain asked for now enters the scene
    // Tests for the curtain before each frame, so it stops as soon as the curtain is gone. With
    // the frame above, at most 301 frames run.
    for (int frame = 0; frame < kMostFrames && curtainUp(); ++frame) frames(1);
    return !curtainUp();
}

bool GameHarness::curtainUp() const {
    // Looks at the direct children of the UI layer; a loader nested deeper would not count as a
    // curtain.
    for (platform::Node* child : game::GameUiLayer::getInstance()->getChildren())
        if (dynamic_cast<game::GameLoader*>(child)) return true;
    return false;
}

void GameFixture::SetUp() {
    if (start_ == Start::EmptyScene) {
        // A failed ASSERT returns from SetUp at once, and GoogleTest then skips the test body.
        ASSERT_TRUE(bootScene());
        return;
    }
    ASSERT_TRUE(boot());
    advance(2.0);  // the logo, then the quick swap to the title screen
}

bool GameHarness::touchDown(const platform::Vec2& world, int finger) {
    return platform::Director::getInstance().getEventDispatcher().dispatchTouchBegan(finger, world);
}

void GameHarness::touchMove(const platform::Vec2& world, int finger) {
    platform::Director::getInstance().getEventDispatcher().dispatchTouchMoved(finger, world);
}

void GameHarness::touchUp(const platform::Vec2& world, int finger) {
    platform::Director::getInstance().getEventDispatcher().dispatchTouchEnded(finger, world);
}

const std::vector<std::string>& GameHarness::missingNodes() const {
    return game::GameReaderManager::getMissingNodes();
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) host_->frame();
}

// Turns a window pixel into a world point by flipping y: with a height of 1024, y = 100 becomes
// 924. One pixel counts as one world unit, and x stays as it is.
platform::Vec2 GameHarness::toWorld(float x, float y) const {
    return {x, static_cast<float>(options_.height) - y};
}

bool GameHarness::fingerDown(int finger, float x, float y) {
    return platform::Director::getInstance().getEventDispatcher().dispatchTouchBegan(finger, toWorld(x, y));
}

void GameHarness::fingerMove(int finger, float x, float y) {
    platform::Director::getInstance().getEventDispatcher().dispatchTouchMoved(finger, toWorld(x, y));
}

void GameHarness::fingerUp(int finger, float x, float y) {
    platform::Director::getInstance().getEventDispatcher().dispatchTouchEnded(finger, toWorld(x, y));
}

void GameHarness::fingerCancel(int finger, float x, float y) {
    platform::Director::getInstance().getEventDispatcher().dispatchTouchCancelled(finger, toWorld(x, y));
}

bool GameHarness::tapNode(const std::string& path) {
    platform::Vec2 at;
    // The checker answers with an empty string when it found a point to aim at, otherwise with
    // text that is dropped here. The point is already in window pixels, so it goes to tap()
    // without toWorld().
    if (!checker_->aimAt(path, at).empty()) return false;
    tap(at.x, at.y);
    return true;
}

platform::Scene* GameHarness::scene() const { return platform::Director::getInstance().getRunningScene(); }

platform::Node* GameHarness::find(const std::string& path) const {
    return host::NodePath::find(scene(), path);
}

bool GameHarness::isShown(const platform::Node& node) const { return host::NodePath::isShown(node, scene()); }

// A path that finds nothing gives false, the same answer as a hidden node, so a misspelt path
// passes a test that expects something not to be shown.
bool GameHarness::isShown(const std::string& path) const {
    const platform::Node* node = find(path);
    return node && isShown(*node);
}

// Takes the middle in the node's own space, (50, 20) for a size of 100 x 40, so that the
// conversion applies the transforms of the node and its ancestors. The y flip then undoes the one
// in toWorld().
platform::Vec2 GameHarness::screenCentre(const platform::Node& node) const {
    const platform::Size& size = node.getContentSize();
    platform::Vec2 world = node.convertToWorldSpace({size.width / 2, size.height / 2});
    return {world.x, static_cast<float>(options_.height) - world.y};
}

// Borrows the script parser, so tests and scripts share one grammar. With a kept shot "a", the
// layout "bottom small" and the words "shown girl/earring", the text is "shot a", "layout bottom
// small" and "expect shown girl/earring" on three lines. It is parsed but not run, so the shot
// line takes no picture.
std::string GameHarness::expect(const std::string& words, const std::string& layout) {
    // A one-line script: shots named in it are those kept here, so "since NAME" parses.
    std::string lines;
    for (const std::string& name : keptShots_) lines += "shot " + name + "\n";
    if (!layout.empty()) lines += "layout " + layout + "\n";
    host::Script script = host::Script::parse(lines + "expect " + words + "\n");
    if (!script.ok()) return "bad expectation: " + script.getError()->message;
    // The expect line is written last, so its command is the last one; it also carries the layout
    // to check against.
    const host::ScriptCommand& command = script.getCommands().back();
    host::Expectation expectation = command.expectation;
    expectation.lastUseOfShot = false;  // a kept shot stays for the test's later comparisons
    return checker_->check(expectation, command.layout);
}

void GameHarness::keepShot(const std::string& name) {
    // The pixels go to the checker and the name to the list that expect() turns into shot lines; a
    // later "since NAME" needs both.
    checker_->keepShot(name, host_->capture());
    keptShots_.push_back(name);
}

nlohmann::json GameHarness::dump() const { return nlohmann::json::parse(host_->dumpText()); }

// The whole line must match, so a music line ending in "loop" is not found by its text without
// that word.
bool GameHarness::heard(const std::string& audioLine) const {
    const auto& lines = audioLines();
    return std::find(lines.begin(), lines.end(), audioLine) != lines.end();
}

int GameHarness::effectCount(const std::string& file) const {
    // These are prefixes, because what follows the arrow varies and is ignored. Including the
    // arrow makes the file name match in full: "jump.mp3" does not count a line for "jump.mp3x".
    const std::string once = "audio effect " + file + " ->", looping = "audio effect " + file + " loop ->";
    return static_cast<int>(std::count_if(
        audioLines().begin(), audioLines().end(),
        [&](const std::string& line) { return line.rfind(once, 0) == 0 || line.rfind(looping, 0) == 0; }));
}

int GameHarness::count(const std::string& javaMethod) const {
    const std::string line = "java " + javaMethod;
    return static_cast<int>(std::count(javaLines().begin(), javaLines().end(), line));
}

bool GameHarness::logged(const std::string& line) const {
    return std::find(logLines().begin(), logLines().end(), line) != logLines().end();
}

// Kept shots and the list of missing nodes are left alone.
void GameHarness::clearRecords() {
    host_->getAudio().clearLines();
    host_->getJava().clearLines();
    host_->clearLogLines();
}

}  // namespace testsupport
