#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace steinfall {

// This very program, started once more as a second process that the first may kill at any
// moment, as a power cut or the task manager would: no destructor, buffer or handler of it runs
// on. How a test stops the game in the middle of its work on every system.
class ChildProcess {
public:
    // `arguments` (UTF-8) follow the program's name. started() tells whether it runs.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    // Kills a child still running, and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return process_ != noProcess; }
    void kill();
    // Waits for its end: its exit status, or nothing when it was killed.
    std::optional<int> wait();

private:
    static constexpr std::intptr_t noProcess = -1;
    std::intptr_t process_ = noProcess;  // the process id on POSIX, a handle on Windows
};

// Ends the running program on the spot, as ChildProcess::kill does from outside.
[[noreturn]] void killThisProgram();

}  // namespace steinfall
