#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempFolder.h"
#include "app/Form1.h"
#include "doubles/FixedClock.h"
#include "doubles/RecordingWindow.h"
#include "doubles/ScriptedRandom.h"

namespace steinfall {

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
