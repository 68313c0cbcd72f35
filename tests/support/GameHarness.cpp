#include "support/GameHarness.h"

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <sstream>

#include "game/app/AppDelegate.h"
#include "game/app/GameLoader.h"
#include "game/app/GameMain.h"
#include "game/core/GameReaderManager.h"
#include "game/core/GameUiLayer.h"
#include "host/headless/SceneDump.h"
#include "platform/app/Application.h"
#include "platform/app/Director.h"
#include "platform/base/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace testsupport {

namespace {

std::string freshOutDirectory() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("wedding-harness-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    return dir.string();
}

bool matches(const platform::Node& node, const std::string& part) {
    return node.getName() == part || host::SceneDump::className(node) == part;
}

// Breadth-first below `from`, so the nearest match wins.
platform::Node* findBelow(platform::Node* from, const std::string& part) {
    std::deque<platform::Node*> queue(from->getChildren().begin(), from->getChildren().end());
    while (!queue.empty()) {
        platform::Node* node = queue.front();
        queue.pop_front();
        if (matches(*node, part)) return node;
        queue.insert(queue.end(), node->getChildren().begin(), node->getChildren().end());
    }
    return nullptr;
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
    platform::setLogEcho(options_.echoLog);
}

GameHarness::~GameHarness() {
    // The scene goes before the application that built it. The host resets the game's state as it
    // goes: at the end rather than at boot, since a test may set up the store before it boots the game.
    host_.reset();
    ownApp_.reset();
    platform::setLogEcho(true);
    std::error_code error;
    std::filesystem::remove_all(outDirectory_, error);
}

bool GameHarness::boot() {
    ownApp_ = std::make_unique<game::AppDelegate>();
    return boot(*ownApp_);
}

bool GameHarness::boot(platform::Application& app) {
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

bool GameHarness::enterStage(game::SCENETYPE stage) {
    game::GameMain::getInstance()->onStage(stage);
    return waitForCurtain();
}

bool GameHarness::waitForCurtain() {
    constexpr int kMostFrames = 5 * 60;
    frames(1);  // a curtain asked for now enters the scene
    for (int frame = 0; frame < kMostFrames && curtainUp(); ++frame) frames(1);
    return !curtainUp();
}

bool GameHarness::curtainUp() const {
    for (platform::Node* child : game::GameUiLayer::getInstance()->getChildren())
        if (dynamic_cast<game::GameLoader*>(child)) return true;
    return false;
}

void GameFixture::SetUp() {
    if (start_ == Start::EmptyScene) {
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
    platform::Node* node = find(path);
    if (!node) return false;
    platform::Vec2 centre = screenCentre(*node);
    tap(centre.x, centre.y);
    return true;
}

platform::Scene* GameHarness::scene() const { return platform::Director::getInstance().getRunningScene(); }

platform::Node* GameHarness::find(const std::string& path) const {
    platform::Node* node = scene();
    std::istringstream parts(path);
    for (std::string part; node && std::getline(parts, part, '/');)
        if (!part.empty()) node = findBelow(node, part);
    return node;
}

bool GameHarness::isShown(const platform::Node& node) const {
    const platform::Node* at = &node;
    for (; at && at != scene(); at = at->getParent())
        if (!at->isVisible() || at->getOpacity() == 0) return false;
    return at != nullptr;
}

bool GameHarness::isShown(const std::string& path) const {
    const platform::Node* node = find(path);
    return node && isShown(*node);
}

platform::Vec2 GameHarness::screenCentre(const platform::Node& node) const {
    const platform::Size& size = node.getContentSize();
    platform::Vec2 world = node.convertToWorldSpace({size.width / 2, size.height / 2});
    return {world.x, static_cast<float>(options_.height) - world.y};
}

nlohmann::json GameHarness::dump() const { return nlohmann::json::parse(host_->dumpText()); }

bool GameHarness::heard(const std::string& audioLine) const {
    const auto& lines = audioLines();
    return std::find(lines.begin(), lines.end(), audioLine) != lines.end();
}

int GameHarness::effectCount(const std::string& file) const {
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

void GameHarness::clearRecords() {
    host_->getAudio().clearLines();
    host_->getJava().clearLines();
    host_->clearLogLines();
}

}  // namespace testsupport
