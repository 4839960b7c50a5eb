/*
 * Maps key presses to the controls they press and supplies the key help text; a held-down repeat,
 * or a key with any modifier but the keypad's, maps to nothing.
 */
#include "ui/Keys.h"

namespace steinfall {

std::optional<Control> controlOfKey(KeyPress key) {
    if (!key.plain || key.repeated) return std::nullopt;
    // A digit becomes its value, e.g. '3' gives 3 and so columnButtons[3]; characters below '0'
    // give negative values and those past the array's end fail the range check, so both fall
    // through.
    const int column = key.character - '0';
    if (column >= 0 && column < static_cast<int>(columnButtons.size())) {
        return columnButtons[static_cast<std::size_t>(column)];
    }
    // C in either case is the only letter that maps, and it gives Label1 rather than a column
    // button.
    if (key.character == 'C' || key.character == 'c') return Control::Label1;
    return std::nullopt;
}

bool pressesFocusedControl(KeyPress key) {
    return key.plain && !key.repeated && (key.character == ' ' || key.character == '\r');
}

std::string_view keysHelp() {
    return "Tasten\n"
           "0 bis 6: ein Stein in diese Spalte\n"
           "C: der Zug des Computers, solange „Computer“ anklickbar ist\n"
           "Tab, Umschalt+Tab: zum nächsten, zum vorigen Feld, in dieser Reihenfolge: Spielbrett, "
           "Spalte 0 bis 6, „Computer“ (nur wenn anklickbar), „Guter Zug“ (nur wenn sichtbar), "
           "die drei Schalter, die Ergebnisse, „Neustart“, „C I A O“\n"
           "Leertaste oder Eingabetaste: drückt das Feld, das den Fokus hat\n"
           "Ein Ergebnis hat keine eigene Taste: Sie erklären es mit Tab und Leertaste.\n"
           "F1: diese Hilfe; Escape schließt sie\n"
           "F2: die Bilanz Ihrer Spiele mit der Lernkurve des Computers gegen Sie; Escape "
           "schließt sie, das Spiel bleibt daneben bedienbar\n";
}

}  // namespace steinfall
