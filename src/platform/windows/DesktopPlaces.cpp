#include "platform/DesktopPlaces.h"

namespace steinfall {

// Explorer shows the saved games' folder, %USERPROFILE%\Saved Games, as "Gespeicherte Spiele".
const DesktopPlaces& desktopPlaces() {
    static const DesktopPlaces places{
        "  --desktop   im Ordner %USERPROFILE%\\Saved Games\\STEINFALL spielen (im Explorer\n"
        "              \"Gespeicherte Spiele\"), wie beim Start aus dem Startmenü\n",
        "Darf STEINFALL in diesem Ordner nicht schreiben, etwa weil es ein Programmordner ist, "
        "starten Sie es über seinen Eintrag im Startmenü, der im Ordner \"Gespeicherte "
        "Spiele\\STEINFALL\" spielt, oder in einem Ordner, der Ihnen gehört."};
    return places;
}

}  // namespace steinfall
