// Headless scripts from outside: any text through the parser. A script either
// parses into commands whose arguments are what the runner expects, or names the
// first bad line and holds no commands.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/HostOptions.h"
#include "host/headless/Script.h"

namespace {

// A tap on a node (`tap PATH`) has its path and no numbers.
std::size_t numbersOf(const host::ScriptCommand& command) {
    using Kind = host::ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            return 1;
        case Kind::Tap:
            return command.name.empty() ? 2 : 0;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
            return 2;
        case Kind::Hold:
            return 3;
        case Kind::Drag:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    host::Script script = host::Script::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.ok()) {
        if (!script.getCommands().empty() || script.getError()->line < 1) std::abort();
        return 0;
    }
    for (const host::ScriptCommand& command : script.getCommands()) {
        if (command.numbers.size() != numbersOf(command) || command.count < 0) std::abort();
        for (float number : command.numbers) {
            if (!std::isfinite(number)) std::abort();
        }
        for (float number : command.expectation.numbers) {
            if (!std::isfinite(number)) std::abort();
        }
        using Kind = host::ScriptCommand::Kind;
        bool timed = command.kind == Kind::Wait || command.kind == Kind::Hold || command.kind == Kind::Drag;
        if (timed &&
            !(command.numbers.back() >= 0 && command.numbers.back() <= host::HostOptions::kLongestSeconds))
            std::abort();
    }
    return 0;
}
