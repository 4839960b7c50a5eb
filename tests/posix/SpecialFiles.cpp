/*
 * makePipe creates a FIFO with mode 0644; openExclusively always returns false.
 */
#include <sys/stat.h>

#include "SpecialFiles.h"

namespace steinfall {

bool makePipe(const std::filesystem::path& at) {
    return ::mkfifo(at.c_str(), 0644) == 0;
}

bool openExclusively(const std::filesystem::path&) {
    return false;
}

}  // namespace steinfall
