// How fast the player's record is read from a long activity log: the whole reading the view and
// --bilanz do, slice by slice, beside its floor, one plain line-by-line read of the same file, for
// logs of 1,000,000 and 10,000,000 lines.
//
//   build/bench/steinfall-bench --benchmark_filter=Log

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "BenchFolder.h"
#include "LogLines.h"
#include "files/FileNames.h"
#include "ui/Bilanz.h"

namespace steinfall {
namespace {

constexpr std::array<long, 2> logSizes = {1'000'000, 10'000'000};

// hh:mm:ss of a second of the day.
std::string timeOf(long second) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", second / 3600 % 24, second / 60 % 60,
                  second % 60);
    return text;
}

// A log of `lines` lines the way years of play write it: runs of some fifty games, each of 7 to
// 42 moves, the computer's computed moves with the patterns and memory lines they found, now and
// then a good move, a change of the move mode or a person moving for the computer. Written line
// by line, never held whole.
class LogFolder final : public BenchFolder {
public:
    explicit LogFolder(long lineCount) : BenchFolder("bilanz-bench-" + std::to_string(lineCount)) {
        using namespace logLines;
        std::ofstream log(path() / fileNames::activityLog, std::ios::binary);
        std::mt19937 random(static_cast<std::uint32_t>(lineCount));
        long written = 0, second = 9 * 3600;
        const auto write = [&](const std::vector<std::string>& some) {
            log << joined(some);
            written += static_cast<long>(some.size());
        };
        const auto now = [&] { return timeOf(second += random() % 20); };
        write(header("5.3.2016"));
        while (written < lineCount) {
            write(logLines::lines(start(now(), "5.3.2016"), switchesOn(now())));
            for (int game = 0; game < 50 && written < lineCount; ++game) {
                for (unsigned move = 0, moves = 7 + random() % 36; move < moves; ++move) {
                    if (move % 2 == 0) {
                        write({logLines::move(now(), 'M')});
                        continue;
                    }
                    for (unsigned hit = random() % 7; hit > 0; --hit) write({patternHit()});
                    if (random() % 100 == 0) {
                        write(intervention(now()));
                    } else {
                        write({logLines::move(now(), 'C')});
                    }
                    if (random() % 50 == 0) write(goodMove(now()));
                }
                if (random() % 30 == 0) write({moveMode(now(), random() % 2 == 0)});
                write({result(now(), "CM-"[random() % 3], 20)});
                write(newGame(now()));
            }
            write(end());
        }
    }
};

LogFolder& logFolderWith(long lines) {
    return generatedFolder<LogFolder>(lines);
}

void readLogLineByLine(benchmark::State& state) {
    const LogFolder& folder = logFolderWith(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(readLineByLine(folder.path() / fileNames::activityLog));
    }
    state.counters["MB"] =
        static_cast<double>(std::filesystem::file_size(folder.path() / fileNames::activityLog)) /
        1e6;
}

void readLogInSlices(benchmark::State& state) {
    const LogFolder& folder = logFolderWith(state.range(0));
    long games = 0;
    for (auto _ : state) {
        BilanzReading reading(FileSystem::system(), folder.path());
        while (reading.step()) {
        }
        games = reading.bilanz().games.all().total();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(games);
}

void logSizesOf(benchmark::internal::Benchmark* benchmark) {
    for (const long lines : logSizes) benchmark->Arg(lines);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readLogLineByLine)->Apply(logSizesOf);
BENCHMARK(readLogInSlices)->Apply(logSizesOf);

}  // namespace
}  // namespace steinfall
