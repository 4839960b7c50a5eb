#pragma once

class QImage;

namespace steinfall {

// The game's icon, 32 x 32 pixels in the 16 palette colours: a blue frame around a board of
// 7 x 6 white cells divided by red lines.
QImage gameIcon();

}  // namespace steinfall
