// The settings file on arbitrary bytes: it is read as start-up reads it, every switch comes out
// as 0, 1 or 2, and the settings written from it read back the same.

#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "files/Settings.h"

using namespace steinfall;

namespace {
Settings readBack(const std::string& bytes) {
    fuzzFolder().write("Quarlik.cfg", bytes);
    LineReader reader(FileSystem::system(), fuzzFolder().path() / "Quarlik.cfg", settingsLimits);
    return readSettings(reader);
}

bool same(const Settings& a, const Settings& b) {
    const auto equal = [](double x, double y) { return x == y || (x != x && y != y); };
    return equal(a.left, b.left) && equal(a.top, b.top) && a.switches == b.switches;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings settings = readBack(std::string(reinterpret_cast<const char*>(data), size));
    for (const int state : settings.switches) FUZZ_CHECK(state >= 0 && state <= 2);
    FUZZ_CHECK(same(readBack(settingsText(settings)), settings));
    return 0;
}
