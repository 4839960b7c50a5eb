#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace steinfall {

// The game's texts, file names among them, are UTF-8. These turn such a text into a path and a
// path back into text, never through the system's narrow code page.
inline std::filesystem::path pathOfUtf8(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

inline std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The folder the game was started in. One that has since been removed has no name any more;
// start-up then finds it unusable and says so.
inline std::filesystem::path startFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

}  // namespace steinfall
