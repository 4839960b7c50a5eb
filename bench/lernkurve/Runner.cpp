/*
 * Plays the planned matches on a pool of threads that take match indices, longest first, from a
 * shared atomic counter. Meanwhile the calling thread polls a shared game count every 250 ms for
 * the progress bar. Each match writes only its own presized result slot. The first std::exception
 * records its message and sets a stop flag, which every worker checks between games and between
 * matches.
 */
#include "Runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>

#include "ProgressBar.h"
#include "SelfPlayFault.h"

namespace steinfall {

namespace {
// Counts shared by the workers of one run.
struct RunState {
    std::atomic<std::size_t> nextMatch{0};
    std::atomic<int> gamesPlayed{0};
    std::atomic<int> workersDone{0};
    std::atomic<bool> stopped{false};
    std::mutex faultGuard;
    std::string fault;

    void stop(const std::string& why) {
        const std::lock_guard lock(faultGuard);
        // Only the first fault is kept, and later ones from other workers are dropped.
        if (fault.empty()) fault = why;
        stopped = true;
    }
};

void playMatch(const MatchPlan& plan, const std::filesystem::path& root, MatchResult& result,
               RunState& run) {
    const std::string name = plan.opponent.name + "-" + plan.setting.name;
    // Declared outside the try so the message can name the game that failed. It stays 0 if the
    // folder, the match or the opponent could not be set up.
    int game = 0;
    try {
        const std::filesystem::path folder = root / name;
        std::filesystem::create_directories(folder);
        result.plan = plan;
        Match match(folder, plan.setting, plan.matchSeed);
        Opponent opponent(plan.opponent, plan.opponentSeed);
        for (game = 1; game <= plan.games && !run.stopped; ++game) {
            result.games.push_back(match.playGame(opponent));
            ++run.gamesPlayed;
        }
    } catch (const std::exception& fault) {
        run.stop(name + ", game " + std::to_string(game) + ": " + fault.what());
    }
}

// The longest matches first, so that no long one is left to a single core at the end.
std::vector<std::size_t> longestFirst(const std::vector<MatchPlan>& plans) {
    std::vector<std::size_t> order(plans.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps the planned order among matches of equal length.
    std::stable_sort(order.begin(), order.end(), [&plans](std::size_t a, std::size_t b) {
        return plans[a].games > plans[b].games;
    });
    return order;
}
}  // namespace

std::vector<MatchResult> playMatches(const std::vector<MatchPlan>& plans,
                                     const std::filesystem::path& root, int jobs) {
    std::vector<MatchResult> results(plans.size());
    const std::vector<std::size_t> order = longestFirst(plans);
    RunState run;
    const auto work = [&] {
        // The atomic fetch-and-increment hands each index to exactly one worker.
        for (std::size_t next; (next = run.nextMatch++) < order.size() && !run.stopped;) {
            playMatch(plans[order[next]], root, results[order[next]], run);
        }
        ++run.workersDone;
    };
    std::vector<std::thread> workers;
    for (int worker = 0; worker < jobs; ++worker) workers.emplace_back(work);

    const ProgressBar bar(
        std::accumulate(plans.begin(), plans.end(), 0,
                        [](int sum, const MatchPlan& plan) { return sum + plan.games; }));
    // workersDone lets this loop end once every worker has left its loop, so join then only waits
    // for the threads to return.
    while (run.workersDone < jobs) {
        bar.show(run.gamesPlayed);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    for (std::thread& worker : workers) worker.join();
    bar.finish();
    if (run.stopped) throw SelfPlayFault(run.fault);
    return results;
}

}  // namespace steinfall
