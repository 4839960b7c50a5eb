#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "FixedClock.h"
#include "TempFolder.h"
#include "app/Form1.h"
#include "doubles/RecordingWindow.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace steinfall {

// Hands out the numbers a test scripts, and notes every seed.
class ScriptedRandom final : public RandomSource {
public:
    void seed(std::uint32_t seed) override { seeds.push_back(seed); }
    double next() override {
        if (numbers.empty()) {
            ADD_FAILURE() << "the game drew more random numbers than the test scripted";
            return 0;
        }
        const double number = numbers.front();
        numbers.pop_front();
        return number;
    }
    // The number that draws column c, 0 to 6.
    static double forColumn(int column) { return (column + 0.5) / 7; }
    // The numbers that draw the human side, or the computer's, to begin.
    static constexpr double humanBegins = 0.25;
    static constexpr double computerBegins = 0.75;

    std::deque<double> numbers;
    std::vector<std::uint32_t> seeds;
};

// One run of the game in a folder, through a recording window.
class Session {
public:
    Session(const TempFolder& folder, FixedClock& clock, ScriptedRandom& random,
            FileSystem& fileSystem = FileSystem::system())
        : form(window, clock, random, folder.path(), fileSystem) {}

    RecordingWindow window;
    Form1 form;

    const Form1State& state() const { return form.state(); }
    // Clicks a control; fails the test when the control takes no click.
    void click(Control control) { ASSERT_TRUE(window.click(control)) << nameOf(control); }
    void dropInto(int column) { click(columnButtons[column]); }
};

// A test's folder, clock and random numbers, and the runs of the game in them.
class SessionTest : public testing::Test {
protected:
    TempFolder folder;
    FixedClock clock;
    ScriptedRandom random;

    // Starts a run of the game; the random numbers it needs must be scripted first.
    Session& start() {
        runs_.push_back(std::make_unique<Session>(folder, clock, random));
        runs_.back()->form.startUp();
        return *runs_.back();
    }

private:
    std::vector<std::unique_ptr<Session>> runs_;
};

}  // namespace steinfall
