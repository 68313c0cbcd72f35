#pragma once
// Runs the game (or any application) headless for a test, as a player would:
// a chosen window size and seed, virtual time, touches in top-left window pixels
// (as in a screenshot), the Back key, background and foreground; then what the
// player sees (nodes found by name path, dumps, shots) and hears (audio lines),
// and what the game told the Java side and the log.
//
//   testsupport::GameHarness game;          // 768 x 1024, seed 1
//   game.boot();                            // the real game::AppDelegate
//   game.advance(2.0);
//   game.tapNode("street/shop_1");
//   EXPECT_TRUE(game.heard("audio music bg.mp3 loop"));
//
// It is the one fixture of the game's and the hosts' tests. A test of a single
// controller or layer boots an empty scene instead and adds what it tests:
//
//   class PanelTest : public testsupport::GameFixture {};   // SetUp: bootScene()
//   TEST_F(PanelTest, ...) { scene()->addChild(panel); touchDown(worldPoint); advance(0.3); }
//
// A stage's tests boot the real game to the title screen and go in as the game does:
//
//   class MaskTest : public testsupport::GameFixture {
//       MaskTest() : GameFixture(Start::TitleScreen) {}
//       void SetUp() override { GameFixture::SetUp(); ASSERT_TRUE(game.enterStage(game::SCENE_MASK)); }
//   };

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/app/SceneType.h"
#include "host/headless/ExpectationChecker.h"
#include "host/headless/HeadlessHost.h"

namespace platform {
class Application;
class Node;
class Scene;
}  // namespace platform

namespace testsupport {

const char* testDataDir();
const char* assetDir();

class GameHarness {
public:
    struct Options {
        int width = 768;
        int height = 1024;
        uint64_t seed = 1;
        std::string assetDirectory = assetDir();  // the generated assets of the build
        bool echoLog = false;                     // also print log lines to stderr
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Launches the real game. False when the headless host cannot start.
    bool boot();
    // Launches `app` instead (kept alive by the caller).
    bool boot(platform::Application& app);
    // Launches no game: an empty running scene, for tests of single controllers and layers.
    bool bootScene();

    // --- the game's stages
    // Changes to `stage` as the game does (GameMain, curtain and all) and waits for the curtain to
    // go. False when it is still up after five seconds.
    bool enterStage(game::SCENETYPE stage);
    // Runs frames until no curtain (nor the logo's quick swap) is up, five seconds at most. False
    // when one still is.
    bool waitForCurtain();
    // Whether a curtain or the logo's quick swap is up now.
    bool curtainUp() const;

    // --- time (virtual seconds; whole frames of 1/60 s)
    void advance(double seconds) { host_->advance(seconds); }
    void frames(int count);
    double time() const { return host_->getTime(); }

    // --- input, in window pixels from the top-left corner
    bool touchDown(float x, float y) { return host_->touchDown(x, y); }
    void touchMove(float x, float y) { host_->touchMove(x, y); }
    void touchUp(float x, float y) { host_->touchUp(x, y); }
    void touchCancel(float x, float y) { host_->touchCancel(x, y); }
    void tap(float x, float y) { host_->tap(x, y); }
    void hold(float x, float y, double seconds) { host_->hold(x, y, seconds); }
    void drag(float x1, float y1, float x2, float y2, double seconds) {
        host_->drag(x1, y1, x2, y2, seconds);
    }
    // Further fingers for multi-touch: `finger` is the touch id; the calls above are finger 0.
    bool fingerDown(int finger, float x, float y);
    void fingerMove(int finger, float x, float y);
    void fingerUp(int finger, float x, float y);
    void fingerCancel(int finger, float x, float y);
    // At a world point (origin lower-left, as node positions are given); `finger` is the touch id.
    bool touchDown(const platform::Vec2& world, int finger = 1);
    void touchMove(const platform::Vec2& world, int finger = 1);
    void touchUp(const platform::Vec2& world, int finger = 1);
    // Taps the node as a script's "tap PATH" does: the middle of what it draws inside the window.
    // False (and no tap) when no node has that path or it cannot be seen.
    bool tapNode(const std::string& path);
    void pressBack() { host_->pressBack(); }
    void background() { host_->enterBackground(); }
    void foreground() { host_->enterForeground(); }
    void reward(bool done, int count) { host_->reward(done, count); }

