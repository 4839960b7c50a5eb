#include "Match.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "Opponent.h"
#include "SelfPlayFault.h"
#include "app/Form1.h"
#include "board/BoardDrawing.h"
#include "doubles/RecordingWindow.h"
#include "files/FileNames.h"

namespace steinfall {

namespace {
double secondsOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pieces are the circles drawn in the two sides' colours over the holes of the board.
std::optional<Piece> pieceDrawnIn(int colour) {
    if (colour == static_cast<int>(Colour::LightRed)) return Piece::Computer;
    if (colour == static_cast<int>(Colour::Yellow)) return Piece::Opponent;
    if (colour == static_cast<int>(Colour::Black)) return std::nullopt;
    throw SelfPlayFault("the board shows a circle in colour " + std::to_string(colour));
}

std::pair<int, int> cellAt(int x, int y) {
    for (int column = 0; column < RefereeBoard::columns; ++column) {
        for (int row = 0; row < RefereeBoard::rows; ++row) {
            const Point centre = holeCentre(column, row);
            if (centre.x == x && centre.y == y) return {column, row};
        }
    }
    throw SelfPlayFault("the board shows a circle off its holes");
}

// The column in which one piece of this side turns the board before into the board after.
int columnPlayed(const RefereeBoard& before, const RefereeBoard& after, Piece piece) {
    for (int column = 0; column < RefereeBoard::columns; ++column) {
        if (!before.isOpen(column)) continue;
        RefereeBoard expected = before;
        expected.drop(column, piece);
        if (expected == after) return column;
    }
    throw SelfPlayFault(piece == Piece::Computer
                            ? "the computer's move did not add exactly one piece of its own"
                            : "the column button did not drop exactly one human piece");
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file.flush()) throw SelfPlayFault("the memory could not be put back");
}
}  // namespace

struct Match::Program {
    Program(const Clock& clock, RandomSource& random, const std::filesystem::path& folder)
        : form(window, clock, random, folder) {}

    RecordingWindow window;
    Form1 form;
};

Match::Match(std::filesystem::path folder, ComputerSetting setting, std::uint32_t seed)
    : folder_(std::move(folder)),
      setting_(std::move(setting)),
      random_(seed),
      memoryCheck_(folder_) {
    startProgram();
    memoryAtStart_ = readBytes(folder_ / fileNames::memory);
    memoryLines_ = memoryCheck_.check(0).lines;
}

Match::~Match() = default;

// A first start in a new folder turns every switch on; a person then sets them as wanted. The
// computer's opening move, if it begins the very first game, is computed on an empty board and
// an empty memory, where every column scores alike: a column drawn at random, as rolled.
void Match::startProgram() {
    program_.reset();  // one program at a time in a folder
    program_ = std::make_unique<Program>(clock_, random_, folder_);
    program_->form.startUp();
    if (!program_->window.errors().empty()) {
        throw SelfPlayFault("the game would not start: " + program_->window.errors().front());
    }
    setSwitch(Control::Check1, 0);
    setSwitch(Control::Check2, setting_.computesMoves ? 1 : 0);
    setSwitch(Control::Check3, 1);
}

void Match::setSwitch(Control checkBox, int state) {
    if (program_->window[checkBox].check != state) press(checkBox);
}

// Clicks a control the way a person does; a control that takes no click, or an error box, stops
// the match.
void Match::press(Control control) {
    RecordingWindow& window = program_->window;
    if (!window.click(control)) {
        throw SelfPlayFault("the game took no click on " + std::string(nameOf(control)));
    }
    if (!window.errors().empty()) {
        throw SelfPlayFault("the game showed an error: " + window.errors().front());
    }
}

// The turn label takes clicks only while the computer's side is on turn.
bool Match::computerIsOnTurn() const {
    return program_->window[Control::Label1].enabled;
}

// What a person sees on the board: every circle drawn in a side's colour since it was cleared,
// in the order the pieces fell.
RefereeBoard Match::boardOnScreen() const {
    RefereeBoard board;
    for (const std::string& call : program_->window.surface()) {
        int x = 0, y = 0, radius = 0, colour = 0;
        if (std::sscanf(call.c_str(), "drawCircle %d %d %d %d", &x, &y, &radius, &colour) != 4) {
            continue;
        }
        const std::optional<Piece> piece = pieceDrawnIn(colour);
        if (!piece) continue;
        const auto [column, row] = cellAt(x, y);
        if (row != board.height(column))
            throw SelfPlayFault("a piece is drawn where none can fall");
        board.drop(column, *piece);
    }
    return board;
}

GameRecord Match::playGame(Opponent& opponent) {
    GameRecord record;
    RefereeBoard board = boardOnScreen();
    record.computerBegan = board.pieceCount() > 0;
    std::optional<Result> outcome;
    while (!(outcome = judge(board))) {
        board =
            computerIsOnTurn() ? letComputerMove(board, record) : letOpponentMove(board, opponent);
    }
    record.outcome = *outcome;
    record.moves = board.pieceCount();
    press(labelOf(*outcome));
    startNextGame(record);
    return record;
}

RefereeBoard Match::letComputerMove(const RefereeBoard& board, GameRecord& record) {
    const std::vector<int> threats = board.winningColumns(Piece::Opponent);
    record.computerMoveSeconds += secondsOf([this] { press(Control::Label1); });
    ++record.computerMoves;
    const RefereeBoard after = boardOnScreen();
    const int column = columnPlayed(board, after, Piece::Computer);
    const bool blocks = std::find(threats.begin(), threats.end(), column) != threats.end();
    if (setting_.praisesGoodMoves && (after.hasFour(Piece::Computer) || blocks)) {
        press(Control::Label7);
    }
    return after;
}

RefereeBoard Match::letOpponentMove(const RefereeBoard& board, Opponent& opponent) {
    const int column = opponent.chooseColumn(board);
    press(columnButtons[column]);
    const RefereeBoard after = boardOnScreen();
    if (columnPlayed(board, after, Piece::Opponent) != column) {
        throw SelfPlayFault("the piece fell into another column than its button's");
    }
    return after;
}

void Match::startNextGame(GameRecord& record) {
    if (setting_.keepsMemory) {
        record.newGameSeconds = secondsOf([this] { press(Control::Command9); });
        record.memory = memoryCheck_.check(memoryLines_);
        memoryLines_ = record.memory.lines;
        return;
    }
    press(Control::Command1);
    if (!program_->window.ended()) throw SelfPlayFault("\"C I A O\" did not end the program");
    program_.reset();
    record.memory = memoryCheck_.check(memoryLines_);
    writeBytes(folder_ / fileNames::memory, memoryAtStart_);
    startProgram();
}

}  // namespace steinfall
