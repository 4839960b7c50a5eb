#pragma once

namespace steinfall {

// Whether the window runs on Wayland. There a program neither learns where its window is nor
// chooses the place, and a compositor may maximise even a window of fixed size.
bool onWayland();

}  // namespace steinfall
