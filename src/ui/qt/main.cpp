// STEINFALL: four in a row against a computer that learns from every game. The game keeps its
// files in the folder it is started in, or with --desktop in a folder of the user's own.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Version.h"
#include "app/Form1.h"
#include "platform/Arguments.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "ui/Bilanz.h"
#include "ui/BilanzTexts.h"
#include "ui/CommandLine.h"
#include "ui/qt/QtWindow.h"

namespace {
// $XDG_DATA_HOME/steinfall, or ~/.local/share/steinfall.
QString desktopFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath("steinfall");
}

std::filesystem::path gameFolder(const steinfall::CommandLine& command) {
    return command.desktop ? steinfall::pathOfUtf8(desktopFolder().toStdString())
                           : steinfall::startFolder();
}

// Reads and creates nothing but what it prints.
int printBilanz(const steinfall::CommandLine& command) {
    const steinfall::Bilanz bilanz =
        steinfall::readBilanz(steinfall::FileSystem::system(), gameFolder(command));
    std::fputs(steinfall::bilanzReport(bilanz).c_str(), stdout);
    return bilanz.logError ? EXIT_FAILURE : EXIT_SUCCESS;
}
}  // namespace

int main(int argc, char* argv[]) {
    // Arguments are read before Qt starts, so --version and --bilanz need no display and write
    // nothing.
    using Action = steinfall::CommandLine::Action;
    const steinfall::CommandLine command =
        steinfall::parseCommandLine(steinfall::argumentsOf(argc, argv));
    if (command.action == Action::PrintBilanz) return printBilanz(command);
    if (command.action != Action::Play) {
        const bool refused = command.action == Action::Refuse;
        std::fputs(command.text.c_str(), refused ? stderr : stdout);
        return refused ? 2 : EXIT_SUCCESS;
    }

    // The window's class on X11, both its parts, and its app id on Wayland are the desktop entry's
    // name, so that a task bar shows the window with its menu entry and icon. A name the user
    // gives through RESOURCE_NAME stays his.
    const QString desktopId =
        QString::fromUtf8(steinfall::desktopId.data(), steinfall::desktopId.size());
    QCoreApplication::setApplicationName(desktopId);
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", desktopId.toUtf8());
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(desktopId);

    steinfall::QtWindow window;
    const steinfall::SystemClock clock;
    steinfall::MersenneRandom random;
    // A folder that cannot be created is left to start-up, which finds it unusable and says so.
    if (command.desktop) QDir().mkpath(desktopFolder());
    steinfall::Form1 game(window, clock, random, gameFolder(command));

    game.startUp();
    // Start-up ends the program at once when it cannot work in its folder, and where the game
    // playing there came to the front in its place.
    if (window.ended()) return EXIT_FAILURE;
    window.show();
    return QApplication::exec();
}
