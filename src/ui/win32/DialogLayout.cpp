/*
 * Turns each line feed not already preceded by a carriage return into a pair, then widens the
 * text.
 */
#include "ui/win32/DialogLayout.h"

#include "platform/windows/Wide.h"

namespace steinfall {

std::wstring editControlText(std::string_view text) {
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) lines += '\r';
        lines += text[at];
    }
    return wideOf(lines);
}

}  // namespace steinfall
