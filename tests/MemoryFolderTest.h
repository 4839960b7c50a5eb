#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "GeneratedMemory.h"
#include "TempFolder.h"
#include "doubles/FixedClock.h"
#include "files/WorkingFolder.h"

namespace steinfall {

using Edit = std::function<bool(MemoryFile&)>;

// The two rewrites of a memory of 20 positions that a game makes.
inline const std::map<std::string, Edit> edits = {
    {"merge", [](MemoryFile& memory) { return merge(memory, GeneratedMemory(20)); }},
    {"reward", reward},
};

// A memory with a generated header in a folder of its own.
class MemoryFolderTest : public testing::Test {
protected:
    TempFolder temp;
    FixedClock clock;

    MemoryFile memoryOn(WorkingFolder& folder) {
        return MemoryFile(folder, clock, [] { return memoryHeader; });
    }

    // The folder holds these files and nothing else.
    void lay(const std::map<std::string, std::string>& files) {
        for (const std::string& name : temp.names()) std::filesystem::remove(temp.path() / name);
        for (const auto& [name, bytes] : files) temp.write(name, bytes);
    }

    // What the edit makes of the memory, on a healthy file system.
    std::string edited(const std::string& old, const Edit& edit) {
        lay({{"Datensammlung.txt", old}});
        WorkingFolder folder(temp.path());
        auto memory = memoryOn(folder);
        EXPECT_TRUE(edit(memory));
        return temp.read("Datensammlung.txt");
    }
};

}  // namespace steinfall
