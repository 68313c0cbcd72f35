// The script format: every command with its arguments, comments and blank
// lines, and the first wrong line stopping the parse with its number.
#include <gtest/gtest.h>

#include "host/headless/Script.h"

using host::Script;
using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Feeds script text to Script::parse and checks the commands or the error that come back. A good
// text gives commands in script order, each with its line number, its arguments and the layout in
// force. A bad one gives a line and a message, and no commands. Later tests cover what depends on
// more than one line: which shots must keep their pixels, which comparison is the last to need
// them, and how far a layout reaches.
TEST(ScriptTest, ParsesEveryCommand) {
    Script script = Script::parse(
        "# a run through the street\n"
        "\n"
        "wait 1.5\n"
        "down 10 20\n"
        "move 11 21   # finger slides\n"
        "up 12 22\n"
        "cancel 13 23\n"
        "tap 384 512\n"
        "hold 100 200 0.6\n"
        "drag 1 2 3 4 0.5\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "shot street-1\n"
        "dump street_1\n"
        "reward true 3\n"
        "  reward false 0\n"
        "memory after-10\n");
    // The streamed message is evaluated only when the assertion fails, so getError() is
    // dereferenced only when there is an error.
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    const auto& commands = script.getCommands();
    const std::vector<Kind> kinds = {Kind::Wait,    Kind::Down,       Kind::Move,       Kind::Up,
                                     Kind::Cancel,  Kind::Tap,        Kind::Hold,       Kind::Drag,
                                     Kind::KeyBack, Kind::Background, Kind::Foreground, Kind::Shot,
                                     Kind::Dump,    Kind::Reward,     Kind::Reward,     Kind::Memory};
    // The loop indexes commands by the length of kinds, so the sizes must agree before it runs.
    ASSERT_EQ(commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << i;

    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].numbers, std::vector<float>{1.5f});
    // The comment after the arguments is cut off, leaving just the two numbers.
    EXPECT_EQ(commands[2].numbers, (std::vector<float>{11, 21}));
    EXPECT_EQ(commands[6].numbers, (std::vector<float>{100, 200, 0.6f}));
    EXPECT_EQ(commands[7].numbers, (std::vector<float>{1, 2, 3, 4, 0.5f}));
    EXPECT_EQ(commands[11].name, "street-1");
    EXPECT_EQ(commands[12].name, "street_1");
    EXPECT_TRUE(commands[13].done);
    EXPECT_EQ(commands[13].count, 3);
    EXPECT_FALSE(commands[14].done);
    EXPECT_EQ(commands[14].line, 17);
    EXPECT_EQ(commands[15].name, "after-10");
}

TEST(ScriptTest, FirstBadLineStopsWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    // The message quotes the word as it was written. Where a number fails depends on its size:
    // 1e999 overflows even a double and is a bad number, while 1e39 can be read but is above the
    // float maximum of about 3.4e38, so it is out of range. As a time, 1e39 is reported against
    // the limit of 1e9 seconds instead.
    const Case cases[] = {
        {"wait 1\njump 3 4\n", 2, "unknown command \"jump\""},
        {"Wait 1\n", 1, "unknown command \"Wait\""},
        {"wait\n", 1, "\"wait\" takes 1 argument(s), got 0"},
        {"tap 1 2 3\n", 1, "\"tap\" takes 2 argument(s), got 3"},
        {"background now\n", 1, "\"background\" takes 0 argument(s), got 1"},
        {"wait soon\n", 1, "bad number \"soon\""},
        {"tap 10 2x\n", 1, "bad number \"2x\""},
        {"wait nan\n", 1, "bad number \"nan\""},
        {"wait 1e999\n", 1, "bad number \"1e999\""},
        {"\n\nwait -1\n", 3, "negative time \"-1\""},
        {"hold 1 2 -0.5\n", 1, "negative time \"-0.5\""},
        {"drag 1 2 3 4 -1\n", 1, "negative time \"-1\""},
        {"key home\n", 1, "unknown key \"home\" (only \"back\")"},
        {"shot ../escape\n", 1, "bad name \"../escape\" (a plain file name is needed)"},
        {"dump ..\n", 1, "bad name \"..\" (a plain file name is needed)"},
        {"reward yes 3\n", 1, "bad reward state \"yes\" (true or false)"},
        {"reward true -1\n", 1, "bad reward count \"-1\" (a whole number, 0 to 2147483647)"},
        {"reward true 2.5\n", 1, "bad reward count \"2.5\" (a whole number, 0 to 2147483647)"},
        // Numbers must fit what they are kept in: an int count, float coordinates, frame counts.
        {"reward true 1e10\n", 1, "bad reward count \"1e10\" (a whole number, 0 to 2147483647)"},
        {"reward true 2147483648\n", 1, "bad reward count \"2147483648\" (a whole number, 0 to 2147483647)"},
        {"wait 1e39\n", 1, "time out of range \"1e39\" (at most 1e9 seconds)"},
        {"hold 1 2 2e9\n", 1, "time out of range \"2e9\" (at most 1e9 seconds)"},
        {"tap 1e39 0\n", 1, "number out of range \"1e39\""},
        {"drag 0 -4e38 1 1 1\n", 1, "number out of range \"-4e38\""},
        {"reward true\n", 1, "\"reward\" takes 2 argument(s), got 1"},
    };
    // The first row has a valid "wait 1" before the fault, and even that command must be gone from
    // the result.
    for (const Case& c : cases) {
        Script script = Script::parse(c.text);
        ASSERT_FALSE(script.ok()) << c.text;
        EXPECT_EQ(script.getError()->line, c.line) << c.text;
        EXPECT_EQ(script.getError()->message, c.message) << c.text;
        EXPECT_TRUE(script.getCommands().empty()) << c.text;  // nothing of a broken script runs
    }
}

