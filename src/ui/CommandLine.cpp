#include "ui/CommandLine.h"

#include <QCommandLineParser>

#include "app/Version.h"

namespace steinfall {

namespace {
const QString helpText = QStringLiteral(
    "Aufruf: steinfall [--desktop]\n"
    "Vier in einer Reihe gegen einen Computer, der aus jedem Spiel lernt.\n"
    "Das Spiel legt seine Dateien in den Ordner, in dem es gestartet wird.\n"
    "\n"
    "Optionen:\n"
    "  --desktop   im Ordner $XDG_DATA_HOME/steinfall spielen (ohne XDG_DATA_HOME in\n"
    "              ~/.local/share/steinfall), wie beim Start aus dem Anwendungsmenü\n"
    "  --version   die Version zeigen\n"
    "  -h, --help  diese Hilfe zeigen\n");

// The first argument the parser did not take, as the user typed it.
QString firstUnknown(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& argument : arguments.mid(1)) {
        QString name = argument.section('=', 0, 0);
        while (name.startsWith('-')) name.remove(0, 1);
        if (unknown.contains(name) || parser.positionalArguments().contains(argument)) {
            return argument;
        }
    }
    return arguments.value(1);
}
}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption desktop("desktop");
    const QCommandLineOption version("version");
    const QCommandLineOption help(QStringList{"h", "help"});
    parser.addOptions({desktop, version, help});

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        return {CommandLine::Action::Refuse, false,
                QString("steinfall: unbekanntes Argument „%1“.\n"
                        "„steinfall --help“ zeigt, welche Optionen es gibt.\n")
                    .arg(firstUnknown(parser, arguments))};
    }
    if (parser.isSet(help)) return {CommandLine::Action::PrintHelp, false, helpText};
    if (parser.isSet(version)) {
        return {CommandLine::Action::PrintVersion, false,
                QString("steinfall %1\n")
                    .arg(QString::fromLatin1(gameVersion.data(), qsizetype(gameVersion.size())))};
    }
    return {CommandLine::Action::Play, parser.isSet(desktop), {}};
}

}  // namespace steinfall
