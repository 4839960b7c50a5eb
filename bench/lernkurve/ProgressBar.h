#pragma once

#include <chrono>

namespace steinfall {

// A bar on the terminal's error stream that shows how many games are played; nothing when the
// stream is no terminal.
class ProgressBar {
public:
    explicit ProgressBar(int total);
    void show(int done) const;
    // Clears the bar's line.
    void finish() const;

private:
    int total_;
    bool onTerminal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace steinfall
