#pragma once

namespace steinfall {

// How a screen reader sees the game's own widgets: the window as a window named by its title, a
// pressable label as a button with a press action, the board as a picture described in words.
// Qt asks for these before its own views; installing twice does no harm.
void installAccessibility();

}  // namespace steinfall