// The accepted side of the limits tested above: 2147483647 passes where 2147483648 fails, exactly
// 1e9 seconds is allowed, and 3e38 fits a float where 4e38 does not. Coordinates, unlike times,
// may be negative.
TEST(ScriptTest, NumbersAtTheEdgeOfTheirRangeAreKept) {
    Script script = Script::parse("reward true 2147483647\nwait 1e9\ntap -3e38 3e38\n");
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    // A float cannot hold 2147483647 and would round it to 2147483648, so the count has to be kept
    // exact and apart from the float numbers.
    EXPECT_EQ(script.getCommands()[0].count, 2147483647);
    EXPECT_EQ(script.getCommands()[1].numbers, std::vector<float>{1e9f});
    EXPECT_EQ(script.getCommands()[2].numbers, (std::vector<float>{-3e38f, 3e38f}));
}

TEST(ScriptTest, ErrorNamesFileAndLineAndMissingFileIsAnError) {
    Script script = Script::parse("wait 1\nfly\n");
    // parse sees only text, so the caller passes the file name to describe(), which puts it before
    // the line and the message.
    EXPECT_EQ(script.getError()->describe("run.txt"), "run.txt:2: unknown command \"fly\"");

    Script missing = Script::load("/nonexistent/run.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.getError()->describe("/nonexistent/run.txt"),
              "/nonexistent/run.txt:0: cannot read the script");
}

TEST(ScriptTest, ExpectationsKeepTheirPathWordAndNumbers) {
    using host::Expectation;
    using EKind = Expectation::Kind;
    struct Case {
        const char* words;
        EKind kind;
        const char* path;
        const char* word;
        std::vector<float> numbers;
    };
    // Fields an expectation does not use stay empty. In "changed face 0.2 since before", face is
    // the path, 0.2 the number and before, the shot's name, the word; "since" survives only in
    // text.
    const Case cases[] = {
        {"stage MakeUpMediator", EKind::Stage, "", "MakeUpMediator", {}},
        {"shown girl/earring", EKind::Shown, "girl/earring", "", {}},
        {"hidden inithair/gan_fair_mask", EKind::Hidden, "inithair/gan_fair_mask", "", {}},
        {"picture girl/dress dress1.png", EKind::Picture, "girl/dress", "dress1.png", {}},
        {"sound jump.mp3", EKind::Sound, "", "jump.mp3", {}},
        {"java showCBRewardJNI", EKind::Java, "", "showCBRewardJNI", {}},
        {"changed face 0.2 since before", EKind::Changed, "face", "before", {0.2f}},
        {"opacity cap 128 4", EKind::Opacity, "cap", "", {128, 4}},
        {"position cap 384 -20.5 3", EKind::Position, "cap", "", {384, -20.5f, 3}},
    };
    for (const Case& c : cases) {
        Script script = Script::parse(std::string("shot before\nexpect ") + c.words + "  # why\n");
        ASSERT_TRUE(script.ok()) << c.words << ": " << script.getError()->message;
        const ScriptCommand& command = script.getCommands().back();
        ASSERT_EQ(command.kind, Kind::Expect) << c.words;
        EXPECT_EQ(command.line, 2);
        EXPECT_EQ(command.expectation.kind, c.kind) << c.words;
        EXPECT_EQ(command.expectation.path, c.path) << c.words;
        EXPECT_EQ(command.expectation.word, c.word) << c.words;
        EXPECT_EQ(command.expectation.numbers, c.numbers) << c.words;
        EXPECT_EQ(command.expectation.text, c.words) << "the words as written, without the comment";
    }
}

