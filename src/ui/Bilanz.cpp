#include "ui/Bilanz.h"

#include <algorithm>
#include <string_view>

#include "files/FileNames.h"
#include "files/MemoryLine.h"
#include "memory/MemoryFile.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {
// Gives the start of each line of about a slice to `read`, and passes the rest of a long line a
// piece at a time; false once the file is read to its end.
template <typename Read>
bool readSlice(LineReader& reader, Read&& read) {
    const std::uint64_t sliceEnd = reader.position() + BilanzReading::sliceBytes;
    std::string_view text;
    while (reader.position() < sliceEnd) {
        if (!reader.lineComplete()) {
            reader.nextPiece(text);
        } else if (reader.next(text)) {
            read(text);
        } else {
            return false;
        }
    }
    return true;
}
}  // namespace

BilanzReading::BilanzReading(FileSystem& fileSystem, const std::filesystem::path& folder)
    : log_(bilanz_.games) {
    memory_.emplace(fileSystem, folder / pathOfUtf8(fileNames::memory));
    logReader_.emplace(fileSystem, folder / pathOfUtf8(fileNames::activityLog));
    if (memory_->error()) {
        bilanz_.memoryError = memory_->error();
        memory_.reset();
    } else {
        bilanz_.memoryBytes = memory_->status().size;
    }
    if (logReader_->error()) {
        bilanz_.logError = logReader_->error();
        logReader_.reset();
    }
    total_ = bilanz_.memoryBytes + (logReader_ ? logReader_->status().size : 0);
}

bool BilanzReading::step() {
    if (memory_) {
        // Counted as the game reads them: lines glued by a lost line end are each a position.
        const bool more = readSlice(*memory_, [this](std::string_view line) {
            if (++memoryLines_ <= memoryHeaderLines) return;
            forEachMemoryLineIn(line, memory_->lineComplete(), [this](MemoryLine data) {
                if (data.position()) ++bilanz_.positions;
            });
        });
        memoryRead_ = memory_->position();
        if (!more) {
            bilanz_.memoryError = memory_->error();
            memory_.reset();
        }
        return true;
    }
    if (!logReader_) return false;
    const bool more = readSlice(*logReader_, [this](std::string_view line) { log_.read(line); });
    bilanz_.undeclared = log_.undeclared();
    bilanz_.unreadableLines = log_.unreadable();
    if (more) return true;
    bilanz_.logError = logReader_->error();
    logReader_.reset();
    return false;
}

double BilanzReading::progress() const {
    if (!memory_ && !logReader_) return 1;
    const std::uint64_t done = memoryRead_ + (logReader_ ? logReader_->position() : 0);
    return total_ == 0 ? 0 : std::min(1.0, static_cast<double>(done) / static_cast<double>(total_));
}

Bilanz readBilanz(FileSystem& fileSystem, const std::filesystem::path& folder) {
    BilanzReading reading(fileSystem, folder);
    while (reading.step()) {
    }
    return reading.bilanz();
}

}  // namespace steinfall
