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

// Setting a switch runs its change handler when the state changes. A settings file that is still
// empty, as after the first start, turns every switch on.
void Form1::loadSettings() {
    const auto hasLines = folder_.probe(fileNames::settings);
    if (!hasLines) return;
    if (!*hasLines) {
        for (const Control checkBox : switches) window_.setCheckState(checkBox, 1);
        return;
    }
    const auto settings = readSettings(folder_);
    if (!settings) return;
    window_.setPosition(settings->position);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        window_.setCheckState(switches[i], settings->switches[i]);
    }
}

void Form1::saveSettings() {
    Settings settings{window_.position(), {}};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        settings.switches[i] = window_.checkState(switches[i]);
    }
    folder_.replace(fileNames::settings, settingsText(settings));
}

}  // namespace steinfall
