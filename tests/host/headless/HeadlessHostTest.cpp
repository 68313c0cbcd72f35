// The headless host seen from a tiny application: touches arrive flipped to
// world space and in the script's rhythm, virtual time runs in whole frames,
// shots show the scene, dumps and traces have their documented shape, and the
// script runner refuses a broken script before anything runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/desktop/HostScreens.h"
#include "host/headless/HeadlessRunner.h"
#include "platform/TestScratch.h"
#include "platform/app/Application.h"
#include "platform/app/Director.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/input/EventListenerTouchOneByOne.h"
#include "platform/input/Touch.h"
#include "platform/java/JavaBridge.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/GameHarness.h"

using platform::Director;

namespace {

#if defined(__SANITIZE_ADDRESS__)  // g++
// Read by the memory test, which skips its heap check when this is true. The two compilers
// announce the sanitizer differently: one by a defined macro, the other through __has_feature.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)  // clang
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Adds nothing to Node but a type name of its own, which lets the dump test check the class it
// prints and look a node up by class.
class TouchLayer : public platform::Node {};

// A red 16 x 8 sprite named "box" 50 pixels below the top of the window at x = 100, inside a
// layer that records every touch and key; launching also plays music and shows a banner.
class TinyApp : public platform::Application {
public:
    // Music, banner call and reward callback are all set off during launch, so they stand at time
    // 0 in a trace. The launch count lets a test prove that the application was never started.
    bool applicationDidFinishLaunching() override {
        ++launches;
        auto* scene = platform::Scene::create();
        Director::getInstance().runWithScene(scene);
        auto* layer = platform::createAutoreleased<TouchLayer>();
        layer->setName("layer");
        scene->addChild(layer, 3);
        layer->addChild(redBox(), 2, "box");
        listen(layer);
        platform::AudioPlayer::getInstance().playMusic("bg.mp3", true);
        platform::JavaBridge::getInstance().callStaticVoidMethod(platform::JavaBridge::kUtilityClass,
                                                                 "showAdmobJNI");
        platform::JavaBridge::setRewardCallback([this](bool done, int count) {
            // std::to_string turns the bool into 1 or 0, so reward(true, 3) is recorded as "reward
            // 1 3".
            events.push_back("reward " + std::to_string(done) + " " + std::to_string(count));
        });
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }

    int launches = 0;
    std::vector<std::string> events;

private:
    platform::Sprite* redBox() {
        // The 512 bytes start at zero and the loop sets the first and fourth of each group of
        // four, red and alpha. Green and blue stay 0, which gives opaque red.
        std::vector<uint8_t> red(16 * 8 * 4);
        for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
        auto* image = platform::Image::create();
        image->initWithRawData(red.data(), red.size(), 16, 8);
        auto* sprite = platform::Sprite::createWithTexture(
            platform::Texture::createWithImage(image, platform::Texture::CpuCopy::Release));
        // World y grows upwards, so 50 pixels below the top is y = 974. The dump test expects this
        // position, and a rectangle centred on (100, 50) in window coordinates.
        sprite->setPosition(100, 1024 - 50);
        sprite->setTag(7);
        return sprite;
    }

    void listen(platform::Node* layer) {
        // Makes a callback for one phase. The inner function outlives this call, which is fine for
        // the phase pointer because it is copied and points to a string literal.
        auto record = [this](const char* phase) {
            return [this, phase](platform::Touch* touch, platform::Event*) {
                note(phase, touch->getLocation());
            };
        };
        auto* touches = platform::EventListenerTouchOneByOne::create();
        // Written out rather than made by record because it has to return a value: true claims the
        // touch, so that its later phases come to this listener too.
        touches->onTouchBegan = [this](platform::Touch* touch, platform::Event*) {
            note("began", touch->getLocation());
            return true;
        };
        touches->onTouchMoved = record("moved");
        touches->onTouchEnded = record("ended");
        touches->onTouchCancelled = record("cancelled");
        auto& dispatcher = Director::getInstance().getEventDispatcher();
        dispatcher.addEventListenerWithSceneGraphPriority(touches, layer);
        auto* keys = platform::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](platform::KeyCode code, platform::Event*) {
            events.push_back(code == platform::KeyCode::Back ? "back" : "other key");
        };
        dispatcher.addEventListenerWithSceneGraphPriority(keys, layer);
    }

