/*
 * Starts another copy of the running program with UTF-8 arguments, stops it and waits for its end
 * on Windows. The arguments are quoted for the C runtime's parser, the handle to the child is held
 * in process_ until wait() closes it, and destroying the object kills the child first and then
 * waits for it.
 */
#include "platform/ChildProcess.h"

#include <windows.h>
#include <shellapi.h>

namespace steinfall {

namespace {

// The exit status of a killed program; no program of the game ends with it of its own accord.
constexpr UINT killedStatus = 0xDEAD;

// UTF-16 never needs more units than UTF-8 has bytes, so text.size() is always room enough; the
// string shrinks to the count converted, which is empty when conversion fails.
std::wstring utf16Of(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    return wide;
}

std::string utf8Of(const wchar_t* wide) {
    // With -1 as the length the count includes the closing NUL, which the string leaves out.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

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
        // Backslashes directly before a quote are doubled and one more escapes the quote: a\"b
        // becomes "a\\\"b". Backslashes elsewhere stay as they are.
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
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        // Without the program's own path nothing starts and process_ stays unset.
        if (length == 0) return;
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(2 * program.size());
    }
    std::wstring commandLine = quoted(program);
    for (const std::string& argument : arguments) commandLine += L" " + quoted(utf16Of(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // FALSE keeps the game's handles from passing to the child.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        return;
    }
    // Only the process handle is needed, to wait for the child and read its exit status.
    CloseHandle(started.hThread);
    process_ = reinterpret_cast<std::intptr_t>(started.hProcess);
}

ChildProcess::~ChildProcess() {
    kill();
    wait();
}

void ChildProcess::kill() {
    // Only a started child can be killed; it then ends with killedStatus, which wait() reports as
    // no status.
    if (started()) TerminateProcess(handleOf(process_), killedStatus);
}

std::optional<int> ChildProcess::wait() {
    if (!started()) return std::nullopt;
    const HANDLE process = handleOf(process_);
    WaitForSingleObject(process, INFINITE);
    DWORD status = killedStatus;
    // If the exit code cannot be read, status keeps killedStatus and the call returns no status.
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    // After this the object no longer counts as started, so a second wait() or kill() does
    // nothing.
    process_ = noProcess;
    if (status == killedStatus) return std::nullopt;
    return static_cast<int>(status);
}

void killThisProgram() {
    TerminateProcess(GetCurrentProcess(), killedStatus);
    ExitProcess(killedStatus);  // never reached
}

std::vector<std::string> argumentsOf(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1, so the program's own name is left out.
    for (int k = 1; k < count; ++k) arguments.push_back(utf8Of(wide[k]));
    LocalFree(wide);
    return arguments;
}

}  // namespace steinfall
