/*
 * The lock is held by opening or creating the lock file and placing a non-blocking exclusive flock
 * on it. The descriptor stays open for as long as the lock is held.
 */
#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileSystem.h"

namespace steinfall {

FolderLock::Outcome FolderLock::take(const std::filesystem::path& lockFile) {
    release();
    // O_NONBLOCK keeps open from waiting when the name is a pipe. The S_ISREG check then refuses
    // the pipe.
    fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat status {};
    error_ = fd_ < 0                                ? errno
             : ::fstat(fd_, &status) != 0           ? errno
             : !S_ISREG(status.st_mode)             ? notAPlainFile
             : ::flock(fd_, LOCK_EX | LOCK_NB) != 0 ? errno
                                                    : 0;
    if (error_ == 0) return Outcome::Taken;
    release();
    // From flock, EWOULDBLOCK means another process holds the lock.
    return error_ == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Failed;
}

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace steinfall
