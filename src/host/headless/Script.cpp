/*
 * Turns script text into a list of commands, or into one error with its line number. Each line
 * loses its # comment, is split into words and goes to a LineParser, which checks it against a
 * table of commands or one of expectations. Two things carry over between lines: the shot names so
 * far, which "expect changed" needs, and the layout in force, which is copied into each command.
 * After the last line, a backward pass marks which shots must keep their pixels and where each is
 * last compared.
 */
#include "host/headless/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "host/HostOptions.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// What each command takes after its name.
enum class Args { None, Point, PointSeconds, Line, Seconds, Name, Label, KeyName, Reward };

struct Syntax {
    Kind kind;
    Args args;
};

// "expect", "layout" and a tap with one argument are not here, because parse takes them before it
// looks in this table. The map is built on the first call and never destroyed, so the reference
// holds until the process ends.
const std::map<std::string, Syntax>& syntaxTable() {
    static const auto* table = new std::map<std::string, Syntax>{
        {"wait", {Kind::Wait, Args::Seconds}},
        {"down", {Kind::Down, Args::Point}},
        {"move", {Kind::Move, Args::Point}},
        {"up", {Kind::Up, Args::Point}},
        {"cancel", {Kind::Cancel, Args::Point}},
        {"tap", {Kind::Tap, Args::Point}},
        {"hold", {Kind::Hold, Args::PointSeconds}},
        {"drag", {Kind::Drag, Args::Line}},
        {"key", {Kind::KeyBack, Args::KeyName}},
        {"background", {Kind::Background, Args::None}},
        {"foreground", {Kind::Foreground, Args::None}},
        {"shot", {Kind::Shot, Args::Name}},
        {"dump", {Kind::Dump, Args::Name}},
        {"reward", {Kind::Reward, Args::Reward}},
        {"memory", {Kind::Memory, Args::Label}},
    };
    return *table;
}

// Counts the words after the command's own: a Line is two points and seconds, a Reward a state and
// a count. The return after the switch only serves a value outside the enum.
std::size_t expectedCount(Args args) {
    switch (args) {
        case Args::None:
            return 0;
        case Args::Seconds:
        case Args::Name:
        case Args::Label:
        case Args::KeyName:
            return 1;
        case Args::Point:
        case Args::Reward:
            return 2;
        case Args::PointSeconds:
            return 3;
        case Args::Line:
            return 5;
    }
    return 0;
}

using ExpectKind = Expectation::Kind;

// What each expectation takes after its word: a node path, a word, numbers.
struct ExpectSyntax {
    // The arguments stand in the order of these fields. path and word are added up as 0 or 1 when
    // the line's length is checked, and usage is what the error shows when that length is wrong.
    ExpectKind kind;
    bool path;
    bool word;
    std::size_t numbers;
    const char* usage;
};

// "changed" has word set to false because its shot name comes after the number, behind "since";
// parseExpectation reads those two words separately.
const std::map<std::string, ExpectSyntax>& expectTable() {
    static const auto* table = new std::map<std::string, ExpectSyntax>{
        {"stage", {ExpectKind::Stage, false, true, 0, "stage CLASS"}},
        {"shown", {ExpectKind::Shown, true, false, 0, "shown PATH"}},
        {"hidden", {ExpectKind::Hidden, true, false, 0, "hidden PATH"}},
        {"picture", {ExpectKind::Picture, true, true, 0, "picture PATH FILE"}},
        {"sound", {ExpectKind::Sound, false, true, 0, "sound FILE"}},
        {"java", {ExpectKind::Java, false, true, 0, "java METHOD"}},
        {"changed", {ExpectKind::Changed, true, false, 1, "changed PATH FRACTION since SHOT"}},
        {"opacity", {ExpectKind::Opacity, true, false, 2, "opacity PATH VALUE TOLERANCE"}},
        {"position", {ExpectKind::Position, true, false, 3, "position PATH X Y TOLERANCE"}},
    };
    return *table;
}

