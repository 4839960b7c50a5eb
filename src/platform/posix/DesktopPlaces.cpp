/*
 * Supplies the German texts for the desktop folder on POSIX: one line of help for the --desktop
 * option, and the advice shown when the start folder is not writable.
 */
#include "platform/DesktopPlaces.h"

namespace steinfall {

const DesktopPlaces& desktopPlaces() {
    // Built once, on the first call, and shared by every later caller.
    static const DesktopPlaces places{
        "  --desktop   im Ordner $XDG_DATA_HOME/steinfall spielen (ohne XDG_DATA_HOME in\n"
        "              ~/.local/share/steinfall), wie beim Start aus dem Anwendungsmenü\n",
        "Darf STEINFALL in diesem Ordner nicht schreiben, starten Sie es aus dem Anwendungsmenü, "
        "das in ~/.local/share/steinfall spielt, oder in einem Ordner, der Ihnen gehört."};
    return places;
}

}  // namespace steinfall
