// STEINFALL: four in a row against a computer that learns from every game. The game keeps its
// files in the folder it is started in.

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "app/Clock.h"
#include "app/Form1.h"
#include "app/Random.h"
#include "ui/QtWindow.h"

namespace {
// The folder the game was started in. One that has since been removed has no name any more;
// start-up then finds it unusable and says so.
std::filesystem::path workingFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("steinfall");

    steinfall::QtWindow window;
    const steinfall::SystemClock clock;
    steinfall::MersenneRandom random;
    steinfall::Form1 game(window, clock, random, workingFolder());

    game.startUp();
    // Start-up ends the program at once when it cannot work in its folder.
    if (window.ended()) return EXIT_FAILURE;
    window.show();
    return QApplication::exec();
}
