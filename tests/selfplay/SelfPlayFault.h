#pragma once

#include <stdexcept>

namespace steinfall {

// Something the game did that a self-play run must not go on from; the message says what.
class SelfPlayFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace steinfall
