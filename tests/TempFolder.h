#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "files/Windows1252.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"

namespace steinfall {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    // A name nobody has taken: creating the folder fails when it exists.
    TempFolder() {
        std::random_device random;
        do {
            path_ =
                std::filesystem::temp_directory_path() / ("steinfall-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    // Leaves behind what cannot be removed, such as a file another process still holds open.
    ~TempFolder() {
        clear();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool has(const std::string& name) const {
        return std::filesystem::exists(path_ / pathOfUtf8(name));
    }
    // The names of everything in the folder, sorted, but for the file a game locks its folder by
    // on Windows.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::string name = utf8Of(entry.path().filename());
            if (name != folderLockFile) found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Removes everything in the folder, read-only files too, which Windows deletes only once
    // they may be written.
    void clear() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
            if (!entry.is_symlink(ignored)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, ignored);
            }
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    std::string read(const std::string& name) const {
        // In one piece: the tests are compiled unoptimised, and a memory of 100,000 lines read
        // character by character takes a tenth of a second then.
        std::ifstream file(path_ / pathOfUtf8(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }
    // Every file of the folder with its bytes, by the names names() gives.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : names()) files[name] = read(name);
        return files;
    }
    // A file the game wrote, read as text: its Windows-1252 bytes turned into UTF-8.
    std::string text(const std::string& name) const { return windows1252ToUtf8(read(name)); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / pathOfUtf8(name), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace steinfall
