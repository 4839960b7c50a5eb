#pragma once

#include <windows.h>

namespace steinfall {

// The game's icon, drawn anew at this size in whole pixels, never scaled. The caller destroys it.
HICON createGameIcon(int size);

}  // namespace steinfall
