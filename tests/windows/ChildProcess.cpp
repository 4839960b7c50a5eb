/*
 * Starts, kills and waits for a second copy of the running test program on Windows. The
 * constructor finds this program's own path, quotes it and each argument into one command line,
 * starts the copy, and keeps only its process handle, stored as an integer in process_. kill()
 * ends the copy with a reserved status. wait() blocks until the copy ends, reads its status,
 * closes the handle and resets process_, so a later kill() or wait() does nothing. The destructor
 * kills and then waits, so the handle is always released.
 */
#include <windows.h>

#include "ChildProcess.h"
#include "platform/windows/Wide.h"

namespace steinfall {

namespace {

// The exit status of a killed program; no program of the game ends with it of its own accord.
constexpr UINT killedStatus = 0xDEAD;

// One argument as the C runtime's parser reads it back: quoted, with the backslashes before a
// quote doubled.
std::wstring quoted(const std::wstring& argument) {
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, each pending backslash is doubled and one more escapes the quote, so
        // a\"b becomes a\\\"b; backslashes elsewhere stay single.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

HANDLE handleOf(std::intptr_t process) {
    return reinterpret_cast<HANDLE>(process);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    std::wstring program(MAX_PATH, L'\0');
    // A truncated path fills the whole buffer, so the buffer doubles (260, 520, …) until the
    // length fits; a failure leaves process_ unset.
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(2 * program.size());
    }
    std::wstring commandLine = quoted(program);
    for (const std::string& argument : arguments) commandLine += L" " + quoted(wideOf(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The command line is passed through data() because CreateProcessW needs a writable buffer.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        return;
    }
    // Only the process is waited on, so its thread handle is closed at once.
    CloseHandle(started.hThread);
    process_ = reinterpret_cast<std::intptr_t>(started.hProcess);
}

ChildProcess::~ChildProcess() {
    kill();
    wait();
}

void ChildProcess::kill() {
    if (started()) TerminateProcess(handleOf(process_), killedStatus);
}

std::optional<int> ChildProcess::wait() {
    if (!started()) return std::nullopt;
    const HANDLE process = handleOf(process_);
    WaitForSingleObject(process, INFINITE);
    // The status starts as killedStatus, so an unreadable exit code reads as a killed copy.
    DWORD status = killedStatus;
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    process_ = noProcess;
    if (status == killedStatus) return std::nullopt;
    return static_cast<int>(status);
}

void killThisProgram() {
    TerminateProcess(GetCurrentProcess(), killedStatus);
    ExitProcess(killedStatus);  // never reached
}

}  // namespace steinfall
