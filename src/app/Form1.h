#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "files/ActivityLog.h"
#include "files/WorkingFolder.h"
#include "memory/MemoryFile.h"
#include "memory/Result.h"
#include "platform/FolderLock.h"
#include "player/ColumnChoice.h"
#include "ui/Window.h"

namespace steinfall {

class Clock;
class MoveScoring;
class RandomSource;

// The game's module state: everything a run remembers between two events.
struct Form1State {
    Cells Feld = emptyBoard();                    // the board of the current game
    Cells Testfeld = emptyBoard();                // scratch board of the computed move
    std::array<std::string, cellCount> Stellung;  // entry k: the position after move k + 1
    int Runde = 0;                                // moves made in the current game
    Side Dran = Side::Mensch;                     // the side on turn
    int Spalte = 0;                               // column of the move about to be made
    bool Logon = false;                 // the move about to be made is a person's for the computer
    int Spieler = 1;                    // the side that began: 1 human, 2 computer
    Colour Farbe = Colour::Yellow;      // colour of the side on turn
    Colour Farbe1 = Colour::LightBlue;  // the board
    Colour Farbe2 = Colour::LightRed;   // the computer's side
    Colour Farbe3 = Colour::Yellow;     // the human side
    std::array<double, columns> Wertung{};  // column scores of the last computed move
    double MiniWert = 0;                    // lowest value seen in the memory
    char Gewinner = '-';                    // declared winner: "C", "M" or "-"
    std::int16_t Spielwert = 0;             // declared result value: 1, -1 or 0
    std::string Melder;                     // the window title, ending in the version
    std::string Datum;                      // the date of the start, D.M.YYYY
};

// The main window's logic: it owns the module state and answers every event of the window.
class Form1 final : private Form1State, public WindowEvents {
public:
    Form1(Window& window, const Clock& clock, RandomSource& random,
          std::filesystem::path workingFolder, FileSystem& fileSystem = FileSystem::system());
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Runs once, before the window is first shown. When another game plays in the folder, or its
    // memory or log cannot be used, the user is told and the program ends.
    void startUp();

    void clicked(Control control) override;
    void checkChanged(Control checkBox) override;
    std::string helpText() const override;
    std::string boardDescription() const override;
    std::unique_ptr<BilanzReading> readBilanz() const override;
    void sessionEnding() override;

    const Form1State& state() const { return *this; }

private:
    class HandlerScope;

    // Form1Turns.cpp and Form1NewGame.cpp
    void setzen();
    void dransein();
    void Spielfeldzeichnen();
    void Spielbeginn();
    void columnClicked(int column);
    void setTurn(Side side);
    void setColumnButtonsEnabled(bool enabled);
    void placeButton(Control button, int top);
    // Form1ComputerMove.cpp
    void Computerzug();
    OpenColumns openColumns() const;
    int computeColumn(const OpenColumns& open);
    void readPatterns(MoveScoring& scoring);
    // Form1Learning.cpp
    void resultDeclared(Result result);
    void Spielauswertung();
    void goodMoveClicked();
    // Form1Switches.cpp
    void switchChanged(Control checkBox);
    bool showSwitchCaption(Control checkBox);
    void loadSettings();
    void saveSettings();
    // Form1.cpp
    void newGameClicked();
    void exitClicked();
    std::string version() const;
    bool takeFolder();
    std::string folderIdentity() const;
    bool startLog();
    bool setUpGame();
    void writeStartUpFile(std::string_view name, std::string_view text);
    bool givenUp(std::string_view name) const;
    void endInUnusableFolder();
    void endRun();
    void reportProblems(std::string_view consequence = "das Spiel geht weiter");
    void announce(std::string_view sentence);
    void tellNews();

    Window& window_;
    const Clock& clock_;
    RandomSource& random_;
    WorkingFolder folder_;
    FolderLock lock_;
    ActivityLog log_;
    MemoryFile memory_;
    // Files other than the memory and the log that failed at start-up: the player has been told,
    // and the game leaves them alone until it ends.
    std::set<std::string_view> filesGivenUp_;
    // The stored position the window was given at start-up, or the default one: saved again
    // where the window system does not tell where the window is.
    ScreenPosition startPosition_;
    int handlerDepth_ = 0;
    // What a screen reader hears once the outermost handler is done, in the order it happened.
    std::string news_;
};

}  // namespace steinfall
