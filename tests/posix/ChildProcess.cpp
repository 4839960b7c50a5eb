/*
 * Runs another copy of this program, spawned from /proc/self/exe with the given arguments and the
 * current environment. process_ is set only when posix_spawn succeeds, and wait resets it to
 * noProcess. The destructor kills the child and then reaps it. killThisProgram stops the calling
 * process with SIGKILL.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace steinfall {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    // The first entry is both the path spawned and the child's argv[0].
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
        process_ = child;
    }
}

ChildProcess::~ChildProcess() {
    kill();
    wait();
}

void ChildProcess::kill() {
    if (started()) ::kill(static_cast<pid_t>(process_), SIGKILL);
}

std::optional<int> ChildProcess::wait() {
    if (!started()) return std::nullopt;
    int status = 0;
    // Retries waitpid when a signal interrupts it.
    while (waitpid(static_cast<pid_t>(process_), &status, 0) < 0 && errno == EINTR) {
    }
    process_ = noProcess;
    // A child killed by a signal yields no exit code.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return std::nullopt;
}

void killThisProgram() {
    ::raise(SIGKILL);
    std::_Exit(1);  // never reached
}

}  // namespace steinfall
