/*
 * Reports the names of files created in a folder or moved into it, through a nonblocking inotify
 * descriptor opened in the constructor. appeared() passes each pending event's name to note and
 * returns names_.
 */
#include "FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace steinfall {

struct FolderWatch::System {
    int fd;
};

FolderWatch::FolderWatch(const std::filesystem::path& folder)
    : system_(new System{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)}) {
    inotify_add_watch(system_->fd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
}

FolderWatch::~FolderWatch() {
    close(system_->fd);
}

std::vector<std::string> FolderWatch::appeared() {
    alignas(inotify_event) char buffer[64 * 1024];
    // The loop stops once read returns 0 or -1, which happens when no events are pending.
    for (ssize_t got; (got = read(system_->fd, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            note(event->len ? event->name : "");
            // Each record is its header plus `len` name bytes.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names_;
}

}  // namespace steinfall
