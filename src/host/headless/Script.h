#pragma once
// The headless runner's script: one command per line, `#` starts a comment.
// Coordinates are window pixels with the origin at the top-left corner (as in a
// screenshot); times are seconds of virtual time. Parsing stops at the first
// unknown command or bad argument and names its line.

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Cancel,
        Tap,
        Hold,
        Drag,
        KeyBack,
        Background,
        Foreground,
        Shot,
        Dump,
        Reward,
        Memory
    };

    Kind kind = Kind::Wait;
    int line = 0;                // 1-based line in the script
    std::vector<float> numbers;  // in the order written: x y, x y seconds, x1 y1 x2 y2 seconds, seconds
    std::string name;            // shot and dump: the file name without extension; memory: its label
    bool done = false;           // reward
    int count = 0;               // reward
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "FILE:LINE: message"
    std::string describe(const std::string& fileName) const;
};

class Script {
public:
    // The commands of `text`, or the first error.
    static Script parse(const std::string& text);
    // Reads and parses a file; an unreadable file is an error on line 0.
    static Script load(const std::string& path);

    const std::vector<ScriptCommand>& getCommands() const { return commands_; }
    const std::optional<ScriptError>& getError() const { return error_; }
    bool ok() const { return !error_.has_value(); }

private:
    std::vector<ScriptCommand> commands_;
    std::optional<ScriptError> error_;
};

}  // namespace host
