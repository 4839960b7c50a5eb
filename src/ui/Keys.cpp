#include "ui/Keys.h"

namespace steinfall {

std::optional<Control> columnButtonOfKey(KeyPress key) {
    const int column = key.character - '0';
    if (!key.plain || key.repeated || column < 0 || column >= static_cast<int>(columnButtons.size())) {
        return std::nullopt;
    }
    return columnButtons[static_cast<std::size_t>(column)];
}

bool pressesFocusedControl(KeyPress key) {
    return key.plain && !key.repeated && (key.character == ' ' || key.character == '\r');
}

}  // namespace steinfall