    // Records the phase, the world position and the number of frames ticked so far, as in "began
    // 10 1000 @0". The stream prints whole floats without a decimal point. The log line carries
    // the phase alone, for tests that read the log or the trace.
    void note(const char* phase, platform::Vec2 world) {
        std::ostringstream line;
        line << phase << " " << world.x << " " << world.y << " @" << Director::getInstance().getFrameCount();
        events.push_back(line.str());
        platform::log("touch %s", phase);
    }
};

// Counts how often the scene is drawn, into a count that outlives the scene.
class DrawCounter : public platform::Node {
public:
    void draw(platform::Renderer&, const platform::AffineTransform&, uint8_t,
              const platform::Color3B&) override {
        ++*draws;
    }
    // Must be set before the node is first drawn, since draw writes through it without a check.
    int* draws = nullptr;
};

class HeadlessHostTest : public testing::Test {
protected:
    testsupport::GameHarness game;
    TinyApp app;
};

// Script coordinates count from the top and world ones from the bottom, so a tap at y = 24 arrives
// at 1024 - 24 = 1000. The number after @ shows how many frames had been ticked when the event
// came.
TEST_F(HeadlessHostTest, TouchesArriveInWorldSpaceAtTheirFrames) {
    ASSERT_TRUE(game.boot(app));
    game.tap(10, 24);                    // down, one frame, up
    game.drag(0, 1024, 30, 994, 0.05f);  // three frames, a move after each
    game.hold(5, 5, 0.5);
    game.touchDown(1, 2);
    game.touchCancel(1, 2);
    game.pressBack();
    game.background();
    game.foreground();
    // The tap takes 1 frame, the 0.05 s drag 3 and the 0.5 s hold 30, which makes 34. Cancelling,
    // the Back key and the background changes take no time, so the last touch keeps @34.
    const std::vector<std::string> expected = {
        "began 10 1000 @0", "ended 10 1000 @1",  // tap
        "began 0 0 @1",     "moved 10 10 @2",       "moved 20 20 @3",
        "moved 30 30 @4",   "ended 30 30 @4",    // drag
        "began 5 1019 @4",  "ended 5 1019 @34",  // hold
        "began 1 1022 @34", "cancelled 1 1022 @34", "back",
        "background",       "foreground",
    };
    EXPECT_EQ(app.events, expected);
    EXPECT_DOUBLE_EQ(game.time(), 34.0 / 60);
}

TEST_F(HeadlessHostTest, LongWaitsRunInWholeFramesWithoutDrawing) {
    ASSERT_TRUE(game.boot(app));
    // 0.3333 s is 19.998 frames. Dropping the fraction each time would give 19 * 3 = 57 frames
    // instead of the 60 expected.
    for (int i = 0; i < 3; ++i) game.advance(0.3333);  // rounding does not pile up
    EXPECT_EQ(Director::getInstance().getFrameCount(), 60u);
    game.advance(240);
    EXPECT_EQ(Director::getInstance().getFrameCount(), 60u + 240u * 60u);
    EXPECT_DOUBLE_EQ(game.time(), 241);
}

