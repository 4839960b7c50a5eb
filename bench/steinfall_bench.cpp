// How the cost of the memory file's users grows with the file: a computed move, the merge of a
// finished game, a good-move reward and start-up's scan, each beside its floor, measured in the
// same run on the same file: one line-by-line read, or for the rewrites one line-by-line copy
// forced to disk, as every safe rewrite must be. The reading of the player's record from a long
// log beside its floor is in bilanz_bench.cpp.
//
//   build/bench/steinfall-bench [--benchmark_filter=/1000000/]

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

#include "BenchFolder.h"
#include "app/Form1.h"
#include "doubles/FixedClock.h"
#include "doubles/RecordingWindow.h"
#include "files/FileNames.h"
#include "files/FileWriter.h"
#include "memory/MemoryEdits.h"
#include "platform/Random.h"

namespace steinfall {
namespace {

constexpr std::array<long, 3> sizes = {10'000, 100'000, 1'000'000};

// Notes positions by a 64-bit hash in a fixed table, so that a generated memory holds every
// position once, as the game's own writers keep it, without holding its lines.
class SeenPositions {
public:
    explicit SeenPositions(long positions)
        : slots_(std::bit_ceil(static_cast<std::size_t>(positions) * 2)) {}

    // False when the position was seen before.
    bool insert(const std::string& position) {
        const std::uint64_t hash = std::hash<std::string>{}(position) | 1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == hash) return false;
            if (slots_[slot] == 0) {
                slots_[slot] = hash;
                return true;
            }
        }
    }

private:
    std::vector<std::uint64_t> slots_;
};

// A folder holding a memory file of `lines` data lines: the positions of random games, each once
// and with a small value, the way a long-used memory looks.
class MemoryFolder final : public BenchFolder {
public:
    explicit MemoryFolder(long lines) : BenchFolder("bench-" + std::to_string(lines)) {
        FileWriter writer(FileSystem::system(), path() / fileNames::memory);
        writer.write(memoryHeaderText("V2.6", "13.12.2026", "12:00"));
        std::mt19937 random(static_cast<std::uint32_t>(lines));
        SeenPositions seen(lines);
        for (long written = 0; written < lines;) {
            Cells board = emptyBoard();
            for (int pieces = 0; pieces < cellCount && written < lines;) {
                const int column = static_cast<int>(random() % columns);
                if (isFull(board, column)) continue;
                board[cellIndex(column, fillHeight(board, column))] =
                    pieces++ % 2 ? Cell::Computer : Cell::Mensch;
                const std::string position = positionString(board);
                if (!seen.insert(position)) continue;
                const double value = static_cast<int>(random() % 7) - 3;
                writer.write(memoryLine('-', position, value) + "\r\n");
                ++written;
            }
        }
        writer.finish();
        writer.keep();
    }
};

MemoryFolder& folderWith(long lines) {
    return generatedFolder<MemoryFolder>(lines);
}

std::string headerFor() {
    return memoryHeaderText("V2.6", "13.12.2026", "12:00");
}

void readMemoryLineByLine(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readLineByLine(folder.path() / fileNames::memory));
}

void copyToDisk(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    for (auto _ : state) {
        LineReader reader(FileSystem::system(), folder.path() / fileNames::memory);
        FileWriter writer(FileSystem::system(), folder.path() / "copy.txt");
        std::string_view line;
        while (reader.next(line)) {
            writer.write(line);
            writer.write("\r\n");
        }
        writer.finish();
    }
}

// The computer's side computes one move per iteration; between them, untimed, the human side
// answers, and a full board makes way for a new game.
void computedMove(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    FixedClock clock;
    MersenneRandom random;
    RecordingWindow window;
    Form1 form(window, clock, random, folder.path());
    form.startUp();
    std::mt19937 human(7);
    for (auto _ : state) {
        state.PauseTiming();
        if (form.state().Runde > cellCount - 4) {
            window.click(Control::Label4);
            window.click(Control::Command9);
        }
        while (form.state().Dran == Side::Mensch) window.click(columnButtons[human() % columns]);
        state.ResumeTiming();
        window.click(Control::Label1);
    }
}

