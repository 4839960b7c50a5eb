#pragma once

#include <QString>
#include <string_view>

namespace steinfall {

// The one place where the game's texts, UTF-8, meet Qt's.
inline QString qtTextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace steinfall
