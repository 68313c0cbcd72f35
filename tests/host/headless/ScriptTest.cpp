// The script format: every command with its arguments, comments and blank
// lines, and the first wrong line stopping the parse with its number.
#include <gtest/gtest.h>

#include "host/headless/Script.h"

using host::Script;
using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// The text has 18 lines but gives 16 commands, as the opening comment and the blank line produce
// none. Between them the lines also cover a trailing comment and an indented command.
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
    // The message after << is evaluated only when the assertion fails, so getError() is not
    // dereferenced for a script that parsed well.
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    const auto& commands = script.getCommands();
    const std::vector<Kind> kinds = {Kind::Wait,    Kind::Down,       Kind::Move,       Kind::Up,
                                     Kind::Cancel,  Kind::Tap,        Kind::Hold,       Kind::Drag,
                                     Kind::KeyBack, Kind::Background, Kind::Foreground, Kind::Shot,
                                     Kind::Dump,    Kind::Reward,     Kind::Reward,     Kind::Memory};
    // The sizes must agree before the loop and the checks below index into commands.
    ASSERT_EQ(commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << i;

    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].numbers, std::vector<float>{1.5f});
    // The trailing comment is cut off before the arguments are counted, which leaves just the two
    // coordinates.
    EXPECT_EQ(commands[2].numbers, (std::vector<float>{11, 21}));
    // Coordinates and the time share one list in the order written, with the seconds last.
    EXPECT_EQ(commands[6].numbers, (std::vector<float>{100, 200, 0.6f}));
    EXPECT_EQ(commands[7].numbers, (std::vector<float>{1, 2, 3, 4, 0.5f}));
    EXPECT_EQ(commands[11].name, "street-1");
    EXPECT_EQ(commands[12].name, "street_1");
    // A reward keeps its arguments outside the numbers list: the state goes into done and the
    // count into count.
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
    // The rows pin which check speaks first. An overflowing 1e999 is a bad number, while 1e39
    // reads as a number but exceeds a float, whose largest value is about 3.4e38. As a coordinate
    // it is then "number out of range", but as a time it meets the limit of 1e9 seconds and gets
    // that message instead.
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
    for (const Case& c : cases) {
        Script script = Script::parse(c.text);
        // This has to stop the test on failure, because the next lines dereference the error.
        ASSERT_FALSE(script.ok()) << c.text;
        EXPECT_EQ(script.getError()->line, c.line) << c.text;
        EXPECT_EQ(script.getError()->message, c.message) << c.text;
        EXPECT_TRUE(script.getCommands().empty()) << c.text;  // nothing of a broken script runs
    }
}

TEST(ScriptTest, NumbersAtTheEdgeOfTheirRangeAreKept) {
    // The limits are inclusive: 2147483647 is the largest 32-bit int and 1e9 the longest time.
    // Coordinates of 3e38 in either direction still fit a float, and the negative one is allowed
    // because only times must not be below zero.
    Script script = Script::parse("reward true 2147483647\nwait 1e9\ntap -3e38 3e38\n");
    ASSERT_TRUE(script.ok()) << script.getError()->message;
    EXPECT_EQ(script.getCommands()[0].count, 2147483647);
    EXPECT_EQ(script.getCommands()[1].numbers, std::vector<float>{1e9f});
    EXPECT_EQ(script.getCommands()[2].numbers, (std::vector<float>{-3e38f, 3e38f}));
}

TEST(ScriptTest, ErrorNamesFileAndLineAndMissingFileIsAnError) {
    Script script = Script::parse("wait 1\nfly\n");
    // The error itself holds only the line and the message. The caller supplies the file name when
    // the text is put together.
    EXPECT_EQ(script.getError()->describe("run.txt"), "run.txt:2: unknown command \"fly\"");

    // A file that cannot be read comes back as a script with an error, just like a bad line. Its
    // line is 0, since real lines are numbered from 1.
    Script missing = Script::load("/nonexistent/run.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.getError()->describe("/nonexistent/run.txt"),
              "/nonexistent/run.txt:0: cannot read the script");
}
