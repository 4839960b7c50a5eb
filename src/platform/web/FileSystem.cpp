// The file system in the browser: the origin's private file system (OPFS), reached from the Web
// Worker the game runs in. Reading, writing and forcing to disk are synchronous there; opening,
// renaming, deleting and looking up a name are not, so those suspend the game until the browser
// answers (emscripten's Asyncify). The calls themselves live in FileSystem.js.

#include "platform/FileSystem.h"

#include <cstdint>
#include <string>

#include "platform/Paths.h"

extern "C" {
// Each returns a FileError::Kind.
int steinfall_files_open(const char* path, int mode, int* handle);
int steinfall_files_read(int handle, char* buffer, std::size_t size, std::size_t* got);
int steinfall_files_write(int handle, const char* bytes, std::size_t size);
int steinfall_files_sync(int handle);
int steinfall_files_truncate(int handle, double size);
int steinfall_files_close(int handle);
// kind: 0 nothing, 1 a file, 2 a folder; identity: the file's number, the same under every name.
int steinfall_files_status_of(int handle, double* size, double* identity);
int steinfall_files_status_at(const char* path, int* kind, double* size, double* identity);
int steinfall_files_lock(const char* path, int* handle);
int steinfall_files_rename(const char* from, const char* to, int replace);
int steinfall_files_remove(const char* path);
}

namespace steinfall {

namespace {

FileError webError(int kind) {
    return {static_cast<FileError::Kind>(kind), kind};
}

int handleOf(FileHandle file) {
    return static_cast<int>(file.value);
}

std::string webName(const std::filesystem::path& path) {
    return utf8Of(path.lexically_normal());
}

// Files may be read and written by the page alone; there are no links, owners or modes.
FileStatus statusFrom(int kind, double size, double identity) {
    using std::filesystem::file_type;
    using std::filesystem::perms;
    const bool folder = kind == 2;
    return {folder ? file_type::directory : file_type::regular,
            static_cast<std::uintmax_t>(size),
            {0, static_cast<std::uint64_t>(identity)},
            folder ? perms::owner_all | perms::group_all | perms::others_all
                   : perms::owner_read | perms::owner_write | perms::group_read |
                         perms::group_write | perms::others_read | perms::others_write,
            {},
            1};
}

}  // namespace

FileSystem& FileSystem::system() {
    static FileSystem real;
    return real;
}

FileError FileSystem::open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) {
    int handle = -1;
    const FileError error =
        webError(steinfall_files_open(webName(path).c_str(), static_cast<int>(mode), &handle));
    if (!error) opened = {handle};
    return error;
}

FileError FileSystem::read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) {
    return webError(steinfall_files_read(handleOf(file), buffer, size, &got));
}

FileError FileSystem::write(FileHandle file, std::string_view bytes) {
    return webError(steinfall_files_write(handleOf(file), bytes.data(), bytes.size()));
}

FileError FileSystem::sync(FileHandle file) {
    return webError(steinfall_files_sync(handleOf(file)));
}

FileError FileSystem::truncate(FileHandle file, std::uintmax_t size) {
    return webError(steinfall_files_truncate(handleOf(file), static_cast<double>(size)));
}

FileError FileSystem::close(FileHandle file) {
    return webError(steinfall_files_close(handleOf(file)));
}

FileError FileSystem::statusOf(FileHandle file, FileStatus& status) {
    double size = 0;
    double identity = 0;
    const FileError error = webError(steinfall_files_status_of(handleOf(file), &size, &identity));
    if (!error) status = statusFrom(1, size, identity);
    return error;
}

FileError FileSystem::setPermissions(FileHandle, std::filesystem::perms) {
    return {};
}

FileError FileSystem::setOwner(FileHandle, FileOwner) {
    return {};
}

// The Web Locks API holds the lock for this page until it is closed or the handle is.
FileError FileSystem::lockFolder(const std::filesystem::path& folder, FileHandle& held) {
    int handle = -1;
    const FileError error = webError(steinfall_files_lock(webName(folder).c_str(), &handle));
    if (!error) held = {handle};
    return error;
}

FileError FileSystem::renameNoReplace(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    return webError(steinfall_files_rename(webName(from).c_str(), webName(to).c_str(), 0));
}

FileError FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return webError(steinfall_files_rename(webName(from).c_str(), webName(to).c_str(), 1));
}

FileError FileSystem::remove(const std::filesystem::path& path) {
    return webError(steinfall_files_remove(webName(path).c_str()));
}

// The browser decides when the private file system reaches the disk.
FileError FileSystem::syncFolder(const std::filesystem::path&) {
    return {};
}

FileError FileSystem::statusAt(const std::filesystem::path& path, Links, FileStatus& status) {
    int kind = 0;
    double size = 0;
    double identity = 0;
    const FileError error =
        webError(steinfall_files_status_at(webName(path).c_str(), &kind, &size, &identity));
    if (!error) status = statusFrom(kind, size, identity);
    return error;
}

FileError FileSystem::linkTarget(const std::filesystem::path&, std::filesystem::path&) {
    return FileError::Other;
}

FileError FileSystem::finalPath(const std::filesystem::path& path,
                                std::filesystem::path& resolved) {
    resolved = path.lexically_normal();
    return {};
}

bool FileSystem::mayWrite(const std::filesystem::path&) {
    return true;
}

bool FileSystem::mayChangeNamesIn(const std::filesystem::path&) {
    return true;
}

}  // namespace steinfall
