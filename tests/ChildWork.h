#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

namespace steinfall {

// Work a test hands to a second process, so that it can kill it at any moment. The test program
// started with "--kind NAME ARGUMENTS..." does the work registered under NAME and ends with the
// status it returns.
using ChildWork = std::function<int(const std::vector<std::string>& arguments)>;

inline std::map<std::string, ChildWork>& childWorks() {
    static std::map<std::string, ChildWork> works;
    return works;
}

inline constexpr const char* childFlag = "--kind";

// Registers work at the program's start: `inline const bool x = registerChildWork(...)`.
inline bool registerChildWork(const std::string& name, ChildWork work) {
    return childWorks().emplace(name, std::move(work)).second;
}

inline std::vector<std::string> childArguments(const std::string& work,
                                               std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {childFlag, work});
    return arguments;
}

// The two processes speak through files: a word is written to a file at once, and the other side
// waits until the file holds it.
inline void sayWord(const std::filesystem::path& file, const std::string& word) {
    std::ofstream(file, std::ios::binary) << word;
}

inline std::string awaitWord(const std::filesystem::path& file) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        std::ifstream in(file, std::ios::binary);
        std::string word{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!word.empty()) return word;
    }
}

// A child that has done what it was started for and waits to be killed.
[[noreturn]] inline void waitToBeKilled() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace steinfall
