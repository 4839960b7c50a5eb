/*
 * Turns every caption line break into a single line feed.
 */
#include "ui/Captions.h"

namespace steinfall {

std::string withLineFeeds(std::string_view caption) {
    std::string lines;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char character = caption[i];
        if (character != '\r' && character != '\n') {
            lines += character;
            continue;
        }
        lines += '\n';
        const char partner = character == '\r' ? '\n' : '\r';
        // A break's partner of the other kind is skipped, but two of the same kind, such as
        // "\n\n", stay two breaks.
        if (i + 1 < caption.size() && caption[i + 1] == partner) ++i;
    }
    return lines;
}

}  // namespace steinfall