    // --- what is on screen
    platform::Scene* scene() const;
    // "a/b/c": each part is the name (or the class name, "StreetMediator") of a node somewhere
    // below the previous one, nearest first. Null when any part is not found.
    platform::Node* find(const std::string& path) const;
    // Whether the player can see the node: it and every ancestor visible and not fully transparent,
    // and it belongs to the running scene.
    bool isShown(const platform::Node& node) const;
    bool isShown(const std::string& path) const;
    // The node's centre on screen, top-left window pixels.
    platform::Vec2 screenCentre(const platform::Node& node) const;
    // The running scene as the headless `dump` writes it.
    nlohmann::json dump() const;
    // Writes a PNG of the window (for looking at a failing test).
    bool shot(const std::string& path) { return host_->shot(path); }
    // What a script's `expect WORDS` line checks ("shown girl/earring", "sound jump.mp3"), with
    // window-pixel points, or those of a `layout LAYOUT` line before it ("bottom small"): empty
    // when met, else what was found, or why the words are wrong.
    //   EXPECT_EQ(game.expect("picture girl/dress dress1.png"), "");
    std::string expect(const std::string& words, const std::string& layout = "");
    const host::ExpectationChecker& checker() const { return *checker_; }
    // Keeps the window's pixels as the shot NAME, for `expect("changed PATH F since NAME")`.
    void keepShot(const std::string& name);

    // --- what was heard and called (lines as in the trace, without the time)
    const std::vector<std::string>& audioLines() const { return host_->getAudio().getLines(); }
    const std::vector<std::string>& javaLines() const { return host_->getJava().getLines(); }
    const std::vector<std::string>& logLines() const { return host_->getLogLines(); }
    bool heard(const std::string& audioLine) const;
    // How many times an effect of that file was started, once or looping.
    int effectCount(const std::string& file) const;
    // Whether the Java method was called ("showAdmobJNI"); count() says how often.
    bool called(const std::string& javaMethod) const { return count(javaMethod) > 0; }
    int count(const std::string& javaMethod) const;
    bool logged(const std::string& line) const;
    // The scene-file nodes the game asked for and did not find ("parent/name"), since boot.
    const std::vector<std::string>& missingNodes() const;
    // Forgets the lines recorded so far, to look only at what comes next.
    void clearRecords();

    platform::RecordingAudioPlayer& audio() { return host_->getAudio(); }
    host::HeadlessJavaSide& java() { return host_->getJava(); }
    host::HeadlessHost& host() { return *host_; }
    // Photos and other outputs of this harness go below this folder (removed afterwards).
    const std::string& outDirectory() const { return outDirectory_; }

private:
    platform::Vec2 toWorld(float x, float y) const;

    Options options_;
    std::string outDirectory_;
    std::unique_ptr<host::HeadlessHost> host_;
    std::unique_ptr<host::ExpectationChecker> checker_;
    std::vector<std::string> keptShots_;
    std::unique_ptr<platform::Application> ownApp_;
};

// The harness as a GoogleTest fixture, with an empty scene (or the real game on its title screen)
// running when the test starts. A fixture that overrides SetUp calls GameFixture::SetUp() first.
class GameFixture : public testing::Test, public GameHarness {
protected:
    enum class Start { EmptyScene, TitleScreen };
    explicit GameFixture(Start start = Start::EmptyScene, Options options = {})
        : GameHarness(std::move(options)), start_(start) {}
    void SetUp() override;

    // The harness by name, for tests that read as a player's steps: `game.tap(…)`.
    GameHarness& game = *this;

private:
    Start start_;
};

}  // namespace testsupport
