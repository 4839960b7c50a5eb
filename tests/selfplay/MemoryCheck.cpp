/*
 * Checks the memory file in a match's folder after a game and returns the count of distinct
 * positions and the file's size in bytes. Each call first makes sure no other file starting with
 * "Datensammlung" remains, then splits the text at CR LF, treats the first headerLines lines as
 * the header and checks every later line as a marker, a position and a value. The first call
 * records the header, and every later call demands the same bytes, so one MemoryCheck must serve a
 * folder for all its games.
 */
#include "MemoryCheck.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "SelfPlayFault.h"
#include "files/FileNames.h"
#include "memory/MemoryFile.h"

namespace steinfall {

namespace {
constexpr std::string_view memoryName = fileNames::memory;
constexpr std::string_view lineEnd = "\r\n";
constexpr int headerLines = memoryHeaderLines;
constexpr std::size_t positionLength = MemoryLine::positionLength;

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SelfPlayFault("the memory file " + path.string() + " cannot be read");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

[[noreturn]] void fault(std::size_t lineNumber, const std::string& what) {
    throw SelfPlayFault("the memory file's line " + std::to_string(lineNumber) + " " + what);
}

// A blank or "-", then digits, and nothing after them.
bool isValueText(std::string_view text) {
    // Needs a sign and at least one digit: " 5" and "-12" pass, while "-", "5" and "+5" fail.
    if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
    return text.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

void checkDataLine(std::string_view line, std::size_t lineNumber) {
    // A data line is one marker out of "CM-", then positionLength characters out of "CMo", then
    // the value. The length test comes first, so an empty line is rejected before line[0] is read.
    if (line.size() < 1 + positionLength || std::string_view("CM-").find(line[0]) == line.npos) {
        fault(lineNumber, "is no memory line");
    }
    if (line.substr(1, positionLength).find_first_not_of("CMo") != std::string_view::npos) {
        fault(lineNumber, "holds no position");
    }
    if (!isValueText(line.substr(1 + positionLength))) fault(lineNumber, "holds no value");
}
}  // namespace

MemorySize MemoryCheck::check(std::size_t linesBefore) {
    checkNothingLeftBehind();
    const std::string text = readAll(folder_ / memoryName);
    // With the text ending in CR LF, the find below always finds a line end, so end is never npos.
    if (!text.ends_with(lineEnd)) {
        throw SelfPlayFault("the memory file does not end with CR LF");
    }
    // The views point into text, which outlives the set within this call.
    std::unordered_set<std::string_view> positions;
    std::size_t lineNumber = 0;
    std::size_t headerEnd = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(lineEnd, start);
        const std::string_view line(text.data() + start, end - start);
        ++lineNumber;
        // A lone CR or LF inside a line is rejected, so each line ends only where a CR LF pair
        // stands.
        if (line.find_first_of("\r\n") != std::string_view::npos) {
            fault(lineNumber, "has a line end other than CR LF");
        }
        start = end + lineEnd.size();
        // After the header's last line, headerEnd is the offset just past its CR LF, marking where
        // the header ends for checkHeader.
        if (lineNumber <= headerLines) {
            headerEnd = start;
            continue;
        }
        checkDataLine(line, lineNumber);
        // Only the position is compared: two lines with the same position but a different marker
        // or value still count as a duplicate.
        if (!positions.insert(line.substr(1, positionLength)).second) {
            fault(lineNumber, "holds a position a line before it holds");
        }
    }
    if (lineNumber < headerLines) throw SelfPlayFault("the memory file lacks its header");
    checkHeader(text.substr(0, headerEnd));
    // The count may stay or grow but not shrink: 120 positions before the game and 120 after pass,
    // while 119 after fail.
    if (positions.size() < linesBefore) {
        throw SelfPlayFault("the memory lost positions: " + std::to_string(linesBefore) +
                            " before the game, " + std::to_string(positions.size()) + " after");
    }
    return {positions.size(), text.size()};
}

// A rewrite goes through "Datensammlung.bak" and leaves no file of the memory's but the memory.
void MemoryCheck::checkNothingLeftBehind() const {
    // Every entry of the folder is looked at, not just regular files, so a leftover directory with
    // such a name fails as well.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Datensammlung") && name != memoryName) {
            throw SelfPlayFault("the memory's rewrite left " + name + " behind");
        }
    }
}

void MemoryCheck::checkHeader(const std::string& header) {
    // The header's first line must be exactly the memory file's name.
    if (!header.starts_with(std::string(memoryName) + std::string(lineEnd))) {
        throw SelfPlayFault("the memory file's first line is not its name");
    }
    if (header_.empty()) header_ = header;
    if (header != header_) throw SelfPlayFault("the memory file's header changed");
}

}  // namespace steinfall
