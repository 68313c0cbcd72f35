/*
 * Starts child processes with posix_spawnp and turns what waitpid reports into one plain number. A
 * pid from spawn goes to poll until that gives a value, or to wait; either one reaps the child, so
 * the pid is spent afterwards.
 */
#include "host/desktop/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace host {

namespace {

// An exit with 3 gives 3; an end by SIGKILL (9) gives 137.
int statusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

}  // namespace

std::optional<pid_t> ProcessLauncher::spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    // Borrows the strings of argv, which outlive the call; the closing null marks the end of the
    // array.
    std::vector<char*> pointers;
    for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return std::nullopt;
    return pid;
}

std::optional<int> ProcessLauncher::poll(pid_t pid) {
    int raw = 0;
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == 0) return std::nullopt;
    if (done < 0) return -1;  // not our child any more: nothing left to wait for
    return statusOf(raw);
}

int ProcessLauncher::wait(pid_t pid) {
    int raw = 0;
    // EINTR only means a signal arrived during the wait, not that the child ended.
    while (waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) return -1;
    return statusOf(raw);
}

}  // namespace host
