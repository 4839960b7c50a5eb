#include "ui/Keys.h"

namespace steinfall {

std::optional<Control> controlOfKey(char key) {
    if (key >= '0' && key < '0' + static_cast<int>(columnButtons.size())) {
        return columnButtons[static_cast<std::size_t>(key - '0')];
    }
    if (key == 'C' || key == 'c') return Control::Label1;
    return std::nullopt;
}

std::string_view keysHelp() {
    return "Tasten\n"
           "0 bis 6: ein Stein in diese Spalte\n"
           "C: der Zug des Computers, wenn das Feld „Computer“ anklickbar ist\n"
           "Tab, Umschalt+Tab: zum nächsten, zum vorigen Feld: Spielbrett, Spalte 0 bis 6, "
           "„Computer“ (nur wenn anklickbar), „Guter Zug“, die Schalter, die Ergebnisse, "
           "„Neustart“, „C I A O“\n"
           "Leertaste oder Eingabe: drückt das Feld mit dem Fokus\n"
           "Ein Ergebnis hat keine eigene Taste: mit Tab hingehen, dann Leertaste.\n"
           "F1: diese Hilfe; Escape schließt sie\n";
}

}  // namespace steinfall
