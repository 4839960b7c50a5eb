#pragma once

#include <optional>
#include <string_view>

#include "ui/Control.h"

namespace steinfall {

// The keys that press a control wherever the focus is, exactly as a click on it would, and only
// while it takes clicks: 0 to 6 drop into their column, C (the first letter of the turn label's
// "Computer") makes the computer's move. Results have no key: declaring one stays a deliberate
// act.
std::optional<Control> controlOfKey(char key);

// The keys in German, one a line, for the top of the help.
std::string_view keysHelp();

}  // namespace steinfall
