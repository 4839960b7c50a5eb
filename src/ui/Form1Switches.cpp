// The three switches: their change handler, and how they are kept from one run to the next.

#include "app/Form1.h"
#include "files/FileNames.h"
#include "files/Settings.h"
#include "ui/Switches.h"

namespace steinfall {

void Form1::switchChanged(Control checkBox) {
    const int state = window_.checkState(checkBox);
    const auto caption = switchCaption(checkBox, state);
    if (!caption) return;  // the grey state keeps its caption and writes nothing
    window_.setCaption(checkBox, std::string(*caption));
    log_.writeSwitch(checkBox, state == 1);
}

// Setting a switch runs its change handler when the state changes. Every switch is on while there
// are no settings, as after the first start, and when they cannot be read: a file that cannot be
// read is left alone until the end, rather than overwritten with what it did not give.
void Form1::loadSettings() {
    const auto hasLines = folder_.probe(fileNames::settings);
    const auto settings = hasLines.value_or(false) ? readSettings(folder_) : std::nullopt;
    if (!hasLines || (*hasLines && !settings)) filesGivenUp_.insert(fileNames::settings);
    if (!settings) {
        for (const Control checkBox : switches) window_.setCheckState(checkBox, 1);
        return;
    }
    window_.setPosition(settings->position);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        window_.setCheckState(switches[i], settings->switches[i]);
    }
}

void Form1::saveSettings() {
    if (givenUp(fileNames::settings)) return;
    Settings settings{window_.position(), {}};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        settings.switches[i] = window_.checkState(switches[i]);
    }
    folder_.replace(fileNames::settings, settingsText(settings));
}

}  // namespace steinfall
