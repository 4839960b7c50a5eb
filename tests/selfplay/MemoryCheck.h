#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace steinfall {

struct MemorySize {
    std::size_t lines = 0;  // data lines: positions
    std::uintmax_t bytes = 0;
};

// Looks at the memory file after a game the way a careful person would: three header lines that
// never change, CR LF after every line, one well-formed line per position, no position twice,
// no line lost, and nothing left behind by the rewrite. Throws a SelfPlayFault at the first fault.
class MemoryCheck {
public:
    explicit MemoryCheck(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The memory must hold at least as many positions as it did before the game.
    MemorySize check(std::size_t linesBefore);

private:
    void checkNothingLeftBehind() const;
    void checkHeader(const std::string& header);

    std::filesystem::path folder_;
    std::string header_;  // as first seen
};

}  // namespace steinfall
