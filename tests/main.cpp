// Runs the tests, or, started by a test as its second process, the work that test hands it.

#include <gtest/gtest.h>

#include "ChildWork.h"
#include "platform/Arguments.h"

int main(int argc, char** argv) {
    using namespace steinfall;
    const std::vector<std::string> arguments = argumentsOf(argc, argv);
    if (arguments.size() >= 3 && arguments[1] == childFlag) {
        const auto work = childWorks().find(arguments[2]);
        if (work == childWorks().end()) return 3;
        return work->second({arguments.begin() + 3, arguments.end()});
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
