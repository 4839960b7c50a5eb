// The file system on Windows: handles, GetLastError, and paths in UTF-16. Every file is opened in
// binary and shared for reading, writing and deleting, so that the game can rename and delete
// its own files while it holds them open, as on POSIX.

#include "platform/FileSystem.h"

#include <windows.h>
#include <winioctl.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/FolderLock.h"
#include "platform/Paths.h"

namespace steinfall {

namespace {

using std::filesystem::file_type;
using std::filesystem::perms;

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileError fileErrorOf(DWORD number) {
    switch (number) {
        case ERROR_SUCCESS:
            return {};
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return {FileError::NoPermission, static_cast<int>(number)};
        case ERROR_WRITE_PROTECT:
            return {FileError::ReadOnlyDisk, static_cast<int>(number)};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {FileError::DiskFull, static_cast<int>(number)};
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE:
            return {FileError::Missing, static_cast<int>(number)};
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return {FileError::Exists, static_cast<int>(number)};
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return {FileError::InUse, static_cast<int>(number)};
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_FILE_CORRUPT:
        case ERROR_DISK_CORRUPT:
            return {FileError::DiskError, static_cast<int>(number)};
        case ERROR_CANT_RESOLVE_FILENAME:
            return {FileError::LinkLoop, static_cast<int>(number)};
        default:
            return {FileError::Other, static_cast<int>(number)};
    }
}

FileError lastError() {
    return fileErrorOf(GetLastError());
}

FileError outcomeOf(BOOL succeeded) {
    return succeeded ? FileError{} : lastError();
}

// Windows takes names of up to MAX_PATH characters, a folder's a few less, unless the name begins
// with "\\?\", which also turns off its cleaning: a longer name is handed over cleaned, with
// that prefix. A program may also declare itself aware of long names, which helps only where the
// system's switch for them is on.
std::wstring systemName(const std::filesystem::path& path) {
    constexpr std::size_t longestFolderName = MAX_PATH - 12;
    const std::wstring& name = path.native();
    if (name.size() < longestFolderName || !path.is_absolute() || name.starts_with(L"\\\\?\\")) {
        return name;
    }
    const std::wstring cleaned = path.lexically_normal().make_preferred().native();
    if (cleaned.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + cleaned.substr(2);
    return L"\\\\?\\" + cleaned;
}

HANDLE handleOf(FileHandle file) {
    return reinterpret_cast<HANDLE>(file.value);
}

FileHandle fileHandleOf(HANDLE handle) {
    return {reinterpret_cast<std::intptr_t>(handle)};
}

DWORD attributesAt(const std::filesystem::path& path) {
    return GetFileAttributesW(systemName(path).c_str());
}

bool isFolder(const std::filesystem::path& path) {
    const DWORD attributes = attributesAt(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Another program may hold one of the game's files for a moment, a virus scanner, a search indexer
// or a backup tool that saw it change, and Windows then refuses to open, rename or delete it. The
// game tries again after growing waits, 630 ms in all, before it takes the refusal as final.
constexpr std::array<DWORD, 6> retryWaitsInMilliseconds{10, 20, 40, 80, 160, 320};

// What a call asks of the files it names: their content, or, to rename or delete them, the right
// to delete them, which a program holding one without sharing its deletion keeps from the game.
enum class Needs { Content, Deletion };

// Whether another program holds this file without sharing its deletion: opening it for deletion
// is refused for sharing, not by the access list.
bool heldWithoutDeletion(const std::filesystem::path& path) {
    HANDLE handle = CreateFileW(systemName(path).c_str(), DELETE, shareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

// Why Windows refused a call about these paths, as far as the files tell. Windows says "access
// denied" for a file whose deletion is pending, and for a file another program holds when the
// game would rename or delete it: both are sharing violations that pass once the other program
// lets go. On a folder, a read-only file or a file the access list closes, it is final.
DWORD causeOf(DWORD number, Needs needs, std::initializer_list<std::filesystem::path> paths) {
    if (number != ERROR_ACCESS_DENIED) return number;
    bool held = false;
    for (const std::filesystem::path& path : paths) {
        const DWORD attributes = attributesAt(path);
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            held = held || GetLastError() == ERROR_ACCESS_DENIED;
        } else if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
            return number;
        } else {
            held = held || (needs == Needs::Deletion && heldWithoutDeletion(path));
        }
    }
    return held ? ERROR_SHARING_VIOLATION : number;
}

bool mayPass(DWORD cause) {
    return cause == ERROR_SHARING_VIOLATION || cause == ERROR_LOCK_VIOLATION;
}

// A call about the files at these paths, tried again while its refusal may pass. A refusal that
// stays is told by its cause.
template <class Call>
bool retried(Needs needs, std::initializer_list<std::filesystem::path> paths, Call call) {
    for (const DWORD wait : retryWaitsInMilliseconds) {
        if (call()) return true;
        const DWORD cause = causeOf(GetLastError(), needs, paths);
        SetLastError(cause);
        if (!mayPass(cause)) return false;
        Sleep(wait);
    }
    if (call()) return true;
    SetLastError(causeOf(GetLastError(), needs, paths));
    return false;
}

// Windows refuses a folder opened as a file, or renamed onto or deleted as one, with "access
// denied"; the game says what stands there instead.
FileError errorAt(const std::filesystem::path& path) {
    const FileError error = lastError();
    if (error.kind == FileError::NoPermission && isFolder(path)) {
        return {FileError::Folder, error.systemNumber};
    }
    return error;
}

// A handle for looking at a file, a folder or a link itself: no access to the content, so that no
// share mode of another program keeps it out.
HANDLE openToLookAt(const std::filesystem::path& path, Links links, DWORD access = 0) {
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (links == Links::Keep ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    return CreateFileW(systemName(path).c_str(), access, shareAll, nullptr, OPEN_EXISTING, flags,
                       nullptr);
}

// Only symbolic links and junctions are links; other reparse points (cloud placeholders,
// deduplicated files) are the files they stand for.
bool isLink(HANDLE handle, DWORD attributes) {
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) return false;
    return tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT;
}

file_type kindOf(HANDLE handle, DWORD attributes) {
    switch (GetFileType(handle)) {
        case FILE_TYPE_CHAR:
            return file_type::character;
        case FILE_TYPE_PIPE:
            return file_type::fifo;
        default:
            break;
    }
    if (isLink(handle, attributes)) return file_type::symlink;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return file_type::directory;
    return file_type::regular;
}

// Windows knows no permission bits: a read-only file reads as one nobody may write.
perms permissionsOf(DWORD attributes) {
    const perms everyone =
        (attributes & FILE_ATTRIBUTE_DIRECTORY)
            ? perms::all
            : perms::all & ~perms::owner_exec & ~perms::group_exec & ~perms::others_exec;
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return everyone & ~(perms::owner_write | perms::group_write | perms::others_write);
    }
    return everyone;
}

FileError statusOfHandle(HANDLE handle, FileStatus& status) {
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
        status = {type == FILE_TYPE_CHAR ? file_type::character : file_type::fifo,
                  0,
                  {},
                  perms::none,
                  {}};
        return {};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) return lastError();
    const DWORD attributes = information.dwFileAttributes;
    status.kind = kindOf(handle, attributes);
    status.size =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    status.identity = {
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    status.permissions = permissionsOf(attributes);
    status.owner = {};
    status.links = information.nNumberOfLinks;
    return {};
}

DWORD accessOf(OpenMode mode) {
    return mode == OpenMode::Read ? GENERIC_READ : GENERIC_WRITE;
}

DWORD dispositionOf(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read:
        case OpenMode::Append:
            return OPEN_EXISTING;
        case OpenMode::Create:
        case OpenMode::CreateToAppend:
            return CREATE_NEW;
    }
    return OPEN_EXISTING;
}

// ReadFile and WriteFile count bytes in a DWORD, so one call moves less than 4 GiB. Each call
// here moves at most 1 GiB: a read returns that much, a longer write goes on in further calls.
constexpr std::size_t largestTransfer = 1u << 30;

// A link's reparse data, as FSCTL_GET_REPARSE_POINT returns it.
struct LinkData {
    DWORD tag;
    WORD dataLength;
    WORD reserved;
    WORD substituteOffset;
    WORD substituteLength;
    WORD printOffset;
    WORD printLength;
};

constexpr ULONG relativeSymlink = 1;  // SYMLINK_FLAG_RELATIVE

// The NT form "\??\C:\x" as the Win32 form "C:\x"; "\\?\" likewise.
std::wstring withoutNtPrefix(std::wstring path) {
    for (const std::wstring prefix : {L"\\??\\UNC\\", L"\\\\?\\UNC\\"}) {
        if (path.starts_with(prefix)) return L"\\\\" + path.substr(prefix.size());
    }
    for (const std::wstring prefix : {L"\\??\\", L"\\\\?\\"}) {
        if (path.starts_with(prefix)) return path.substr(prefix.size());
    }
    return path;
}

}  // namespace

FileSystem& FileSystem::system() {
    static FileSystem real;
    return real;
}

FileError FileSystem::open(const std::filesystem::path& path, OpenMode mode, FileHandle& opened) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    const bool succeeded = retried(Needs::Content, {path}, [&] {
        handle = CreateFileW(systemName(path).c_str(), accessOf(mode), shareAll, nullptr,
                             dispositionOf(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
        return handle != INVALID_HANDLE_VALUE;
    });
    if (!succeeded) return errorAt(path);
    opened = fileHandleOf(handle);
    return {};
}

FileError FileSystem::read(FileHandle file, char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(std::min(size, largestTransfer));
    if (!ReadFile(handleOf(file), buffer, wanted, &read, nullptr)) {
        if (GetLastError() != ERROR_BROKEN_PIPE && GetLastError() != ERROR_HANDLE_EOF) {
            return lastError();
        }
        read = 0;
    }
    got = read;
    return {};
}

// Every write goes to the file's end, as the game only ever appends: to a new file, to the log,
// or after taking back a failed write.
FileError FileSystem::write(FileHandle file, std::string_view bytes) {
    while (!bytes.empty()) {
        OVERLAPPED atEnd{};
        atEnd.Offset = 0xFFFFFFFF;
        atEnd.OffsetHigh = 0xFFFFFFFF;
        DWORD written = 0;
        const DWORD size = static_cast<DWORD>(std::min(bytes.size(), largestTransfer));
        if (!WriteFile(handleOf(file), bytes.data(), size, &written, &atEnd)) return lastError();
        bytes.remove_prefix(written);
    }
    return {};
}

FileError FileSystem::sync(FileHandle file) {
    return outcomeOf(FlushFileBuffers(handleOf(file)));
}

FileError FileSystem::truncate(FileHandle file, std::uintmax_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return outcomeOf(
        SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end));
}

FileError FileSystem::close(FileHandle file) {
    std::erase_if(lockedFolders_, [file](const auto& locked) {
        if (locked.second.lock != file) return false;
        CloseHandle(handleOf(locked.second.folder));
        return true;
    });
    return outcomeOf(CloseHandle(handleOf(file)));
}

FileError FileSystem::statusOf(FileHandle file, FileStatus& status) {
    return statusOfHandle(handleOf(file), status);
}

FileError FileSystem::setPermissions(FileHandle file, std::filesystem::perms permissions) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(handleOf(file), FileBasicInfo, &basic, sizeof basic)) {
        return lastError();
    }
    constexpr perms writeBits = perms::owner_write | perms::group_write | perms::others_write;
    const bool readOnly = (permissions & writeBits) == perms::none;
    const DWORD others = basic.FileAttributes & ~FILE_ATTRIBUTE_READONLY;
    basic.FileAttributes = readOnly ? others | FILE_ATTRIBUTE_READONLY : others;
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    // Zero times leave the file's times as they are.
    basic.CreationTime.QuadPart = basic.LastAccessTime.QuadPart = 0;
    basic.LastWriteTime.QuadPart = basic.ChangeTime.QuadPart = 0;
    return outcomeOf(
        SetFileInformationByHandle(handleOf(file), FileBasicInfo, &basic, sizeof basic));
}