TEST_F(HeadlessHostTest, ShotShowsTheSceneAsThePlayerSeesIt) {
    ASSERT_TRUE(game.boot(app));
    std::string path = game.outDirectory() + "/box.png";
    // The folder is made here, before the shot is written into it.
    std::filesystem::create_directories(game.outDirectory());
    ASSERT_TRUE(game.shot(path));
    auto* image = platform::Image::create();
    ASSERT_TRUE(image->initWithImageFile(path));
    ASSERT_EQ(image->getWidth(), 768);
    ASSERT_EQ(image->getHeight(), 1024);
    auto pixel = [&](int x, int y) { return image->getData() + (y * 768 + x) * 4; };
    // Image rows start at the top, so the box covers rows 46 to 53 and columns 92 to 107. Row 50
    // lies inside it and row 70 below it.
    EXPECT_EQ(pixel(100, 50)[0], 255);  // inside the box: red
    EXPECT_EQ(pixel(100, 50)[1], 0);
    EXPECT_EQ(pixel(100, 70)[0], 0);  // below it: the black clear colour
    EXPECT_EQ(pixel(100, 70)[3], 255);
}

TEST_F(HeadlessHostTest, DumpNamesClassesAndGivesScreenRectangles) {
    ASSERT_TRUE(game.boot(app));
    game.advance(0.5);
    nlohmann::json dump = game.dump();
    EXPECT_EQ(dump["time"], 0.5);
    EXPECT_EQ(dump["window"], nlohmann::json({768, 1024}));
    const nlohmann::json& root = dump["root"];
    EXPECT_EQ(root["class"], "Scene");
    const nlohmann::json& layer = root["children"][0];
    EXPECT_EQ(layer["class"], "TouchLayer");  // namespaces (even anonymous ones) are dropped
    EXPECT_EQ(layer["z"], 3);
    const nlohmann::json& box = layer["children"][0];
    // The position is in world space, but the rectangle is in window pixels from the top-left: the
    // centre (100, 50) less half of 16 x 8 gives 92 and 46. The picture is null because the
    // texture was made from raw bytes and not from a named file.
    const nlohmann::json expected = {
        {"class", "Sprite"},  {"name", "box"},           {"tag", 7},
        {"visible", true},    {"opacity", 255},          {"z", 2},
        {"picture", nullptr}, {"position", {100, 974}},  {"scale", {1, 1}},
        {"rotation", 0},      {"rect", {92, 46, 16, 8}}, {"children", nlohmann::json::array()},
    };
    EXPECT_EQ(box, expected);

    // A step of a path matches a node's name or its class, and levels above the wanted node may be
    // left out.
    EXPECT_EQ(game.find("layer/box"), game.find("TouchLayer/box"));
    EXPECT_NE(game.find("box"), nullptr);
    EXPECT_EQ(game.find("layer/nothing"), nullptr);
    EXPECT_EQ(game.screenCentre(*game.find("box")), platform::Vec2(100, 50));

    EXPECT_TRUE(game.isShown("layer/box"));
    game.find("layer")->setVisible(false);  // a hidden parent hides the box
    EXPECT_FALSE(game.isShown("layer/box"));
    game.find("layer")->setVisible(true);
    game.find("box")->setOpacity(0);  // so does full transparency
    EXPECT_FALSE(game.isShown("layer/box"));
    // A path that finds nothing counts as not shown, so a false result alone does not prove that
    // the node exists.
    EXPECT_FALSE(game.isShown("nothing"));
}

TEST_F(HeadlessHostTest, RecordsAudioJavaAndLogLinesAndDeliversRewards) {
    ASSERT_TRUE(game.boot(app));
    EXPECT_TRUE(game.heard("audio music bg.mp3 loop"));
    EXPECT_TRUE(game.called("showAdmobJNI"));
    game.reward(true, 3);
    EXPECT_EQ(app.events.back(), "reward 1 3");
    // The tap reaches the layer's listener, whose note writes the log line checked next.
    ASSERT_TRUE(game.tapNode("box"));
    EXPECT_TRUE(game.logged("touch began"));
    // Clearing empties both the Java calls and the log lines, so later checks see just what
    // happens from here on.
    game.clearRecords();
    EXPECT_FALSE(game.called("showAdmobJNI"));
    EXPECT_TRUE(game.logLines().empty());
}

