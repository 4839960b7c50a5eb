#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "files/GameLog.h"
#include "files/GameTally.h"
#include "files/LineReader.h"
#include "platform/FileError.h"

namespace steinfall {

class FileSystem;

// The player's record as the game's files tell it: the declared games of the activity log, what
// the log holds beside them, and the size of the memory.
struct Bilanz {
    GameTally games;
    long undeclared = 0;
    long unreadableLines = 0;
    FileError logError;  // none when the log was read to its end
    long positions = 0;
    std::uint64_t memoryBytes = 0;
    FileError memoryError;  // Missing before the first game is learnt
};

// A window reads slice after slice for about this long before it lets its other events in, and
// shows a progress bar once the reading has taken longer than that.
inline constexpr std::chrono::milliseconds bilanzReadingTurn{20};
inline constexpr std::chrono::milliseconds bilanzProgressAfter{500};

// Reads the record from a folder in slices, so that a window reads a log of hundreds of
// megabytes on its one thread and stays responsive between them. It only reads: it creates,
// locks and changes nothing, and so works beside a running game. The memory is read first, as it
// is quickly done and a game beside may want to rewrite it.
class BilanzReading {
public:
    static constexpr std::uint64_t sliceBytes = 1 << 20;

    BilanzReading(FileSystem& fileSystem, const std::filesystem::path& folder);
    BilanzReading(const BilanzReading&) = delete;
    BilanzReading& operator=(const BilanzReading&) = delete;

    // Reads about a slice more; false once everything is read.
    bool step();
    // How much of it is read, from 0 to 1.
    double progress() const;
    const Bilanz& bilanz() const { return bilanz_; }

private:
    Bilanz bilanz_;
    GameLog log_;
    std::optional<LineReader> memory_;
    std::optional<LineReader> logReader_;
    long memoryLines_ = 0;
    std::uint64_t memoryRead_ = 0;
    std::uint64_t total_ = 0;
};

// The whole record at once, for the command line.
Bilanz readBilanz(FileSystem& fileSystem, const std::filesystem::path& folder);

}  // namespace steinfall
