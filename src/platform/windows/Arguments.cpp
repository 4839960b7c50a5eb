/*
 * Turns Windows' own UTF-16 command line into UTF-8 arguments, the program's name first.
 */
#include "platform/Arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/windows/Wide.h"

namespace steinfall {

std::vector<std::string> argumentsOf(int, char**) {
    int count = 0;
    // argc and argv are ignored because they use the narrow code page; the wide command line keeps
    // every character.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 0; k < count; ++k) arguments.push_back(utf8OfWide(wide[k]));
    // The array comes from one allocation, freed here after its strings have been copied.
    LocalFree(wide);
    return arguments;
}

}  // namespace steinfall