TEST_F(HeadlessHostTest, RewardsArriveOnTheMainThreadBetweenFrames) {
    ASSERT_TRUE(game.boot(app));
    // Six frames first, so that the frame count is not zero when it is compared below.
    game.advance(0.1);
    std::vector<std::pair<std::thread::id, unsigned long>> heard;  // thread, frames ticked by then
    platform::JavaBridge::setRewardCallback([&heard](bool, int) {
        heard.emplace_back(std::this_thread::get_id(), Director::getInstance().getFrameCount());
    });
    // A reward heard with this same count came before the next frame was counted; one delivered
    // after that frame would show before + 1.
    const unsigned long before = Director::getInstance().getFrameCount();

    game.reward(true, 2);  // the script's command: heard at once, no frame needed
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(std::this_thread::get_id(), before));

    // The Java side's own thread posts; the main thread hears it before the next frame's work.
    std::thread([&] { game.host().getJava().postCacheRewardDone(false, 0); }).join();
    EXPECT_EQ(heard.size(), 1u);
    game.advance(1.0 / 60);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], std::make_pair(std::this_thread::get_id(), before));
    EXPECT_EQ(Director::getInstance().getFrameCount(), before + 1);
    // The callback holds a reference to the local vector, so it must be removed before the test
    // returns.
    platform::JavaBridge::setRewardCallback(nullptr);
}

// The runner end to end: a script file in, shots, dumps, trace and photos out.
class HeadlessRunnerTest : public testing::Test {
protected:
    // The script, the output folder and the trace all lie inside the scratch folder. The output
    // folder is only named here, not created, so a test can tell from its absence that a run did
    // nothing.
    void SetUp() override {
        options.headless = true;
        options.scriptFile = (dir / "run.txt").string();
        options.outDirectory = (dir / "out").string();
        options.traceFile = (dir / "trace.txt").string();
        options.seed = 3;
    }

    void writeScript(const std::string& text) { std::ofstream(options.scriptFile) << text; }
    std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testscratch::ScratchDir scratch{"runner"};
    // Must stay below scratch, because members are initialised in the order they are declared and
    // this one reads scratch.
    const std::filesystem::path& dir = scratch.path();
    host::HostOptions options;
    TinyApp app;
    std::ostringstream errors;
};

