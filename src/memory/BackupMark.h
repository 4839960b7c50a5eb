#pragma once

#include <string>

#include "platform/FileStatus.h"

namespace steinfall {

// What the backup's mark holds: which file of its folder the backup is.
inline std::string backupMarkText(const FileIdentity& backup) {
    return std::to_string(backup.index());
}

}  // namespace steinfall
