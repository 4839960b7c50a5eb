/*
 * Builds the text of the help files the game writes: the read-me, the instructions and the news.
 * Each text is a list of lines joined by endedLines, which ends every line with CR LF, so each
 * paragraph is a single line. The read-me and the instructions put the version they are given into
 * their headings, and the instructions also take a date text. The news text takes no parameters.
 */
#include "files/HelpFiles.h"

#include <initializer_list>

namespace steinfall {

namespace {
// The line end is CR LF on every platform, not the system's own line end.
const std::string lineEnd = "\r\n";

// Each line is followed by CR LF; a paragraph stays one line, however long.
std::string endedLines(std::initializer_list<std::string> lines) {
    std::string text;
    // Each line and its end are appended in order. An empty string in the list yields a bare CR
    // LF, which is how the texts get blank lines between sections. For example, {"a", "", "b"}
    // gives "a\r\n\r\nb\r\n".
    for (const std::string& line : lines) text += line + lineEnd;
    // An empty list gives an empty string. Otherwise the text always ends with CR LF.
    return text;
}
}  // namespace

// The read-me has a title line and an underline naming the program and version, then an
// introduction. Sections follow on the requirements, on the first start, one paragraph per file
// the program creates, and on the switches. Each heading is a line of its own, and the empty
// string before each section gives the blank line that separates them.
std::string readMeText(std::string_view version) {
    // The view is turned into a std::string once because it is joined into the heading and the
    // introduction four times. operator+ joins a std::string with a string literal but not a view
    // with one.
    const std::string versionText(version);
    // The file names in this text are written out by hand, not taken from the fileNames constants.
    // Renaming a file means changing its name here as well.
    return endedLines({
        "Liesmich.txt",
        "------------ zu \"Quarlik.exe\" - Version " + versionText + " vom 10. Februar 2026.",
        "Das Programm \"Quarlik.exe\" " + versionText +
            " ist eine Umsetzung des Brettspiels \"Steinfall\" für Windows-Rechner. Mit der "
            "Version " +
            versionText +
            " spielen Sie gegen den Computer, gegen sich selbst oder gegen einen zweiten Spieler. "
            "Der Computer kann seine Züge auswürfeln oder mit \"Bedacht\" setzen. Das Programm ist "
            "zwar ziemlich dumm, lernt aber mit der Zeit dazu, denn es speichert alle Züge und "
            "berechnet daraus seinen nächsten Zug. Die Version " +
            versionText +
            " erkennt einige Fallen und reagiert darauf; damit erreicht sie eine beachtliche "
            "Spielstärke, die aber noch nicht reicht, um dauerhaft zu gewinnen. Was das Programm "
            "im Einzelnen tut, können Sie im Logbuch \"Quarlik.log\" nachverfolgen.",
        "",
        "Voraussetzungen",
        "Das Programm sollte auf jedem Windows-Rechner von Windows 3.11 bis Windows 11 laufen.",
        "Das Programm braucht keine Installation und lässt sich aus jedem beliebigen Verzeichnis "
        "per Mausklick starten. Es hat keine Netzwerkfunktionen und verbindet sich niemals mit dem "
        "Internet. Da es viele Dateien anlegt, braucht es in seinem Arbeitsverzeichnis das Recht, "
        "Dateien zu schreiben, zu lesen und zu ändern. Deshalb läuft es nicht von einer CD-ROM, "
        "wohl aber von einem USB-Stick oder einem anderen beschreibbaren Wechseldatenträger.",
        "",
        "Erster Start",
        "Starten Sie das Programm mit einem Doppelklick in einem leeren Verzeichnis. Danach "
        "entstehen dort die Dateien \"Anleitung.txt\", \"Liesmich.txt\", \"Quarlik.cfg\", "
        "\"Testbilder.txt\" und \"Datensammlung.txt\" und zusätzlich die beiden Logdateien "
        "\"LetztesSpiel.log\" und \"Quarlik.log\".",
        "",
        "\"Liesmich.txt\"",
        "Das ist die Datei, die Sie gerade lesen. Sie wird bei jedem Start neu geschrieben, "
        "bearbeitete Fassungen gehen dabei verloren.",
        "\"Anleitung.txt\"",
        "Sie enthält die Anleitung zum Spielen mit dem Programm und wird ebenfalls bei jedem Start "
        "überschrieben.",
        "\"Quarlik.cfg\"",
        "Hier speichert das Programm Angaben, die die Arbeit mit ihm erleichtern. Wenn Sie die "
        "Datei bearbeiten, macht das Programm danach womöglich seltsame Dinge. Löschen Sie sie "
        "dann einfach, danach funktioniert alles wieder wie am ersten Tag.",
        "\"Testbilder.txt\"",
        "Sie ist eine Sammlung von Fallen, die das Programm mit der Zeit vielleicht auch selbst "
        "abzuwehren gelernt hätte; mit dieser Vorlage macht das Spielen, also das Training, aber "
        "mehr Spaß. Die Datei wird vom Programm berechnet und bei jedem Start neu geschrieben.",
        "\"Datensammlung.txt\"",
        "Sie enthält alle Züge, die Sie, Ihre Mitspieler oder das Programm jemals gespielt haben. "
        "Sie ist das Gedächtnis des Programms: Zu jedem Zug speichert es dessen Güte und berechnet "
        "daraus neue Züge. Ist die Datei beschädigt oder wird sie gelöscht, beginnt das Programm "
        "seinen \"Lernprozess\" mit einer neuen \"Datensammlung.txt\" wieder bei null.",
        "Wenn Sie dem Programm beim Lernen zusehen wollen, nutzen Sie seine Dummheit: Spielen Sie "
        "immer wieder dieselben Züge und lassen Sie es in dieselbe Falle laufen, bis es irgendwann "
        "in eine andere tappt, und das immer wieder.",
        "\"LetztesSpiel.log\"",
        "Diese Datei erklärt sich von selbst: Sie enthält alle Züge des gerade beendeten Spiels "
        "und wird nach jedem neuen Spiel überschrieben.",
        "\"Quarlik.log\"",
        "Das ist das eigentliche Logbuch des Programms. Es enthält alle Angaben zu allen Spielen, "
        "die bisher mit dem Programm gespielt wurden.",
        "",
        "Schalter",
        "Neben den üblichen Befehlstasten hat das Programm 7 zusätzliche Schalter.",
        "Schalter: Computer / Spieler ",
        "Wenn der Computer seinen Stein setzen soll, klicken Sie mit der Maus auf die Anzeige, wer "
        "am Zug ist, solange dort \"Computer\" steht. Die Einstellung \"Spieler\" ist immer "
        "inaktiv.",
        "Schalter: 2.Spieler aktiv / nicht aktiv ",
        "Es gilt der Zustand, der gerade angezeigt wird. Ist der 2. Spieler aktiv, können Sie "
        "wahlweise den Computer oder den zweiten Spieler ziehen lassen. Ist der 2. Spieler nicht "
        "aktiv, sind die Befehlstasten für den zweiten Spieler gesperrt.",
        "Schalter: Computer nächten Zug berechnen / würfeln",
        "Diese Taste erklärt sich von selbst: Es gilt, was gerade auf ihr steht.",
        "Schalter: Spieler gewinnt / Taste: unentschieden / Taste Computer gewinnt ",
        "Da das Programm nicht selbst erkennt, ob ein Spiel zu Ende ist und wer gewonnen hat, "
        "müssen Sie es ihm durch Drücken der passenden Taste mitteilen. Das ist wichtig, denn nur "
        "so wird es ein bisschen klüger.",
        "Schalter: Guter Zug",
        "Am Ende jedes Spiels werden die Züge über \"Spieler gewinnt\" oder \"Computer gewinnt\" "
        "bewertet. Anfangs, wenn der Computer kaum gewinnen kann, werden deshalb auch gute Züge "
        "bestraft. Der Schalter \"Guter Zug\" ist nach jedem Zug des Computers aktiv; damit können "
        "Sie gute Züge belohnen, auch wenn das Programm das Spiel am Ende verliert.",
        "Anmerkung: Ist der 2. Spieler aktiv, können Sie sogar selbst als zweiter Spieler einen "
        "Zug setzen und ihn anschließend mit der \"Guter Zug\"-Taste belohnen, statt darauf zu "
        "warten, dass das Programm zufällig auf diesen Zug kommt.",
        "",  // the read-me ends with an empty line
    });
}

// The instructions have a heading with the version and the given date text, both inserted as they
// are. After a blank line come paragraphs on the board of 7 columns with 6 places each, on the aim
// of four in a row, on dropping a stone with the keys 0 to 6 and letting the computer move, and on
// what this version of the program can do. Here the version is converted inline, and the date is
// copied unformatted.
std::string instructionsText(std::string_view version, std::string_view date) {
    // The list has no trailing empty string, so the file ends with the closing line and its CR LF,
    // without a blank line after it.
    return endedLines({
        "Anleitung.txt",
        "------------- zu \"Quarlik.exe\" - Version " + std::string(version) + " vom " +
            std::string(date),
        "",
        "Das Brettspiel besteht aus einem senkrecht stehenden Rahmen, in den rote und gelbe "
        "Spielsteine eingeworfen werden. Er hat 7 senkrechte Schächte mit je 6 Plätzen, daher "
        "erhält jeder der beiden Spieler 21 Steine.",
        "",
        "Ziel des Spiles ist es,",
        "die eigenen Steine so einzuwerfen, dass eine Reihe aus vier von ihnen entsteht, "
        "waagerecht, senkrecht oder diagonal. Wer eine solche Reihe zuerst bildet, gewinnt das "
        "Spiel.",
        "",
        "Das Programm zeigt das blaue Spielbrett mit seinen 42 Öffnungen. Oben rechts steht, wer "
        "am Zug ist. Zu Beginn wird ausgewürfelt, wer anfängt; ist das der Computer, macht er "
        "sofort den ersten Zug. Sind Sie am Zug, werfen Sie mit einer der Tasten 0 bis 6 einen "
        "Stein über dieser Taste ein, der so weit nach unten fällt, wie es geht. Nach jedem "
        "Einwurf ist die andere Seite am Zug, und die Farbe oben rechts wechselt. Ist der Computer "
        "am Zug, klicken Sie auf das Feld mit der Aufschrift \"Computer\", und das Programm wirft "
        "seinen Stein ein. Ein Schacht, in dem schon 6 Steine liegen, nimmt keinen weiteren auf.",
        "",
        "Wenn Sie mit Computerspielen vertraut sind:",
        "Das Programm \"Quarlik.exe\" ist in dieser Version noch absolut dumm: \"Quarlik.exe\" "
        "kennt weder die Regeln, noch weiß es, ob, wann und wer gewonnen hat. Der Computer "
        "übernimmt nur die Mechanik des Einwerfens und würfelt bei Bedarf seinen eigenen Zug aus.",
        "",
        "Viel Spaß beim Spielen",
    });
}

// The news text has a heading, a line under it naming the version, and a note on the extended log
// entries, each ended by CR LF. The closing sentence is then appended bare. The version is part of
// the fixed text, so the whole text holds three CR LFs and its last byte is the final period.
std::string newsText() {
    // The news file stops right after its last sentence, without a line end.
    return endedLines({
               "Neuerungen",
               "---------- von \"Quarlik.exe\" - Version 2.6 vom 10.2.2026 ",
               "In  der neuen Version sind die Logbucheinträge deutlich erweitert worden. ",
           }) +
           "\"Quarlik.exe\" nutzt die gespeicherten Züge des Gegners jetzt viel besser und ist "
           "dadurch erheblich stärker geworden.";
}

}  // namespace steinfall