// The bad command is on the third line, yet the two good ones before it have no effect: the script
// is checked as a whole before the application is launched or the output folder is made.
TEST_F(HeadlessRunnerTest, BadScriptStopsWithStatusTwoBeforeAnythingRuns) {
    writeScript("wait 1\nshot first\nteleport 3 4\n");
    EXPECT_EQ(host::HeadlessRunner::run(options, app, errors), 2);
    EXPECT_EQ(errors.str(), "confetti-lane: " + options.scriptFile + ":3: unknown command \"teleport\"\n");
    EXPECT_EQ(app.launches, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST_F(HeadlessRunnerTest, QuitAfterStopsTheScriptAtThatVirtualTime) {
    struct Case {
        const char* script;
        const char* lastEvent;  // what the layer heard last
    };
    // Each script spends its first second waiting, so the limit of 2.5 s falls 1.5 s into the
    // second command, at frame 150. A finger that is down then is lifted at that frame, and the
    // dump after it never runs.
    const Case cases[] = {
        {"wait 1\nwait 100\ndump late\n", "background"},
        {"wait 1\nhold 10 1014 100\ndump late\n", "ended 10 10 @150"},
        // 1.5 s of a 100 s drag: the finger lifts 1.5 % of the way along.
        {"wait 1\ndrag 0 1024 100 1024 100\ndump late\n", "ended 1.5 0 @150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        testsupport::GameHarness game;
        ASSERT_TRUE(game.boot(app));
        // Puts a known event in the list, since the first script only waits and sends no event of
        // its own.
        game.background();
        host::Script script = host::Script::parse(c.script);
        // Reaching the time limit is not a failure: play still returns true.
        EXPECT_TRUE(host::HeadlessRunner::play(script, game.host(), dir.string(), 2.5));
        EXPECT_DOUBLE_EQ(game.time(), 2.5);  // cut at the limit, not overshot
        EXPECT_EQ(app.events.back(), c.lastEvent);
        EXPECT_FALSE(std::filesystem::exists(dir / "late.json"));
    }
}

TEST_F(HeadlessRunnerTest, TheJavaSidesScreensTakeTouchesAndBackAndYesEndsTheRun) {
    // The middle of the "yes" box in window pixels from the top-left, the same coordinates a
    // script's tap uses.
    const auto [yesX, yesY] = [] {
        const host::OverlayBox yes = host::HostScreens::yesBox(768, 1024);
        return std::pair(yes.left + yes.width / 2, yes.top + yes.height / 2);
    }();
    const auto java = [](const char* className, const char* method) {
        platform::JavaBridge::getInstance().callStaticVoidMethod(className, method);
    };
    testsupport::GameHarness game;
    ASSERT_TRUE(game.boot(app));
    host::HostScreens& screens = game.java().screens();

    // The question keeps touches and the Back key from the game until it is answered.
    java(platform::JavaBridge::kUtilityClass, "showMessage");
    ASSERT_TRUE(screens.isAskingToLeave());
    // Clearing first means that anything found in the list afterwards got past the question to the
    // game.
    app.events.clear();
    game.tap(384, 100);
    // Back answers "no" and is used up by the question. The next Back, with no question open,
    // reaches the game.
    game.pressBack();  // "no"
    EXPECT_FALSE(screens.isAskingToLeave());
    EXPECT_TRUE(app.events.empty());
    game.pressBack();  // the game's again
    EXPECT_EQ(app.events, std::vector<std::string>{"back"});

    // The present card goes by itself in virtual time.
    java(platform::JavaBridge::kActivityClass, "showCBRewardJNI");
    EXPECT_TRUE(screens.isPresentShown());
    // The extra 0.1 s carries the clock safely past the moment when the card ends.
    game.advance(host::HostScreens::kPresentLength + 0.1);
    EXPECT_FALSE(screens.isPresentShown());

    // "Yes" ends the run: the rest of the script does not play.
    java(platform::JavaBridge::kUtilityClass, "showMessage");
    const double asked = game.time();
    std::ostringstream script;
    script << "tap " << yesX << " " << yesY << "\nwait 100\ndump late\n";
    // No time limit is given, so the run can end early only through the answer. The tap takes
    // about one frame; had the script gone on, the wait would have added 100 s and left a dump
    // file.
    EXPECT_TRUE(host::HeadlessRunner::play(host::Script::parse(script.str()), game.host(), dir.string(),
                                           std::nullopt));
    EXPECT_TRUE(game.host().isOver());
    EXPECT_LT(game.time(), asked + 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "late.json"));
}

TEST_F(HeadlessRunnerTest, ShotsAndDumpsOnAFullDiskFailTheRunAndLeaveNoFile) {
    for (const std::string script : {"shot street\n", "dump street\n"}) {
        SCOPED_TRACE(script);
        writeScript(script);
        {
            // The limit holds for this block alone and is lifted before the folder is examined. A
            // shot or dump is larger than 64 bytes, so writing it fails partway and the run has to
            // report status 1.
            testscratch::FileSizeLimit fullDisk(64);
            EXPECT_EQ(host::HeadlessRunner::run(options, app, errors), 1);
        }
        // The iterator throws if the folder does not exist, so this also relies on the run having
        // created it before the write failed.
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "out"))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{}) << "no partial shot or dump";
    }
}

TEST_F(HeadlessRunnerTest, ScriptWritesShotsDumpsAndATimedTrace) {
    writeScript("wait 0.5\ntap 100 50\nshot street\ndump street\nreward false 0\n");
    ASSERT_EQ(host::HeadlessRunner::run(options, app, errors), 0) << errors.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out" / "street.png"));
    auto dump = nlohmann::json::parse(read(dir / "out" / "street.json"));
    // The wait ends at 0.5 s and the tap adds one frame: 0.5 + 1/60 = 0.51667, written as 0.517 in
    // both the dump and the trace.
    EXPECT_NEAR(dump["time"].get<double>(), 0.517, 1e-9);
    EXPECT_EQ(read(dir / "trace.txt"),
              "0.000 audio music bg.mp3 loop\n"
              "0.000 java showAdmobJNI\n"
              "0.500 log touch began\n"
              "0.517 log touch ended\n");
    EXPECT_EQ(app.events.back(), "reward 0 0");
}

