#pragma once

#include <span>
#include <string>

namespace steinfall {

// What the program's arguments ask for. The game has only a few options; anything else is
// refused before any window opens or any file is written.
struct CommandLine {
    // PrintBilanz prints the player's record from the game's files and changes none of them.
    enum class Action { Play, PrintVersion, PrintHelp, PrintBilanz, Refuse };

    Action action = Action::Play;
    // Use the user's data folder instead of the working folder, as the desktop entry does.
    bool desktop = false;
    // What to print, in UTF-8: the version, the help or, when refused, the German reason.
    std::string text;
};

// The arguments in UTF-8, the program's name first.
CommandLine parseCommandLine(std::span<const std::string> arguments);

}  // namespace steinfall
