// A player's first minute as a headless script: the logo, the title screen,
// the tap on the third balloon and the curtain to the street, with a shot at
// each step and a trace whose bridge and audio calls follow the stages' set-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/AppDelegate.h"
#include "host/HostOptions.h"
#include "host/headless/HeadlessRunner.h"
#include "platform/scene/Node.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// The trace's lines without their time stamps, leaving out log lines.
std::vector<std::string> callsIn(const fs::path& trace) {
    std::vector<std::string> calls;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string event = line.substr(line.find(' ') + 1);
        if (event.rfind("log ", 0) != 0) calls.push_back(event);
    }
    return calls;
}

// Where the player sees the third balloon, in the script's top-left window pixels.
platform::Vec2 thirdBalloon() {
    testsupport::GameHarness game;
    if (!game.boot()) return {};
    game.advance(3.6);
    platform::Node* balloon = game.find("HomeMediator/qiqiu3_start");
    return balloon ? game.screenCentre(*balloon) : platform::Vec2();
}

TEST(HeadlessScriptTest, TitleToStreetShotsAndTrace) {
    const platform::Vec2 balloon = thirdBalloon();
    ASSERT_GT(balloon.x, 0);
    const fs::path out = fs::temp_directory_path() / ("h8_script_" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path script = out / "run.txt";
    std::ofstream(script) << "wait 0.5\nshot logo\n"
                             "wait 1.5\nshot title_start\n"
                             "wait 2.0\nshot title\n"
                          << "tap " << balloon.x << " " << balloon.y
                          << "\nwait 0.3\nshot curtain\n"
                             "wait 1.0\nshot street\n";
    host::HostOptions options;
    options.headless = true;
    options.seed = 3;
    options.scriptFile = script.string();
    options.outDirectory = (out / "shots").string();
    options.traceFile = (out / "trace.txt").string();
    options.assetDirectory = testsupport::assetDir();
    game::AppDelegate app;
    std::ostringstream errors;
    ASSERT_EQ(host::HeadlessRunner::run(options, app, errors), host::HeadlessRunner::kOk) << errors.str();

    for (const char* shot : {"logo", "title_start", "title", "curtain", "street"}) {
        EXPECT_TRUE(fs::exists(out / "shots" / (std::string(shot) + ".png"))) << shot;
    }
    EXPECT_EQ(callsIn(out / "trace.txt"), (std::vector<std::string>{
                                              "java hideAdmobJNI",         // the logo
                                              "audio music bg1.mp3 loop",  // the title screen
                                              "java hideAdmobJNI",
                                              "audio effect start.wav -> 1",  // the balloon
                                              "java hideAdmobJNI",            // the curtain
                                              "audio music bg.mp3 loop",      // the street
                                              "java hideAdmobJNI",
                                              "java showChartBoostJNI",
                                          }));
    fs::remove_all(out);
}

}  // namespace
