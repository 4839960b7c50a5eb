/*
 * Draws the self-play results as a PNG through a gnuplot script. Results are grouped by opponent,
 * and each group becomes a panel with one line per setting, built from its block win rates as
 * inline data. The finished script file is then handed to a gnuplot child process. Because the
 * script keeps its data, running gnuplot on it alone draws the same picture again.
 */
#include "Plot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Blocks.h"

extern char** environ;

namespace steinfall {

namespace {
// One look per setting, in the order planned: the learner stands out, the baselines recede.
constexpr std::array<const char*, 4> lineStyles = {
    "lw 3 lc rgb '#c0392b' pt 7 ps 0.8",
    "lw 2 lc rgb '#2e6da4' dt 2 pt 5 ps 0.6",
    "lw 2 lc rgb '#7f7f7f' dt 3 pt 9 ps 0.6",
    "lw 2 lc rgb '#e69500' pt 13 ps 0.7",
};

// Wraps text in double quotes for gnuplot and puts a backslash before any quote or backslash
// inside, so that names and descriptions cannot end the string early.
std::string quoted(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return '"' + escaped + '"';
}

// Inline data, so that the script draws the plot again on its own.
void writeDataBlock(std::ofstream& script, const std::string& name, const MatchResult& result) {
    // Writes one row per block: the block's last game as x and its win percentage as y.
    script << name << " << EOD\n";
    for (const BlockSummary& block : blocksOf(result)) {
        script << block.lastGame << ' ' << block.winPercent() << '\n';
    }
    script << "EOD\n";
}

// The settings have the same place, and so the same look, in every panel.
void writePanel(std::ofstream& script, const std::vector<const MatchResult*>& matches,
                std::size_t panel) {
    std::string plot = "plot";
    for (std::size_t match = 0; match < matches.size(); ++match) {
        // Names like $panel1match2 keep every data block unique across the whole script.
        const std::string data = "$panel" + std::to_string(panel) + "match" + std::to_string(match);
        writeDataBlock(script, data, *matches[match]);
        const ComputerSetting& setting = matches[match]->plan.setting;
        plot += (match == 0 ? " " : ", ") + data + " with linespoints " +
                lineStyles[match % lineStyles.size()] + " title " +
                quoted(setting.name + " (" + setting.description + ")");
    }
    const OpponentStyle& opponent = matches.front()->plan.opponent;
    script << "set title " << quoted(opponent.name + ": " + opponent.description) << '\n'
           << plot << '\n';
}

void runGnuplot(const std::filesystem::path& script) {
    const std::string program = "gnuplot";
    const std::string path = script.string();
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                         nullptr};
    pid_t child = 0;
    // posix_spawnp looks gnuplot up on PATH and passes this process's environment.
    if (posix_spawnp(&child, "gnuplot", nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("gnuplot cannot be started; install gnuplot-nox");
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An abnormal end and a non-zero exit status both count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("gnuplot could not draw " + path);
    }
}
}  // namespace

void drawPlot(const std::vector<MatchResult>& results, std::uint32_t seed,
              const std::filesystem::path& script, const std::filesystem::path& png) {
    const auto panels = byOpponent(results);
    // Two panels per row, rounded up: four opponents give two rows and a 1400×1000 image.
    const std::size_t panelRows = (panels.size() + 1) / 2;
    {
        std::ofstream file(script);
        // The output path is made absolute, so the script writes the same PNG from whatever folder
        // gnuplot is run in.
        file << "# Drawn by steinfall-lernkurve; run gnuplot on this file to draw it again.\n"
             << "set terminal pngcairo size 1400," << 500 * panelRows << " font 'Sans,11'\n"
             << "set output " << quoted(std::filesystem::absolute(png).string()) << '\n'
             << "set multiplot layout " << panelRows
             << ",2 margins 0.06,0.98,0.12,0.93 spacing 0.07,0.12 title "
             << quoted("STEINFALL in self-play: the computer's wins per block (seed " +
                       std::to_string(seed) + ")")
             << "\nset yrange [0:105]\nset xrange [0:*]\nset grid\n"
             << "set xlabel 'games played'\nset ylabel 'wins of the computer, %'\n"
             << "set key at screen 0.5,0.01 center bottom Left reverse box\n";
        for (std::size_t panel = 0; panel < panels.size(); ++panel) {
            writePanel(file, panels[panel], panel);
            // The first panel's key serves them all.
            if (panel == 0) file << "unset key\n";
        }
        file << "unset multiplot\n";
        if (!file.flush()) throw std::runtime_error("cannot write " + script.string());
    }
    // The file is closed at the end of the block above, so gnuplot reads it whole.
    runGnuplot(script);
}

}  // namespace steinfall
