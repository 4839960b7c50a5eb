#pragma once

#include "ui/web/WebWindow.h"

namespace steinfall {

class Clock;
class RandomSource;

// The game in the browser: one run of Form1 in its window, which the page's events reach through
// the functions the worker calls (WebGame.cpp). A program starts it once with its clock and random
// numbers.
class WebGame {
public:
    // The folder of the origin's private file system the game keeps its files in.
    static constexpr const char* folder = "/STEINFALL";

    static void start(WebWindow& window, const Clock& clock, RandomSource& random);
};

}  // namespace steinfall
