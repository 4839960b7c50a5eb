#include "platform/Random.h"

namespace steinfall {

double MersenneRandom::next() {
    // 53 random bits over 2^53: never 1.0, which std::generate_canonical may return.
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

}  // namespace steinfall