TEST(ScriptTest, BadExpectationsAndLayoutsStopTheParse) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Some rows show which check comes first. No shot a exists in the 1.5 row or the "after" row,
    // yet they report the fraction and the wording, so both are checked before the shot is looked
    // up.
    const Case cases[] = {
        {"expect\n", "\"expect\" needs what to expect"},
        {"expect seen girl\n", "unknown expectation \"seen\""},
        {"expect shown\n", "expect shown PATH is needed"},
        {"expect picture girl/dress\n", "expect picture PATH FILE is needed"},
        {"expect stage A B\n", "expect stage CLASS is needed"},
        {"expect opacity cap half 2\n", "bad number \"half\""},
        {"expect opacity cap 300 2\n", "opacity out of range (0 to 255)"},
        {"expect opacity cap 100 -2\n", "negative tolerance"},
        {"expect position cap 1 2 -1\n", "negative tolerance"},
        {"expect changed face 1.5 since a\n", "fraction out of range (0 to 1)"},
        {"expect changed face 0.1 after a\n", "expect changed PATH FRACTION since SHOT is needed"},
        // The shot must come before: a comparison with a shot not yet taken is a fault of the script.
        {"expect changed face 0.1 since later\nshot later\n", "no shot \"later\" before this line"},
        {"layout\n", "\"layout\" takes \"window\" or a place and a scale"},
        {"layout bottom\n", "\"layout\" takes \"window\" or a place and a scale"},
        {"layout middle small\n",
         "unknown place \"middle\" (center, bottom, bottom_left, bottom_right, right_center, left_center, "
         "top_left, top_right)"},
        {"layout bottom huge\n", "unknown scale \"huge\" (small, big, width, height, stretch)"},
    };
    for (const Case& c : cases) {
        Script script = Script::parse(c.text);
        ASSERT_FALSE(script.ok()) << c.text;
        EXPECT_EQ(script.getError()->line, 1) << c.text;
        EXPECT_EQ(script.getError()->message, c.message) << c.text;
    }
}

// A comparison refers to the nearest earlier shot of that name. The second "shot a" therefore
// starts a new life for the name, and command 3 is the last use of the first one although command
// 5 names a again.
TEST(ScriptTest, ShotsComparedLaterKeepTheirPixelsUntilTheLastComparison) {
    Script script = Script::parse(
        "shot a\n"                             // 0: compared twice below
        "shot b\n"                             // 1: never compared
        "expect changed face 0.1 since a\n"    // 2
        "expect changed face 0.1 since a\n"    // 3: a's last
        "shot a\n"                             // 4: a new a, compared once
        "expect changed face 0.1 since a\n");  // 5
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    const auto& commands = script.getCommands();
    EXPECT_TRUE(commands[0].keepPixels);
    EXPECT_FALSE(commands[1].keepPixels);
    // Command 3 still compares with the same shot, so its pixels may not be given up here.
    EXPECT_FALSE(commands[2].expectation.lastUseOfShot);
    EXPECT_TRUE(commands[3].expectation.lastUseOfShot);
    EXPECT_TRUE(commands[4].keepPixels);
    EXPECT_TRUE(commands[5].expectation.lastUseOfShot);
}

// A layout holds for the commands after it until the next layout line, and the window is in force
// before the first. Layout lines are commands too, so the three taps are at 0, 2 and 5, and the
// position expectation at 3 carries the layout as a tap does.
TEST(ScriptTest, EachCommandCarriesTheLayoutItsPointsAreIn) {
    Script script = Script::parse(
        "tap 1 2\nlayout bottom small\ntap 3 4\nexpect position cap 1 2 3\n"
        "layout window\ntap 5 6\n");
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    const auto& commands = script.getCommands();
    EXPECT_TRUE(commands[0].layout.isWindow());
    EXPECT_FALSE(commands[2].layout.isWindow());
    EXPECT_FALSE(commands[3].layout.isWindow());
    EXPECT_TRUE(commands[5].layout.isWindow());
}
