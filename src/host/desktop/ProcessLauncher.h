#pragma once
// Starts a desktop program with an argument vector — never through a shell, so
// a file name with spaces, quotes or ";" stays one argument — and tells later
// whether it ended and how.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

class ProcessLauncher {
public:
    // Starts argv[0] (looked up on PATH) with argv. The process id, or nothing when it cannot start.
    static std::optional<pid_t> spawn(const std::vector<std::string>& argv);
    // The exit status once the process has ended (reaping it), nothing while it runs.
    // A process killed by a signal counts as status 128 + signal.
    static std::optional<int> poll(pid_t pid);
    // Waits for the end and returns the exit status (as poll).
    static int wait(pid_t pid);
};

}  // namespace host
