#pragma once

#include <string_view>

namespace steinfall {

// Where this system's desktop lets a player start the game and keep its files, in the words of
// the game's texts.
struct DesktopPlaces {
    // The option --desktop in the program's help, in lines of its own.
    std::string_view desktopOption;
    // What a player does when the game may not write in its folder.
    std::string_view ownFolderAdvice;
};

const DesktopPlaces& desktopPlaces();

}  // namespace steinfall
