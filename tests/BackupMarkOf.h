#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/Checksum.h"
#include "memory/BackupMark.h"
#include "platform/FileSystem.h"

namespace steinfall {

// The mark a rewrite would leave for a file as it is now.
inline BackupMark backupMarkOf(const std::filesystem::path& file) {
    FileStatus status;
    FileSystem::system().statusAt(file, Links::Keep, status);
    std::ifstream in(file, std::ios::binary);
    Checksum bytes;
    bytes.add(std::string(std::istreambuf_iterator<char>(in), {}));
    return {status.identity.index(), bytes.length(), bytes.value()};
}

}  // namespace steinfall
