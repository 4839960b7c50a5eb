/*
 * Redraws a one-line bar of games done on standard error, overwriting itself by starting with a
 * carriage return. It shows the minutes and seconds since construction, and when the stream is no
 * terminal it prints nothing.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace steinfall {

namespace {
constexpr int width = 40;
}

ProgressBar::ProgressBar(int total) : total_(total), onTerminal_(isatty(STDERR_FILENO) == 1) {}

void ProgressBar::show(int done) const {
    if (!onTerminal_) return;
    // For example, 250 of 1000 games fill 10 of the 40 cells, and a total of 0 shows the bar full.
    const int filled = total_ > 0 ? width * done / total_ : width;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_)
            .count();
    std::fprintf(stderr, "\r[%s%s] %d of %d games, %lld:%02lld", std::string(filled, '#').c_str(),
                 std::string(width - filled, '.').c_str(), done, total_,
                 static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    std::fflush(stderr);
}

void ProgressBar::finish() const {
    if (onTerminal_) std::fprintf(stderr, "\r%*s\r", width + 40, "");
}

}  // namespace steinfall