// The whole word must be a number, so "3s" is refused at the "s". strtod also accepts "inf" and
// "nan", which the isfinite test turns away, and a value too large for a double, such as 1e999, is
// caught by ERANGE.
std::optional<double> parseNumber(const std::string& word) {
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Shots and dumps land in the output folder: a plain file name, nothing that climbs out of it.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

class LineParser {
public:
    // `shots`: the shot names of the lines before this one.
    LineParser(int line, std::vector<std::string> words, const std::set<std::string>& shots)
        : line_(line), words_(std::move(words)), shots_(shots) {}

    // The command, or the reason it is wrong.
    std::optional<ScriptCommand> parse(std::string& problem) {
        // There must be at least one word; Script::parse skips lines that have none.
        const std::string& verb = words_[0];
        if (verb == "expect") return parseExpectation(problem);
        if (verb == "layout") return parseLayout(problem);
        // The word count alone decides: "tap 5" looks for a node named 5, while "tap 5 8" goes on
        // to the table as a point.
        if (verb == "tap" && words_.size() == 2) return parseNodeTap();
        auto found = syntaxTable().find(verb);
        if (found == syntaxTable().end()) return fail(problem, "unknown command \"" + verb + "\"");
        const Syntax& syntax = found->second;
        std::size_t given = words_.size() - 1;
        if (given != expectedCount(syntax.args))
            return fail(problem, "\"" + verb + "\" takes " + std::to_string(expectedCount(syntax.args)) +
                                     " argument(s), got " + std::to_string(given));
        ScriptCommand command = commandOf(syntax.kind);
        if (!fillArguments(syntax.args, command, problem)) return std::nullopt;
        return command;
    }

private:
    std::optional<ScriptCommand> parseLayout(std::string& problem) {
        auto layout = ScriptLayout::parse({words_.begin() + 1, words_.end()}, problem);
        if (!layout) return std::nullopt;
        ScriptCommand command = commandOf(ScriptCommand::Kind::Layout);
        command.layout = *layout;
        return command;
    }

    // "tap PATH": the node's visible middle, found when the line runs.
    std::optional<ScriptCommand> parseNodeTap() {
        // A filled name with empty numbers is how the player tells this tap from one at a point.
        ScriptCommand command = commandOf(ScriptCommand::Kind::Tap);
        command.name = words_[1];
        return command;
    }

    // expect WHAT [PATH] [WORD] [NUMBERS] ("changed" also has "since SHOT" at its end).
    std::optional<ScriptCommand> parseExpectation(std::string& problem) {
        if (words_.size() < 2) return fail(problem, "\"expect\" needs what to expect");
        auto found = expectTable().find(words_[1]);
        if (found == expectTable().end()) return fail(problem, "unknown expectation \"" + words_[1] + "\"");
        const ExpectSyntax& syntax = found->second;
        const bool changed = syntax.kind == ExpectKind::Changed;
        // The 2 stands for "expect" and the kind. "expect position girl 10 20 2" needs 2 + 1 + 0 +
        // 3 = 6 words, and "expect changed girl 0.1 since before" needs 2 + 1 + 0 + 1 + 2 = 6.
        // Once this has passed, the indexes below stay within words_.
        const std::size_t wanted = 2 + syntax.path + syntax.word + syntax.numbers + (changed ? 2 : 0);
        if (words_.size() != wanted)
            return fail(problem, std::string("expect ") + syntax.usage + " is needed");
        ScriptCommand command = commandOf(ScriptCommand::Kind::Expect);
        Expectation& expectation = command.expectation;
        expectation.kind = syntax.kind;
        // Starts at the kind, leaving out "expect", which the player puts back in front when it
        // reports a failure.
        for (std::size_t i = 1; i < words_.size(); ++i) expectation.text += (i > 1 ? " " : "") + words_[i];
        std::size_t at = 2;
        if (syntax.path) expectation.path = words_[at++];
        if (syntax.word) expectation.word = words_[at++];
        for (std::size_t n = 0; n < syntax.numbers; ++n) {
            auto value = parseNumber(words_[at]);
            // A finite double can still be too large for a float, and casting such a value is
            // undefined, so the limit is tested before the cast.
            if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
                return fail(problem, "bad number \"" + words_[at] + "\"");
            expectation.numbers.push_back(static_cast<float>(*value));
            ++at;
        }
        // Has to follow the loop, because the range checks index the numbers it has just stored.
        if (!checkExpectation(expectation, problem)) return std::nullopt;
        if (changed) {
            if (words_[at] != "since")
                return fail(problem, "expect changed PATH FRACTION since SHOT is needed");
            expectation.word = words_[at + 1];
            // Only shots on earlier lines are in the set, so a comparison with a later or misspelt
            // one is refused before anything runs.
            if (!shots_.count(expectation.word))
                return fail(problem, "no shot \"" + expectation.word + "\" before this line");
        }
        return command;
    }

    // The tolerance is the last number: n[1] after an opacity, n[2] after a position's x and y.
    // The coordinates themselves may be negative.
    static bool checkExpectation(const Expectation& expectation, std::string& problem) {
        const std::vector<float>& n = expectation.numbers;
        switch (expectation.kind) {
            case ExpectKind::Changed:
                if (n[0] < 0 || n[0] > 1) return refuse(problem, "fraction out of range (0 to 1)");
                return true;
            case ExpectKind::Opacity:
                if (n[0] < 0 || n[0] > 255) return refuse(problem, "opacity out of range (0 to 255)");
                if (n[1] < 0) return refuse(problem, "negative tolerance");
                return true;
            case ExpectKind::Position:
                if (n[2] < 0) return refuse(problem, "negative tolerance");
                return true;
            default:
                return true;
        }
    }

    ScriptCommand commandOf(ScriptCommand::Kind kind) const {
        ScriptCommand command;
        command.kind = kind;
        command.line = line_;
        // Joined with single spaces, so reports show the line without its comment or extra blanks.
        for (const std::string& word : words_) command.text += (command.text.empty() ? "" : " ") + word;
        return command;
    }

    // fail and refuse both store the reason and differ only in what they return, to suit callers
    // that give a command or a bool.
    static std::optional<ScriptCommand> fail(std::string& problem, const std::string& why) {
        problem = why;
        return std::nullopt;
    }
    static bool refuse(std::string& problem, const std::string& why) {
        problem = why;
        return false;
    }

    bool fillArguments(Args args, ScriptCommand& command, std::string& problem) {
        switch (args) {
            case Args::None:
                return true;
            case Args::Name:
                command.name = words_[1];
                if (isPlainFileName(command.name)) return true;
                problem = "bad name \"" + command.name + "\" (a plain file name is needed)";
                return false;
            // Unlike a shot's name, a label is only printed, so it need not be a plain file name.
            case Args::Label:
                command.name = words_[1];
                return true;
            case Args::KeyName:
                if (words_[1] == "back") return true;
                problem = "unknown key \"" + words_[1] + "\" (only \"back\")";
                return false;
            case Args::Reward:
                return fillReward(command, problem);
            // The rest, Point, PointSeconds, Line and Seconds, consist of numbers alone.
            default:
                return fillNumbers(args, command, problem);
        }
    }

    // Numbers are kept as floats; times must also stay countable in frames (HostOptions::kLongestSeconds).
    bool fillNumbers(Args args, ScriptCommand& command, std::string& problem) {
        const bool lastIsSeconds = args == Args::Seconds || args == Args::PointSeconds || args == Args::Line;
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const std::string& word = words_[i];
            auto value = parseNumber(word);
            if (!value) return refuse(problem, "bad number \"" + word + "\"");
            // Only the last word is a time. In "drag 10 -20 30 40 0.5" there are 6 words, so the
            // negative check applies to 0.5 at i = 5 and lets the -20 through as a coordinate.
            const bool seconds = lastIsSeconds && i + 1 == words_.size();
            if (seconds && *value < 0) return refuse(problem, "negative time \"" + word + "\"");
            if (seconds && *value > HostOptions::kLongestSeconds)
                return refuse(problem, "time out of range \"" + word + "\" (at most 1e9 seconds)");
            if (std::fabs(*value) > std::numeric_limits<float>::max())
                return refuse(problem, "number out of range \"" + word + "\"");
            command.numbers.push_back(static_cast<float>(*value));
        }
        return true;
    }

    bool fillReward(ScriptCommand& command, std::string& problem) {
        const std::string& done = words_[1];
        if (done != "true" && done != "false") {
            problem = "bad reward state \"" + done + "\" (true or false)";
            return false;
        }
        command.done = done == "true";
        auto count = parseNumber(words_[2]);
        // The floor test refuses 2.5 but accepts 1e3 as 1000, and the upper limit keeps the cast
        // to int below in range.
        if (!count || *count < 0 || *count != std::floor(*count) ||
            *count > std::numeric_limits<int>::max()) {
            problem = "bad reward count \"" + words_[2] + "\" (a whole number, 0 to 2147483647)";
            return false;
        }
        command.count = static_cast<int>(*count);
        return true;
    }

    int line_;
    std::vector<std::string> words_;
    // Refers to the set in Script::parse, which grows between lines; a parser lives for one line
    // only.
    const std::set<std::string>& shots_;
};

