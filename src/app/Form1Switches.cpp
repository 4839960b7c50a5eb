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
    startPosition_ = {settings->left, settings->top};
    window_.setPosition(startPosition_);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        window_.setCheckState(switches[i], settings->switches[i]);
    }
}

void Form1::saveSettings() {
    if (givenUp(fileNames::settings)) return;
    const ScreenPosition position = window_.position().value_or(startPosition_);
    Settings settings{position.left, position.top, {}};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        settings.switches[i] = window_.checkState(switches[i]);
    }
    folder_.replace(fileNames::settings, settingsText(settings));
}

}  // namespace steinfall
