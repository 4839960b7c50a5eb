// The three switches: their change handler, and how they are kept from one run to the next.

#include "app/Form1.h"
#include "files/FileNames.h"
#include "files/Settings.h"
#include "ui/Switches.h"

namespace steinfall {

void Form1::switchChanged(Control checkBox) {
    // The grey state keeps its caption and writes nothing.
    if (!showSwitchCaption(checkBox)) return;
    log_.writeSwitch(switchNumber(checkBox), window_.checkState(checkBox) == 1);
}

// Shows the caption of the switch's state and says whether there is one.
bool Form1::showSwitchCaption(Control checkBox) {
    const auto caption = switchCaption(checkBox, window_.checkState(checkBox));
    if (caption) window_.setCaption(checkBox, std::string(*caption));
    return caption.has_value();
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
    LineReader reader = folder_.read(fileNames::settings, settingsLimits);
    const Settings settings = readSettings(reader);
    window_.setPosition({settings.left, settings.top});
    for (std::size_t i = 0; i < switches.size(); ++i) {
        window_.setCheckState(switches[i], settings.switches[i]);
    }
}

void Form1::saveSettings() {
    const ScreenPosition position = window_.position();
    Settings settings{position.left, position.top, {}};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        settings.switches[i] = window_.checkState(switches[i]);
    }
    folder_.replace(fileNames::settings, settingsText(settings));
}

}  // namespace steinfall
