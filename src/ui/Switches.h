#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/Control.h"

namespace steinfall {

// The three switches: second player, move mode (rolled or computed) and templates.
inline constexpr std::array<Control, 3> switches = {Control::Check1, Control::Check2,
                                                    Control::Check3};

// 0, 1 or 2: the switch's place in `switches`, the order in which the files keep them.
int switchNumber(Control checkBox);

// The caption a switch shows in state 0 or 1; nothing for the grey state 2, which keeps its
// caption.
std::optional<std::string_view> switchCaption(Control checkBox, int state);

}  // namespace steinfall
