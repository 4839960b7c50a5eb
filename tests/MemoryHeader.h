#pragma once

#include <string>

namespace steinfall {

// The three header lines a test's memory file begins with; the game copies them unread.
inline const std::string memoryHeader = "Datensammlung.txt\r\nzweite Zeile\r\ndritte Zeile\r\n";

}  // namespace steinfall
