// The command line: every option read into its field, and each kind of mistake
// refused with a message (main prints the usage and exits with 2).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/HostOptions.h"

using host::HostOptions;

namespace {
// Puts the program name in front, since HostOptions::parse expects the words as main receives
// them. The result is empty when the words are refused, and the reason is then in error.
std::optional<HostOptions> parse(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), HostOptions::kProgramName);
    return HostOptions::parse(words, error);
}
}  // namespace

TEST(HostOptionsTest, ReadsEveryOption) {
    std::string error;
    // Flags without a value stand directly before options that have one, so a flag that swallowed
    // the next word would upset the fields checked below.
    auto options = parse({"--headless", "--window", "600x800",  "--seed",       "42",    "--script",
                          "run.txt",    "--out",    "o",        "--trace",      "t.txt", "--frame-times",
                          "f.txt",      "--assets", "a",        "--quit-after", "2.5",   "--ads",
                          "--pictures", "p",        "--verbose"},
                         error);
    // Has to be an ASSERT: the lines after it dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->windowWidth, 600);
    EXPECT_EQ(options->windowHeight, 800);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->scriptFile, "run.txt");
    EXPECT_EQ(options->outDirectory, "o");
    EXPECT_EQ(options->traceFile, "t.txt");
    EXPECT_EQ(options->frameTimesFile, "f.txt");
    EXPECT_EQ(options->assetDirectory, "a");
    // 2.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(options->quitAfter, 2.5);
    EXPECT_TRUE(options->ads);
    EXPECT_EQ(options->picturesDirectory, "p");
    EXPECT_TRUE(options->verbose);

    // Only the program name is passed, which is a valid command line and shows what each field
    // holds when nothing is asked for.
    auto defaults = parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    // A false value stands for "not given". It cannot be confused with a typed width of 0, because
    // --window refuses 0x1024.
    EXPECT_FALSE(defaults->windowWidth);
    EXPECT_FALSE(defaults->seed);
    EXPECT_EQ(defaults->outDirectory, "out");
    // Quiet, and no pretend ads, unless asked for; the old way of hiding them still reads.
    EXPECT_FALSE(defaults->verbose);
    EXPECT_FALSE(defaults->ads);
    // The later word wins: --no-ads takes back the --ads before it.
    auto hidden = parse({"--ads", "--no-ads"}, error);
    ASSERT_TRUE(hidden) << error;
    EXPECT_FALSE(hidden->ads);
}

TEST(HostOptionsTest, RefusesBadOptions) {
    // The message is compared in full, so a change of wording in the parser has to be made here
    // too.
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    // A missing value gives the bare message, while an unusable one is quoted after "got". Numbers
    // must be valid to their last character: 12abc is refused, not read as 12.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"headless"}, "unknown option headless"},
        {{"--window"}, "--window needs WIDTHxHEIGHT in pixels, e.g. 768x1024"},
        {{"--window", "768"}, "--window needs WIDTHxHEIGHT in pixels, e.g. 768x1024 (got \"768\")"},
        {{"--window", "0x1024"}, "--window needs WIDTHxHEIGHT in pixels, e.g. 768x1024 (got \"0x1024\")"},
        {{"--window", "-5x10"}, "--window needs WIDTHxHEIGHT in pixels, e.g. 768x1024 (got \"-5x10\")"},
        {{"--window", "99999x10"}, "--window needs WIDTHxHEIGHT in pixels, e.g. 768x1024 (got \"99999x10\")"},
        {{"--seed", "-1"}, "--seed needs a whole number, 0 or more (got \"-1\")"},
        {{"--seed", "12abc"}, "--seed needs a whole number, 0 or more (got \"12abc\")"},
        {{"--quit-after", "soon"}, "--quit-after needs seconds, 0 to 1e9 (got \"soon\")"},
        {{"--quit-after", "-3"}, "--quit-after needs seconds, 0 to 1e9 (got \"-3\")"},
        // Longer runs than frame counts can hold would stop at once.
        {{"--quit-after", "1e300"}, "--quit-after needs seconds, 0 to 1e9 (got \"1e300\")"},
        {{"--headless", "--script"}, "--script needs a file"},
        {{"--out", ""}, "--out needs a folder (got \"\")"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by the row before cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(parse(c.words, error)) << c.words[0];
        EXPECT_EQ(error, c.error);
    }
}

// Ties the README to the program's usage text character by character, so the two have to be
// changed together.
TEST(HostOptionsTest, UsageIsTheOneInTheReadme) {
    std::ifstream in(std::string(WEDDING_TEST_DATA) + "/../../README.md");
    ASSERT_TRUE(in);
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    // The first fenced block of the "Command line" section.
    std::size_t section = text.find("## Command line");
    ASSERT_NE(section, std::string::npos);
    // Searching from the heading on skips fenced blocks of earlier sections. The newline in the
    // pattern means that the opening fence must carry no language name.
    std::size_t open = text.find("```\n", section);
    ASSERT_NE(open, std::string::npos);
    // Steps over the three backticks and the newline, 4 characters, to the first character of the
    // text.
    std::size_t start = open + 4;
    std::size_t close = text.find("```", start);
    ASSERT_NE(close, std::string::npos);
    // The line break before the closing fence belongs to the compared text, so the usage has to
    // end with a newline.
    EXPECT_EQ(text.substr(start, close - start), HostOptions::usage(HostOptions::kProgramName));
}
