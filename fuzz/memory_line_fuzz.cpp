// A memory line and its value on arbitrary bytes: the position is characters 2 to 43, a new
// value keeps them, every value written reads back as itself, exactly, and a line whose value
// text counts as exact is the line the game writes for its value.

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "FuzzFolder.h"
#include "files/MemoryLine.h"
#include "files/Numbers.h"

using namespace steinfall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MemoryLine line{text};
    const auto position = line.position();
    FUZZ_CHECK(position.has_value() == (text.size() >= 43));
    if (position) FUZZ_CHECK(*position == text.substr(1, 42));

    const double value = line.value();
    if (!std::isfinite(value)) return 0;
    const std::string written = valueText(value);
    FUZZ_CHECK(leadingNumber(written) == value);
    FUZZ_CHECK(written.find_first_of("eE") == std::string::npos);
    if (position) {
        FUZZ_CHECK(MemoryLine{line.withValue(value)}.valueTextIsExact());
        if (line.valueTextIsExact()) FUZZ_CHECK(line.withValue(value) == text);
        const std::string replaced = line.withValue(value + 1);
        FUZZ_CHECK(replaced.substr(0, 43) == text.substr(0, 43));
        FUZZ_CHECK(replaced.substr(43) == valueText(value + 1));
    }
    return 0;
}