std::vector<std::string> splitWords(const std::string& line) {
    // Without a # the find gives npos and the whole line is kept. A # cuts the line even inside a
    // word, so no name can contain one. The >> below also drops a carriage return at the line's
    // end.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string ScriptError::describe(const std::string& fileName) const {
    return fileName + ":" + std::to_string(line) + ": " + message;
}

Script Script::parse(const std::string& text) {
    Script script;
    std::istringstream in(text);
    int number = 0;
    std::set<std::string> shots;
    ScriptLayout layout;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so that errors name the line as an editor shows
        // it.
        ++number;
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        std::string problem;
        auto command = LineParser(number, std::move(words), shots).parse(problem);
        if (!command) {
            // The first bad line ends the parse, and the commands already read are dropped so that
            // no half of a script can be played.
            script.commands_.clear();
            script.error_ = ScriptError{number, problem};
            return script;
        }
        if (command->kind == Kind::Shot) shots.insert(command->name);
        // A layout holds from its own line until the next one; commands before the first get the
        // default ScriptLayout.
        if (command->kind == Kind::Layout) layout = command->layout;
        command->layout = layout;
        script.commands_.push_back(std::move(*command));
    }
    script.markComparedShots();
    return script;
}

void Script::markComparedShots() {
    // From the end: the first comparison met is a shot's last, and the shot it compares with is
    // the latest of that name before it.
    std::set<std::string> compared;
    // Take shot a, two comparisons with a, then shot a again. Backwards, the second shot finds
    // nothing to erase and is not kept; the later comparison inserts "a" and is the last use; the
    // earlier one finds it there and is not; the first shot erases it and keeps its pixels.
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) {
        if (command->kind == Kind::Expect && command->expectation.kind == ExpectKind::Changed)
            command->expectation.lastUseOfShot = compared.insert(command->expectation.word).second;
        if (command->kind == Kind::Shot) command->keepPixels = compared.erase(command->name) > 0;
    }
}

Script Script::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Script script;
        script.error_ = ScriptError{0, "cannot read the script"};
        script.fileName_ = path;
        return script;
    }
    std::ostringstream text;
    // An empty file leaves text empty, which parses to a script with no commands.
    text << in.rdbuf();
    Script script = parse(text.str());
    // parse knows no file name, so it is filled in here, after a failed parse as well.
    script.fileName_ = path;
    return script;
}

}  // namespace host
