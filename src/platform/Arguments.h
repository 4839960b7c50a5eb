#pragma once

#include <string>
#include <vector>

namespace steinfall {

// The program's arguments in UTF-8, its name first. Windows reads them from its UTF-16 command
// line whatever the code page; POSIX hands them over as they were given.
std::vector<std::string> argumentsOf(int argc, char** argv);

}  // namespace steinfall
