/*
 * Turns script text into a list of commands, or into one error with its line number. Script::parse
 * cuts the text into lines and words and gives each non-empty line to a LineParser, which looks
 * the verb up in syntaxTable, checks the argument count and then the arguments themselves. Helpers
 * report failure by filling a problem string, which parse joins to the line number. Script::load
 * only reads the file and hands its text to parse.
 */
#include "host/headless/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "host/HostOptions.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// What each command takes after its name.
enum class Args { None, Point, PointSeconds, Line, Seconds, Name, Label, KeyName, Reward };

// A verb's row: the kind its command gets, and the argument shape that decides both how many words
// must follow and how they are checked.
struct Syntax {
    Kind kind;
    Args args;
};

// Built on the first call and never deleted, so references into it stay valid until the process
// ends, whatever the order in which statics are destroyed.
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

// Counts the words after the verb. Line needs five: x1 y1 x2 y2 seconds.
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

// The whole word must be one finite number. "12px" fails because strtod stops at the p, "1e999"
// because it overflows, and "inf" and "nan" because strtod accepts them but isfinite does not.
// errno is cleared first since a successful strtod leaves an old value in place.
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
    LineParser(int line, std::vector<std::string> words) : line_(line), words_(std::move(words)) {}

    // The command, or the reason it is wrong.
    std::optional<ScriptCommand> parse(std::string& problem) {
        // Needs at least one word; Script::parse skips lines that have none.
        const std::string& verb = words_[0];
        auto found = syntaxTable().find(verb);
        if (found == syntaxTable().end()) return fail(problem, "unknown command \"" + verb + "\"");
        const Syntax& syntax = found->second;
        std::size_t given = words_.size() - 1;
        // The count must match exactly. The fill functions below rely on this when they index
        // words_[1] and words_[2] unchecked.
        if (given != expectedCount(syntax.args))
            return fail(problem, "\"" + verb + "\" takes " + std::to_string(expectedCount(syntax.args)) +
                                     " argument(s), got " + std::to_string(given));
        ScriptCommand command;
        command.kind = syntax.kind;
        command.line = line_;
        if (!fillArguments(syntax.args, command, problem)) return std::nullopt;
        return command;
    }

private:
    static std::optional<ScriptCommand> fail(std::string& problem, const std::string& why) {
        problem = why;
        return std::nullopt;
    }
    static bool refuse(std::string& problem, const std::string& why) {
        problem = why;
        return false;
    }

    // On failure the problem is set and the command may be half filled; parse then discards it.
    // The key case stores nothing, because Kind::KeyBack already says which key it is.
    bool fillArguments(Args args, ScriptCommand& command, std::string& problem) {
        switch (args) {
            case Args::None:
                return true;
            case Args::Name:
                command.name = words_[1];
                if (isPlainFileName(command.name)) return true;
                problem = "bad name \"" + command.name + "\" (a plain file name is needed)";
                return false;
            case Args::Label:
                command.name = words_[1];
                return true;
            case Args::KeyName:
                if (words_[1] == "back") return true;
                problem = "unknown key \"" + words_[1] + "\" (only \"back\")";
                return false;
            case Args::Reward:
                return fillReward(command, problem);
            default:
                return fillNumbers(args, command, problem);
        }
    }

    // Numbers are kept as floats; times must also stay countable in frames (HostOptions::kLongestSeconds).
    bool fillNumbers(Args args, ScriptCommand& command, std::string& problem) {
        // In these shapes the last word is a time, with tighter limits than a coordinate. In "hold
        // 10 20 1.5" only 1.5 is checked as seconds; a negative coordinate passes.
        const bool lastIsSeconds = args == Args::Seconds || args == Args::PointSeconds || args == Args::Line;
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const std::string& word = words_[i];
            auto value = parseNumber(word);
            if (!value) return refuse(problem, "bad number \"" + word + "\"");
            const bool seconds = lastIsSeconds && i + 1 == words_.size();
            if (seconds && *value < 0) return refuse(problem, "negative time \"" + word + "\"");
            if (seconds && *value > HostOptions::kLongestSeconds)
                return refuse(problem, "time out of range \"" + word + "\" (at most 1e9 seconds)");
            // Tested before the cast, since converting a double beyond float's range is undefined.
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
        // "3.0" and "1e3" count as whole numbers, "2.5" does not. The upper limit is checked
        // before the cast to int, which could not hold more.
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
};

std::vector<std::string> splitWords(const std::string& line) {
    // A '#' cuts the line even in the middle of a word: "shot a#b" reads as "shot a". Without one,
    // find returns npos and the whole line is kept. The >> below also skips a '\r' left by Windows
    // line ends.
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
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so errors name the line as an editor
        // shows it.
        ++number;
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        std::string problem;
        auto command = LineParser(number, std::move(words)).parse(problem);
        if (!command) {
            // Commands already parsed are dropped, so a script with an error has none to play.
            script.commands_.clear();
            script.error_ = ScriptError{number, problem};
            return script;
        }
        script.commands_.push_back(std::move(*command));
    }
    return script;
}

Script Script::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Script script;
        script.error_ = ScriptError{0, "cannot read the script"};
        return script;
    }
    std::ostringstream text;
    // An empty file adds no text here and parses to a valid script without commands.
    text << in.rdbuf();
    return parse(text.str());
}

}  // namespace host
