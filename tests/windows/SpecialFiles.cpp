#include <windows.h>

#include "SpecialFiles.h"

namespace steinfall {

// Windows keeps its named pipes in a namespace of their own, never in a folder.
bool makePipe(const std::filesystem::path&) {
    return false;
}

bool openExclusively(const std::filesystem::path& file) {
    return CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr) != INVALID_HANDLE_VALUE;
}

}  // namespace steinfall
