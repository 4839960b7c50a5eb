// STEINFALL: four in a row against a computer that learns from every game. The game keeps its
// files in the folder it is started in, or with --desktop (the Start menu's shortcut) in the
// user's folder for saved games.

#include <windows.h>
#include <objbase.h>
// The saved games' folder is named by a GUID that no import library defines alongside oleacc's.
#include <initguid.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Form1.h"
#include "platform/Arguments.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/windows/Wide.h"
#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/CommandLine.h"
#include "ui/win32/Win32Window.h"

namespace {
// %USERPROFILE%\Saved Games\STEINFALL. To play there, the game creates it when missing; a folder
// that cannot be created is left to start-up, which finds it unusable and says so.
std::filesystem::path desktopFolder(bool create) {
    PWSTR savedGames = nullptr;
    std::filesystem::path folder;
    const DWORD flags = create ? KF_FLAG_CREATE : KF_FLAG_DONT_VERIFY;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_SavedGames, flags, nullptr, &savedGames))) {
        folder = std::filesystem::path(savedGames) / L"STEINFALL";
    }
    CoTaskMemFree(savedGames);
    std::error_code error;
    if (create) std::filesystem::create_directories(folder, error);
    return folder;
}

// The program has no console of its own. Started from a console it writes there; with its output
// redirected it writes UTF-8 there; started from the desktop it shows the text in a box.
void tell(const std::string& text, bool refused) {
    const DWORD which = refused ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE output = GetStdHandle(which);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        if (AttachConsole(ATTACH_PARENT_PROCESS)) output = GetStdHandle(which);
    }
    DWORD mode = 0;
    if (output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode)) {
        std::wstring wide = steinfall::wideOf(text);
        DWORD written = 0;
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        MessageBoxW(nullptr, steinfall::wideOf(text).c_str(), L"STEINFALL",
                    MB_OK | (refused ? MB_ICONWARNING : MB_ICONINFORMATION));
    }
}

}  // namespace

int main(int argc, char** argv) {
    using Action = steinfall::CommandLine::Action;
    const steinfall::CommandLine command =
        steinfall::parseCommandLine(steinfall::argumentsOf(argc, argv));
    if (command.action == Action::PrintBilanz) {
        const auto folder = command.desktop ? desktopFolder(false) : steinfall::startFolder();
        const steinfall::Bilanz bilanz =
            steinfall::readBilanz(steinfall::FileSystem::system(), folder);
        tell(steinfall::bilanzReport(bilanz), false);
        return bilanz.logError ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    if (command.action != Action::Play) {
        const bool refused = command.action == Action::Refuse;
        tell(command.text, refused);
        return refused ? 2 : EXIT_SUCCESS;
    }

    const std::filesystem::path folder =
        command.desktop ? desktopFolder(true) : steinfall::startFolder();
    CoInitialize(nullptr);
    int exitCode = EXIT_SUCCESS;
    {
        steinfall::Win32Window window;
        const steinfall::SystemClock clock;
        steinfall::MersenneRandom random;
        steinfall::Form1 game(window, clock, random, folder);
        game.startUp();
        // Start-up ends the program at once when it cannot work in its folder, and where the game
        // playing there came to the front in its place.
        if (window.ended()) {
            exitCode = EXIT_FAILURE;
        } else {
            window.show();
            window.runMessageLoop();
        }
    }
    CoUninitialize();
    return exitCode;
}
