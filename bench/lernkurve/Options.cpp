/*
 * Turns the command line into Options. Two flags stand alone, and every other option takes the
 * next argument as its value. Whole-number values are checked against a range before they are
 * kept, and the usage text lists the options with their defaults.
 */
#include "Options.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace steinfall {

const char* const usage =
    R"(steinfall-lernkurve: how well the computer learns, in self-play against four opponents

  --seed N         the seed the whole run follows (default 1)
  --games N        games against every opponent (default: 200 against "fixed", 2000 against
                   "lookahead", 1000 against the others)
  --block N        games per block of the table and the plot (default: a tenth of the games)
  --noise N        per cent of random quiet moves of the opponent "fixed+N%" (default 10)
  --praise         also play with "Guter Zug" after every move that wins or blocks a loss
  --folder DIR     play in DIR, one folder per opponent and setting, and keep the files there
                   (DIR must be new or empty; default: a temporary folder, removed afterwards)
  --out DIR        where the table, the CSV and the plot go (default: lernkurve)
  --jobs N         matches played at the same time (default: the number of cores)
)";

namespace {
// Accepts only text that std::stoll reads to its very end and that lies in [least, most]. "12x"
// stops at used 2 and is refused, as is text stoll cannot read at all, which leaves used 0. The
// message names the option and its range.
long long wholeNumber(std::string_view option, const char* text, long long least, long long most) {
    std::size_t used = 0;
    long long number = 0;
    try {
        number = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || text[used] != '\0' || number < least || number > most) {
        throw std::invalid_argument(std::string(option) + " takes a whole number from " +
                                    std::to_string(least) + " to " + std::to_string(most));
    }
    return number;
}

// Used for the counts of games, block size and jobs: 1 to 1,000,000.
int count(std::string_view option, const char* text) {
    return static_cast<int>(wholeNumber(option, text, 1, 1'000'000));
}
}  // namespace

Options parseOptions(int argc, char** argv) {
    Options options;
    // hardware_concurrency may report 0, so at least one job is kept.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int at = 1; at < argc; ++at) {
        const std::string_view option = argv[at];
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--praise") {
            options.praise = true;
            continue;
        }
        // A value option given as the last argument has nothing to read, and neither has a word
        // that is no option.
        if (at + 1 == argc)
            throw std::invalid_argument("unknown option or missing value: " + std::string(option));
        // Consumes the value, so the loop's own increment steps past it.
        const char* value = argv[++at];
        if (option == "--seed") {
            // The upper bound UINT32_MAX keeps every accepted seed within uint32_t.
            options.seed = static_cast<std::uint32_t>(wholeNumber(option, value, 0, UINT32_MAX));
        } else if (option == "--games") {
            options.games = count(option, value);
        } else if (option == "--block") {
            options.block = count(option, value);
        } else if (option == "--noise") {
            options.noisePercent = static_cast<int>(wholeNumber(option, value, 0, 100));
        } else if (option == "--folder") {
            options.folder = value;
        } else if (option == "--out") {
            options.out = value;
        } else if (option == "--jobs") {
            options.jobs = count(option, value);
        } else {
            throw std::invalid_argument("unknown option: " + std::string(option));
        }
    }
    return options;
}

}  // namespace steinfall
