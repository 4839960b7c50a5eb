#pragma once

#include "ui/GameIconPattern.h"

class QImage;

namespace steinfall {

// The game's icon at one of its sizes, as an image in the 16 palette colours.
QImage gameIcon(int size = 32);

}  // namespace steinfall
