#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "memory/MemoryPlace.h"
#include "memory/RewriteCheck.h"

namespace steinfall {

class Clock;
class WorkingFolder;

// Puts right what a rewrite of the memory left when it was cut off: it finishes or undoes the
// rewrite without a word where the files show what happened, and keeps aside, telling the player,
// every file beside the memory that may hold lines the memory lacks.
class MemoryRecovery {
public:
    // tellOnce tells the player a notice, once for the whole run.
    MemoryRecovery(WorkingFolder& folder, const Clock& clock,
                   std::function<void(const std::string&)> tellOnce)
        : folder_(folder), clock_(clock), tellOnce_(std::move(tellOnce)) {}

    // Leaves the memory under its name with no companion beside it. False when a failure stopped
    // it, which is reported.
    bool recover(const MemoryPlace& place);
    // Where recovery cannot put things right, the memory is read as it lies: a place to read, not
    // to rewrite, and the player is told which files stay as they are.
    MemoryPlace asItLies(MemoryPlace place);
    // Gives a file a new name beside the old one and tells the player why; false when that
    // failed, which is reported.
    bool keepAside(const std::filesystem::path& file, std::string_view reason);

private:
    bool settle(const MemoryPlace& place);
    bool moveOddCompanionsAside(const MemoryPlace& place);
    bool settleBackup(const MemoryPlace& place);
    bool isOwnBackup(const MemoryPlace& place);
    bool restoreBackup(const MemoryPlace& place);
    bool settleUnfinished(const MemoryPlace& place);
    std::optional<RewriteComparison> compare(const std::filesystem::path& newer,
                                             const std::filesystem::path& older);
    bool dropOrKeep(const std::filesystem::path& file, std::string_view reason);
    std::optional<std::string> moveAside(const std::filesystem::path& file);

    WorkingFolder& folder_;
    const Clock& clock_;
    std::function<void(const std::string&)> tellOnce_;
};

}  // namespace steinfall
