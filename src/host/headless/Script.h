#pragma once
// The headless runner's script: one command per line, `#` starts a comment.
// Coordinates are window pixels with the origin at the top-left corner (as in a
// screenshot), or design units after a `layout` line (ScriptLayout); times are
// seconds of virtual time. `expect` lines say what the player must see or hear at
// that point (ExpectationChecker). Parsing stops at the first unknown command or
// bad argument and names its line.

#include <optional>
#include <string>
#include <vector>

#include "host/headless/ScriptLayout.h"

namespace host {

// One `expect` line: what the player must now see or hear.
struct Expectation {
    enum class Kind { Stage, Shown, Hidden, Picture, Sound, Java, Changed, Opacity, Position };

    Kind kind = Kind::Stage;
    std::string path;            // the node's name path (all but stage, sound and java)
    std::string word;            // stage: class; picture, sound: file; java: method; changed: the shot
    std::vector<float> numbers;  // changed: fraction; opacity: value, tolerance; position: x, y, tolerance
    std::string text;            // the line from "expect" on, for messages
    bool lastUseOfShot = false;  // changed: no later line compares with this shot
};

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
        Memory,
        Layout,
        Expect
    };

    Kind kind = Kind::Wait;
    int line = 0;                // 1-based line in the script
    std::string text;            // its words as written ("tap 384 464"), for messages
    std::vector<float> numbers;  // in the order written: x y, x y seconds, x1 y1 x2 y2 seconds, seconds
    std::string name;   // shot, dump: the file name without extension; memory: its label; tap: a node path
    bool done = false;  // reward
    int count = 0;      // reward
    bool keepPixels = false;  // shot: a later `expect changed` compares with it
    ScriptLayout layout;      // layout; for every command, the one its points are in
    Expectation expectation;  // expect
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
    // The file it was read from, as given ("script" when parsed from text), for messages.
    const std::string& getFileName() const { return fileName_; }

    const std::vector<ScriptCommand>& getCommands() const { return commands_; }
    const std::optional<ScriptError>& getError() const { return error_; }
    bool ok() const { return !error_.has_value(); }

private:
    // Marks the shots that later lines compare with, and each comparison that is a shot's last.
    void markComparedShots();

    std::vector<ScriptCommand> commands_;
    std::optional<ScriptError> error_;
    std::string fileName_ = "script";
};

}  // namespace host
