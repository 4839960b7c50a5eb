/*
 * Copies the command line's arguments into strings unchanged, the program's name first.
 */
#include "platform/Arguments.h"

namespace steinfall {

std::vector<std::string> argumentsOf(int argc, char** argv) {
    return {argv, argv + argc};
}

}  // namespace steinfall