// The positions of one game of 20 moves, half of them known to the memory.
std::vector<std::string> gameEntries(const MemoryFolder& folder, int round) {
    std::vector<std::string> entries;
    LineReader reader(FileSystem::system(), folder.path() / fileNames::memory);
    std::string_view line;
    for (int skipped = 0; skipped < 3 + round * 37 % 1000 && reader.next(line); ++skipped) {
    }
    while (entries.size() < 10 && reader.next(line))
        entries.push_back(memoryLine('-', line.substr(1, 42), -1));
    for (int fresh = 0; fresh < 10; ++fresh) {
        std::string position(cellCount, 'o');
        position[fresh] = 'C';
        position[41 - (round % 7)] = 'M';  // no game reaches the top row at once: a new position
        entries.push_back(memoryLine('-', position, -1));
    }
    return entries;
}

void mergeGame(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    WorkingFolder working(folder.path());
    FixedClock clock;
    MemoryFile memory(working, clock, headerFor);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> entries = gameEntries(folder, round++);
        state.ResumeTiming();
        GameMerge merge(entries, -1);
        memory.rewrite(merge);
    }
}

void rewardGoodMove(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    WorkingFolder working(folder.path());
    FixedClock clock;
    MemoryFile memory(working, clock, headerFor);
    for (auto _ : state) {
        GoodMoveReward reward(std::string(cellCount - 1, 'o') + "C");
        memory.rewrite(reward);
    }
}

void scanAtStartUp(benchmark::State& state) {
    const MemoryFolder& folder = folderWith(state.range(0));
    WorkingFolder working(folder.path());
    FixedClock clock;
    MemoryFile memory(working, clock, headerFor);
    for (auto _ : state) benchmark::DoNotOptimize(memory.setUp());
}

void sizesOf(benchmark::internal::Benchmark* benchmark) {
    for (const long lines : sizes) benchmark->Arg(lines);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(readMemoryLineByLine)->Apply(sizesOf);
BENCHMARK(computedMove)->Apply(sizesOf);
BENCHMARK(scanAtStartUp)->Apply(sizesOf);
BENCHMARK(copyToDisk)->Apply(sizesOf);
BENCHMARK(mergeGame)->Apply(sizesOf);
BENCHMARK(rewardGoodMove)->Apply(sizesOf);

// Keeps every run's time per iteration, to set each against its floor at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

// Each measured run beside its floor's run of the same size; with --benchmark_repetitions, their
// means and medians.
void printRatios(const RatioReporter& reporter) {
    const std::pair<std::string, std::string> pairs[] = {
        {"computedMove", "readMemoryLineByLine"},
        {"scanAtStartUp", "readMemoryLineByLine"},
        {"mergeGame", "copyToDisk"},
        {"rewardGoodMove", "copyToDisk"},
        {"readLogInSlices", "readLogLineByLine"},
    };
    std::printf("\nratio to the floor, same file, same run:\n");
    for (const auto& [measured, floor] : pairs) {
        for (const auto& [name, seconds] : reporter.seconds) {
            if (!name.starts_with(measured + "/") || name.ends_with("_stddev") ||
                name.ends_with("_cv")) {
                continue;
            }
            const std::string size = name.substr(measured.size());  // "/1000/real_time_median"
            const auto base = reporter.seconds.find(floor + size);
            if (base == reporter.seconds.end()) continue;
            const std::size_t sizeEnd = size.find('/', 1);
            std::string aggregate = size.substr(size.find("real_time") + 9);  // "_median"
            if (!aggregate.empty()) aggregate[0] = ' ';
            std::printf("  %-15s / %-20s %9s lines%s: %.2f\n", measured.c_str(), floor.c_str(),
                        size.substr(1, sizeEnd - 1).c_str(), aggregate.c_str(),
                        seconds / base->second);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
}

}  // namespace
}  // namespace steinfall

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    steinfall::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    steinfall::printRatios(reporter);
    benchmark::Shutdown();
}
