#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace steinfall {

// Notes, in order, the names of the files that come into being in a folder, whether created in
// place or renamed into it. Temporary names are left out, and so is the file a game locks its
// folder by on Windows. Watched through inotify on Linux and
// ReadDirectoryChangesW on Windows.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Each name once, at its first appearance.
    std::vector<std::string> appeared();

private:
    struct System;
    // Notes a name the system reported.
    void note(const std::string& name);

    std::unique_ptr<System> system_;
    std::vector<std::string> names_;
};

}  // namespace steinfall
