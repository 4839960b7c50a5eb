/*
 * Turns match results into Markdown tables, one per opponent group from byOpponent, and into a CSV
 * of every game. The tables sum games per block through blocksOf, while the CSV works from each
 * GameRecord alone and numbers games from 1 within their match. A failed write throws
 * std::runtime_error.
 */
#include "Report.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "Blocks.h"

namespace steinfall {

namespace {
std::string fixed(double number, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

// A block of 20 with 12 wins, 3 draws and 5 losses reads "12/3/5 (60%)".
std::string winsDrawsLosses(const BlockSummary& block) {
    return std::to_string(block.wins) + "/" + std::to_string(block.draws) + "/" +
           std::to_string(block.losses) + " (" + fixed(block.winPercent(), 0) + "%)";
}

std::string resultText(Result outcome) {
    switch (outcome) {
        case Result::ComputerWins:
            return "win";
        case Result::Draw:
            return "draw";
        case Result::HumanWins:
            return "loss";
    }
    // Reached only for a value outside the three named results.
    return "";
}

std::string tableFor(const std::vector<const MatchResult*>& matches) {
    const MatchPlan& plan = matches.front()->plan;
    std::ostringstream table;
    table << "### " << plan.opponent.name << ": " << plan.opponent.description << "\n\n"
          << plan.games << " games in blocks of " << plan.block
          << "; the computer's wins/draws/losses (wins in %); the memory and the times of the "
             "computer that learns\n\n| games |";
    for (const MatchResult* match : matches) table << ' ' << match->plan.setting.name << " |";
    // The header has a games column, one column per setting and four for the memory and times. The
    // separator adds a right-aligned marker for every column after the games column.
    table << " memory lines | memory KB | ms per computed move | ms per Neustart |\n|---|";
    for (std::size_t column = 0; column < matches.size() + 4; ++column) table << "--:|";
    table << '\n';

    std::vector<std::vector<BlockSummary>> blocks;
    for (const MatchResult* match : matches) blocks.push_back(blocksOf(*match));
    // Rows follow the first match's blocks, and the memory and time columns come from that match
    // too, the first setting planned.
    for (std::size_t row = 0; row < blocks.front().size(); ++row) {
        const BlockSummary& learnt = blocks.front()[row];
        table << "| " << learnt.firstGame << "–" << learnt.lastGame << " |";
        for (const auto& match : blocks) table << ' ' << winsDrawsLosses(match[row]) << " |";
        table << ' ' << learnt.memory.lines << " | " << fixed(learnt.memory.bytes / 1024.0, 1)
              << " | " << fixed(learnt.msPerComputerMove, 2) << " | "
              << fixed(learnt.msPerNewGame, 2) << " |\n";
    }
    return table.str();
}
}  // namespace

std::string markdownTables(const std::vector<MatchResult>& results) {
    std::string tables;
    for (const auto& matches : byOpponent(results)) tables += tableFor(matches) + "\n";
    return tables;
}

void writeCsv(const std::filesystem::path& path, const std::vector<MatchResult>& results) {
    std::ofstream csv(path);
    csv << "opponent,setting,game,computer_began,moves,result,memory_lines,memory_bytes,"
           "ms_per_computer_move,ms_per_neustart\n";
    for (const MatchResult& result : results) {
        for (std::size_t game = 0; game < result.games.size(); ++game) {
            const GameRecord& record = result.games[game];
            // The mean ms per computer move is 0 for a game without computer moves, which avoids a
            // division by zero.
            csv << result.plan.opponent.name << ',' << result.plan.setting.name << ',' << game + 1
                << ',' << (record.computerBegan ? "yes" : "no") << ',' << record.moves << ','
                << resultText(record.outcome) << ',' << record.memory.lines << ','
                << record.memory.bytes << ','
                << fixed(record.computerMoves > 0
                             ? 1000 * record.computerMoveSeconds / record.computerMoves
                             : 0,
                         3)
                << ',' << fixed(1000 * record.newGameSeconds, 3) << '\n';
        }
    }
    // Flushing before the check makes a failed write show up here rather than pass unnoticed in
    // the destructor.
    if (!csv.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace steinfall
