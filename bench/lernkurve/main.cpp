// steinfall-lernkurve: how well, how fast and against whom the computer learns. It plays the real
// game through the recording window against four opponents, beside two baselines, and writes a
// table, a CSV of every game and a plot.
//
//   build/bench/steinfall-lernkurve [--seed N] [--games N] ... (--help lists them)

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "Options.h"
#include "Plan.h"
#include "Plot.h"
#include "Report.h"
#include "Runner.h"
#include "TempFolder.h"

namespace steinfall {
namespace {

// The folder the games are played in: the one asked for, which must be new or empty, or a
// temporary one that goes with the run.
class PlayFolder {
public:
    explicit PlayFolder(const std::optional<std::filesystem::path>& asked) {
        if (!asked) {
            temporary_ = std::make_unique<TempFolder>();
            path_ = temporary_->path();
            return;
        }
        path_ = *asked;
        if (std::filesystem::exists(path_) && !std::filesystem::is_empty(path_)) {
            throw std::runtime_error(path_.string() + " is not empty; choose a new folder");
        }
        std::filesystem::create_directories(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::unique_ptr<TempFolder> temporary_;
    std::filesystem::path path_;
};

std::string commandLine(int argc, char** argv) {
    std::string command = "steinfall-lernkurve";
    for (int at = 1; at < argc; ++at) command += std::string(" ") + argv[at];
    return command;
}

std::string duration(double seconds) {
    const long whole = std::lround(seconds);
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

int run(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    const std::vector<MatchPlan> plans = planMatches(options);
    const PlayFolder folder(options.folder);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<MatchResult> results = playMatches(plans, folder.path(), options.jobs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::string report = "`" + commandLine(argc, argv) + "`: seed " +
                               std::to_string(options.seed) + ", " + std::to_string(options.jobs) +
                               " matches at a time, " + duration(seconds) + "\n\n" +
                               markdownTables(results);
    std::cout << report;
    std::filesystem::create_directories(options.out);
    writeText(options.out / "lernkurve.md", report);
    writeCsv(options.out / "lernkurve.csv", results);
    drawPlot(results, options.seed, options.out / "lernkurve.gp", options.out / "lernkurve.png");
    std::cout << "Written: " << (options.out / "lernkurve.{md,csv,gp,png}").string() << '\n';
    return 0;
}

}  // namespace
}  // namespace steinfall

int main(int argc, char** argv) {
    try {
        return steinfall::run(argc, argv);
    } catch (const std::invalid_argument& wrong) {
        std::cerr << "steinfall-lernkurve: " << wrong.what() << "\n\n" << steinfall::usage;
        return 2;
    } catch (const std::exception& fault) {
        std::cerr << "\nsteinfall-lernkurve stopped: " << fault.what() << '\n';
        return 1;
    }
}
