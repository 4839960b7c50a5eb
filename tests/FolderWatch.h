#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace steinfall {

// Notes, in order, the names of the files that come into being in a folder, whether created in
// place or renamed into it. Temporary names are left out.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~FolderWatch() { close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Each name once, at its first appearance.
    std::vector<std::string> appeared() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string name = event->len ? event->name : "";
                if (!name.ends_with(".tmp") &&
                    std::find(names_.begin(), names_.end(), name) == names_.end()) {
                    names_.push_back(name);
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names_;
    }

private:
    int fd_;
    std::vector<std::string> names_;
};

}  // namespace steinfall
