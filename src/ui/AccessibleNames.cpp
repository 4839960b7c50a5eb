/*
 * Names and describes the window's controls for screen readers, using Control's column and result
 * lookups and the wording of Announcements, so spoken text matches the captions. A label counts as
 * pressable exactly when accessibleNameOf gives it a name.
 */
#include "ui/AccessibleNames.h"

#include "board/BoardDescription.h"
#include "ui/Announcements.h"
#include "ui/Captions.h"

namespace steinfall {

std::string accessibleNameOf(Control control) {
    // Column buttons and result labels are checked first, so Command2 gets columnName(0).
    if (const int column = columnOf(control); column >= 0) return columnName(column);
    if (const std::optional<Result> result = resultOf(control))
        return std::string(resultName(*result));
    switch (control) {
        case Control::Bild1:
            return "Spielbrett";
        case Control::Label1:
            return "Computer zieht";
        case Control::Label7:
            return "Guter Zug";
        case Control::Command9:
            return "Neustart";
        case Control::Command1:
            return "C I A O, Programm beenden";
        case Control::Check1:
            return "Schalter 2. Spieler";
        case Control::Check2:
            return "Schalter Computer: nächsten Zug";
        case Control::Check3:
            return "Schalter Muster erkennen";
        // Form1, Label5, Label6 and Label8 get an empty name, so those three labels are not
        // pressable.
        default:
            return {};
    }
}

bool isPressableLabel(Control control) {
    return kindOf(control) == ControlKind::Label && !accessibleNameOf(control).empty();
}

bool isPressable(Control control) {
    const ControlKind kind = kindOf(control);
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
           isPressableLabel(control);
}

std::string accessibleDescriptionOf(Control control, std::string_view caption) {
    // Breaks become single line feeds, then spaces, so "Computer\n\rgewinnt" reads "Computer
    // gewinnt".
    std::string oneLine = withLineFeeds(caption);
    for (char& character : oneLine) {
        if (character == '\n') character = ' ';
    }
    // Only the turn label's caption is wrapped as "Am Zug: …".
    if (control == Control::Label1) return onTurnText(oneLine);
    if (kindOf(control) == ControlKind::CheckBox) return oneLine;
    return {};
}

}  // namespace steinfall
