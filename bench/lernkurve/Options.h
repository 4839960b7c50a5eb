#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace steinfall {

// What steinfall-lernkurve is asked to do. Games and blocks left unset take each opponent's own.
struct Options {
    std::uint32_t seed = 1;
    std::optional<int> games;
    std::optional<int> block;
    int noisePercent = 10;
    bool praise = false;
    std::optional<std::filesystem::path> folder;
    std::filesystem::path out = "lernkurve";
    int jobs = 2;
    bool help = false;
};

// Reads the command line; a bad argument throws std::invalid_argument saying which.
Options parseOptions(int argc, char** argv);

extern const char* const usage;

}  // namespace steinfall