FileError FileSystem::setOwner(FileHandle, FileOwner) {
    return {};
}

// A folder cannot be locked on Windows: the lock is on the file Quarlik.lock in it, held open
// so that nobody may delete it while the game runs. The folder itself is held open as well,
// without sharing the right to delete it, which renaming it needs: so the folder keeps its name
// while the game works in it. The system lets go of both with the handles.
FileError FileSystem::lockFolder(const std::filesystem::path& folder, FileHandle& held) {
    const HANDLE folderHandle =
        CreateFileW(systemName(folder).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folderHandle == INVALID_HANDLE_VALUE) return lastError();
    const auto lockFile = folder / pathOfUtf8(folderLockFile);
    const HANDLE handle = CreateFileW(systemName(lockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD number = GetLastError();
        CloseHandle(folderHandle);
        // Another game holds the file open, without sharing the right to delete it.
        if (number == ERROR_SHARING_VIOLATION) {
            return {FileError::HeldByAnother, ERROR_SHARING_VIOLATION};
        }
        SetLastError(number);
        return errorAt(lockFile);
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        const DWORD number = GetLastError();
        CloseHandle(handle);
        CloseHandle(folderHandle);
        if (number == ERROR_LOCK_VIOLATION || number == ERROR_IO_PENDING) {
            return {FileError::HeldByAnother, static_cast<int>(number)};
        }
        return fileErrorOf(number);
    }
    held = fileHandleOf(handle);
    lockedFolders_[keyOf(folder)] = {held, fileHandleOf(folderHandle)};
    return {};
}

FileError FileSystem::renameNoReplace(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    if (retried(Needs::Deletion, {from, to}, [&] {
            return MoveFileExW(systemName(from).c_str(), systemName(to).c_str(),
                               MOVEFILE_WRITE_THROUGH);
        })) {
        return {};
    }
    const FileError error = errorAt(from);
    // A folder under the new name refuses as "access denied".
    if (error.kind == FileError::NoPermission && attributesAt(to) != INVALID_FILE_ATTRIBUTES) {
        return {FileError::Exists, error.systemNumber};
    }
    return error;
}

FileError FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (retried(Needs::Deletion, {from, to}, [&] {
            return MoveFileExW(systemName(from).c_str(), systemName(to).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        })) {
        return {};
    }
    return errorAt(to);
}

FileError FileSystem::remove(const std::filesystem::path& path) {
    return retried(Needs::Deletion, {path}, [&] { return DeleteFileW(systemName(path).c_str()); })
               ? FileError{}
               : errorAt(path);
}

// Windows forces a folder's changes of names through a handle to the folder where the file
// system can. Where it refuses, the renames rest on the file system alone: NTFS journals each
// rename, in order, though the last ones may be undone by a power loss; FAT promises nothing.
// MOVEFILE_WRITE_THROUGH forces only a move that copies between drives.
FileError FileSystem::syncFolder(const std::filesystem::path& folder) {
    const HANDLE handle = openToLookAt(folder, Links::Follow, GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) {
        const FileError error = lastError();
        return error.kind == FileError::NoPermission ? FileError{} : error;
    }
    const BOOL flushed = FlushFileBuffers(handle);
    const DWORD number = flushed ? ERROR_SUCCESS : GetLastError();
    CloseHandle(handle);
    if (number == ERROR_INVALID_FUNCTION || number == ERROR_ACCESS_DENIED ||
        number == ERROR_INVALID_PARAMETER) {
        return {};
    }
    return fileErrorOf(number);
}

FileError FileSystem::statusAt(const std::filesystem::path& path, Links links, FileStatus& status) {
    const HANDLE handle = openToLookAt(path, links);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    const FileError error = statusOfHandle(handle, status);
    CloseHandle(handle);
    return error;
}

FileError FileSystem::linkTarget(const std::filesystem::path& link, std::filesystem::path& target) {
    const HANDLE handle = openToLookAt(link, Links::Keep);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const BOOL read = DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                      static_cast<DWORD>(data.size()), &got, nullptr);
    const FileError error = read ? FileError{} : lastError();
    CloseHandle(handle);
    if (error) return error;

    LinkData header;
    std::memcpy(&header, data.data(), sizeof header);
    std::size_t names = sizeof header;
    if (header.tag == IO_REPARSE_TAG_SYMLINK) {
        names += sizeof(ULONG);
    } else if (header.tag != IO_REPARSE_TAG_MOUNT_POINT) {
        return {FileError::NotAPlainFile, ERROR_NOT_A_REPARSE_POINT};
    }
    const auto nameAt = [&](WORD offset, WORD length) {
        std::wstring name(length / sizeof(wchar_t), L'\0');
        std::memcpy(name.data(), data.data() + names + offset, length);
        return name;
    };
    std::wstring written = nameAt(header.printOffset, header.printLength);
    if (written.empty()) written = nameAt(header.substituteOffset, header.substituteLength);
    target = withoutNtPrefix(written);
    return {};
}

