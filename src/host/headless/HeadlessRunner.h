#pragma once
// `confetti-lane --headless`: boots the game on a HeadlessHost and plays a script
// against it, writing shots and dumps to the output folder and checking its
// `expect` lines as they come. Exit status 0 when the script ran and met every
// expectation, 2 for a script that cannot be read or parsed (nothing runs then),
// 1 when the host or an output cannot be made or an expectation was not met (the
// script goes on after a failed one, so that every failed step is named, one line
// each: "FILE:LINE: expect ...: found ..."). Measures (a script's `memory`
// lines, the frame-time summary) go to the report stream, standard output for
// the game.

#include <iostream>
#include <optional>
#include <string>

#include "host/HostOptions.h"
#include "host/headless/Script.h"

namespace platform {
class Application;
}

namespace host {

class HeadlessHost;

class HeadlessRunner {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadScript = 2;

    // Runs the whole headless session; problems are written to `errors`, measures to `report`.
    static int run(const HostOptions& options, platform::Application& app, std::ostream& errors,
                   std::ostream& report = std::cout);
    // Plays the commands on a started host; with `stopAt`, virtual time stops there (and so does the
    // script: a wait, hold or drag that reaches it is cut short). False when an output could not be
    // written or an expectation was not met (each failure a line on `errors`).
    static bool play(const Script& script, HeadlessHost& host, const std::string& outDirectory,
                     std::optional<double> stopAt, std::ostream& report = std::cout,
                     std::ostream& errors = std::cerr);
    // The script's `memory LABEL` line: "memory LABEL resident_kb=N peak_kb=N heap_kb=N textures=N
    // texture_kb=N objects=N" (the process's resident set now and at its peak, malloc's bytes in
    // use, the texture cache's pictures and decoded kB, the reference-counted objects alive).
    static std::string memoryLine(const std::string& label);
};

}  // namespace host
