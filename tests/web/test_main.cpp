// The game in the browser as the browser tests run it: the page's window and files, with the
// clock, the random numbers and the window's place that the test sets (TestSettings.js).

#include <emscripten.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "ui/web/WebGame.h"

extern "C" {
void steinfall_test_time(int* fields);
double steinfall_test_random();
void steinfall_test_position(double* place);
}

namespace steinfall {
namespace {

class TestClock final : public Clock {
public:
    LocalTime now() const override {
        std::array<int, 6> fields{};
        steinfall_test_time(fields.data());
        return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    }
};

// The numbers the test scripts; a number more than scripted stops the game, and so the test.
class TestRandom final : public RandomSource {
public:
    void seed(std::uint32_t) override {}
    double next() override {
        const double number = steinfall_test_random();
        if (std::isnan(number)) std::abort();
        return number;
    }
};

// Where the player has moved the browser's window, as a desktop would tell it.
class TestWindow final : public WebWindow {
public:
    std::optional<ScreenPosition> position() const override {
        std::array<double, 2> place{};
        steinfall_test_position(place.data());
        return ScreenPosition{place[0], place[1]};
    }
};

}  // namespace
}  // namespace steinfall

extern "C" EMSCRIPTEN_KEEPALIVE void steinfall_start() {
    static steinfall::TestWindow window;
    static const steinfall::TestClock clock;
    static steinfall::TestRandom random;
    steinfall::WebGame::start(window, clock, random);
}
