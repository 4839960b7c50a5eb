/*
 * Gives each switch control its place in switches and the caption that shows for its state.
 */
#include "ui/Switches.h"

#include <algorithm>
#include <cassert>

namespace steinfall {

int switchNumber(Control checkBox) {
    const auto place = std::find(switches.begin(), switches.end(), checkBox);
    assert(place != switches.end());
    return static_cast<int>(place - switches.begin());
}

std::optional<std::string_view> switchCaption(Control checkBox, int state) {
    // Any state but 0 and 1 leaves the caption as it is; Check2 names its two modes, the other
    // switches say whether they are active.
    if (state != 0 && state != 1) return std::nullopt;
    const bool on = state == 1;
    if (checkBox == Control::Check2) return on ? "berechnen" : "würfeln";
    return on ? "aktiv" : "nicht aktiv";
}

}  // namespace steinfall
