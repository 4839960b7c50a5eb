/*
 * Each file the game keeps in its working directory has its name spelled once here, as a
 * compile-time string view. The backup shares the memory file's stem.
 */
#pragma once

#include <string_view>

namespace steinfall::fileNames {

// Every file the game keeps in its working directory.
inline constexpr std::string_view activityLog = "Quarlik.log";
inline constexpr std::string_view settings = "Quarlik.cfg";
inline constexpr std::string_view memory = "Datensammlung.txt";
inline constexpr std::string_view memoryBackup = "Datensammlung.bak";
inline constexpr std::string_view patterns = "Testbilder.txt";
inline constexpr std::string_view lastGame = "LetztesSpiel.log";
inline constexpr std::string_view readMe = "Liesmich.txt";
inline constexpr std::string_view instructions = "Anleitung.txt";
inline constexpr std::string_view news = "Neuerungen.txt";

}  // namespace steinfall::fileNames
