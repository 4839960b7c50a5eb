/*
 * Converts Settings to and from the text of the settings file. settingsText writes a title, a
 * separator, the two edges and each switch, every line ending in CRLF. readSettings gathers the
 * file's first lines from a LineReader, and parseSettings picks the numbers out of them by
 * position. The folder overload adds error reporting on top of the reader overload.
 */
#include "files/Settings.h"

#include <cmath>

#include "files/FileNames.h"
#include "files/Numbers.h"

namespace steinfall {

std::string settingsText(const Settings& settings) {
    std::string text = "Quarlik.cfg\r\n-----------\r\n";
    text += numberItem(settings.left) + "\r\n";
    text += numberItem(settings.top) + "\r\n";
    for (const int state : settings.switches) text += numberItem(state) + "\r\n";
    return text;
}

Settings parseSettings(std::span<const std::string> lines) {
    // Indexes 0 and 1 are the title and the separator, so the left edge is index 2. An index past
    // the last line gives 0, so a short file yields defaults rather than failing.
    const auto number = [&](std::size_t index) {
        return index < lines.size() ? leadingNumber(lines[index]) : 0.0;
    };
    Settings settings;
    settings.left = number(2);
    settings.top = number(3);
    for (std::size_t i = 0; i < settings.switches.size(); ++i) {
        // Switch i is on line index 4 + i. A stored 1.6 gives 2, and a stored 3 gives 0.
        settings.switches[i] = switchState(number(4 + i));
    }
    return settings;
}

Settings readSettings(LineReader& reader) {
    // Collects no more than settingsLines lines, so the rest of a long file is not read.
    std::vector<std::string> lines;
    std::string_view line;
    while (lines.size() < settingsLines && reader.next(line)) lines.emplace_back(line);
    return parseSettings(lines);
}

std::optional<Settings> readSettings(WorkingFolder& folder) {
    LineReader reader = folder.read(fileNames::settings, settingsLimits);
    const Settings settings = readSettings(reader);
    // The settings are returned only when the reader finished without an error.
    if (!reader.error()) return settings;
    folder.report(folder.pathOf(fileNames::settings), FileAction::Read, reader.error());
    return std::nullopt;
}

int switchState(double number) {
    const double nearest = std::nearbyint(number);
    // Under the default rounding mode, 2.5 gives 2, 0.5 gives 0 and -1 gives 0, which is off.
    return nearest == 0 || nearest == 1 || nearest == 2 ? static_cast<int>(nearest) : 0;
}

}  // namespace steinfall