FileError FileSystem::finalPath(const std::filesystem::path& path,
                                std::filesystem::path& resolved) {
    const HANDLE handle = openToLookAt(path, Links::Follow);
    if (handle == INVALID_HANDLE_VALUE) return lastError();
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = 0;
    for (;;) {
        length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length < name.size()) break;
        name.resize(length);
    }
    const FileError error = length == 0 ? lastError() : FileError{};
    CloseHandle(handle);
    if (error) return error;
    name.resize(length);
    resolved = withoutNtPrefix(name);
    return {};
}

// Asks the system for the right to write rather than reading the attributes alone, so that a
// file's access list counts as well.
bool FileSystem::mayWrite(const std::filesystem::path& file) {
    const DWORD attributes = attributesAt(file);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return false;
    }
    const HANDLE handle = openToLookAt(file, Links::Follow, FILE_WRITE_DATA);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return true;
}

// The read-only attribute of a folder does not keep anyone from changing names in it; only its
// access list does. A new file and a file's new name need the right to add files to the folder;
// renaming or deleting a file also needs the right to delete it, which the file's own access list
// grants ("Modify" gives it) as well as the folder's right to delete its children, so that right
// is the file's to tell when it is renamed.
bool FileSystem::mayChangeNamesIn(const std::filesystem::path& folder) {
    const HANDLE handle = openToLookAt(folder, Links::Follow, FILE_ADD_FILE);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
}

}  // namespace steinfall