// A timed run draws every frame as a window would and records each; `memory` reports the process
// and the texture cache on the report stream, not in the trace.
TEST_F(HeadlessRunnerTest, FrameTimesAndMemoryAreMeasuredOnRequest) {
    struct CountingApp : TinyApp {
        bool applicationDidFinishLaunching() override {
            // The base launch has to run first, because it creates the running scene that the
            // counter is added to.
            TinyApp::applicationDidFinishLaunching();
            auto* counter = platform::createAutoreleased<DrawCounter>();
            counter->draws = &draws;
            Director::getInstance().getRunningScene()->addChild(counter);
            return true;
        }
        // Kept in the application, so the count can still be read after the run has finished with
        // its scene.
        int draws = 0;
    } counting;
    writeScript("wait 0.5\nmemory half-way\nwait 0.25\n");
    options.frameTimesFile = (dir / "times.txt").string();
    std::ostringstream report;
    ASSERT_EQ(host::HeadlessRunner::run(options, counting, errors, report), 0) << errors.str();
    // 0.5 s and 0.25 s at 60 frames a second make 30 + 15 = 45. The memory command between them
    // takes no frame.
    EXPECT_EQ(counting.draws, 45);

    std::istringstream lines(report.str());
    std::string memory, summary;
    std::getline(lines, memory);
    std::getline(lines, summary);
    long resident = 0, peak = 0, heap = 0, objects = 0;
    int textures = -1, textureKb = -1;
    // sscanf returns the number of fields it converted, so 6 means that the line matched up to its
    // last figure. The label "half-way" comes from the script.
    ASSERT_EQ(std::sscanf(memory.c_str(),
                          "memory half-way resident_kb=%ld peak_kb=%ld heap_kb=%ld textures=%d texture_kb=%d "
                          "objects=%ld",
                          &resident, &peak, &heap, &textures, &textureKb, &objects),
              6)
        << memory;
    EXPECT_GT(resident, 0);
    EXPECT_GE(peak, resident);
    EXPECT_LT(heap, peak);
    if (!kAddressSanitizer) {  // its malloc leaves glibc's figures at 0
        EXPECT_GT(heap, 0);
    }
    EXPECT_GE(objects, 4);  // the scene, the layer, the box and the counter at least
    // Only the beginning is compared, since the longest time differs from run to run.
    EXPECT_EQ(summary.rfind("frame times: frames 45, longest ", 0), 0u) << summary;
    EXPECT_EQ(read(dir / "trace.txt").find("memory"), std::string::npos);

    std::istringstream table(read(dir / "times.txt"));
    std::vector<std::string> rows;
    // Lines starting with # are the heading and the closing summary; the rest are one row per
    // frame.
    for (std::string row; std::getline(table, row);)
        if (row[0] != '#') rows.push_back(row);
    ASSERT_EQ(rows.size(), 45u);
    // A row's time is taken at the end of its frame: frame 1 is at 1/60 = 0.017 s and frame 45 at
    // 45/60 = 0.750 s.
    EXPECT_EQ(rows.front().rfind("1 0.017 ", 0), 0u) << rows.front();
    EXPECT_EQ(rows.back().rfind("45 0.750 ", 0), 0u) << rows.back();

    // A file that cannot be written stops the run before it plays (rather than after it).
    options.frameTimesFile = (dir / "no-such-folder" / "times.txt").string();
    // The draw count stays at 45 after this second run, which shows that it stopped before drawing
    // a frame.
    EXPECT_EQ(host::HeadlessRunner::run(options, counting, errors, report), host::HeadlessRunner::kFailed);
    EXPECT_EQ(counting.draws, 45);
}

}  // namespace
