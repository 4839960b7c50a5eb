#include "app/Form1.h"

#include <cctype>
#include <utility>

#include "Version.h"
#include "board/BoardDescription.h"
#include "files/FileNames.h"
#include "files/HelpFiles.h"
#include "files/TimeText.h"
#include "memory/LastGameFile.h"
#include "platform/Clock.h"
#include "platform/DesktopPlaces.h"
#include "platform/Paths.h"
#include "player/Patterns.h"
#include "ui/Bilanz.h"

namespace steinfall {

namespace {
// The version text is the title's last four characters: "V" and the version.
static_assert(gameVersion.size() == 3, "a version of three characters, such as 2.6");

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

std::string joinMessages(const Messages& messages) {
    return joinLines(messages.notices) + (messages.notices.empty() ? "" : "\n") +
           joinLines(messages.problems);
}
}  // namespace

// Problems are shown once the outermost handler is done, so a switch changed inside another
// handler does not interrupt it; the news of the whole event follows them.
class Form1::HandlerScope {
public:
    explicit HandlerScope(Form1& form) : form_(form) { ++form_.handlerDepth_; }
    ~HandlerScope() {
        if (--form_.handlerDepth_ == 0) {
            form_.reportProblems();
            form_.tellNews();
        }
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    Form1& form_;
};

Form1::Form1(Window& window, const Clock& clock, RandomSource& random,
             std::filesystem::path workingFolder, FileSystem& fileSystem)
    : window_(window),
      clock_(clock),
      random_(random),
      folder_(std::move(workingFolder), fileSystem),
      lock_(fileSystem),
      log_(folder_, clock),
      memory_(folder_, clock, [this] {
          return memoryHeaderText(version(), Datum, timeText(clock_.now()).substr(0, 5));
      }) {
    window_.setEventHandler(*this);
}

std::string Form1::version() const {
    return Melder.substr(Melder.size() - 4);
}

void Form1::startUp() {
    Datum = dateText(clock_.now());
    Melder = "STEINFALL - V" + std::string(gameVersion);
    window_.setCaption(Control::Form1, Melder);
    if (!takeFolder()) return;
    ++handlerDepth_;
    const bool logStarted = startLog();
    const bool playable = logStarted && setUpGame();
    --handlerDepth_;
    if (playable) {
        reportProblems();
        tellNews();
        return;
    }
    // A log that holds the start of a run also holds its end.
    if (logStarted) log_.writeEnd();
    endInUnusableFolder();
}

// Nothing further is tried in a folder whose log cannot take the start.
bool Form1::startLog() {
    const auto hasLines = folder_.probe(fileNames::activityLog);
    if (!hasLines || (!*hasLines && !log_.writeHeader(Datum))) return false;
    return log_.writeStart(Datum);
}

// The memory is the one file the game cannot play without; any other costs only itself.
bool Form1::setUpGame() {
    loadSettings();
    Spielbeginn();
    const auto lowest = memory_.setUp();
    if (!lowest) return false;
    MiniWert = *lowest;
    writeStartUpFile(fileNames::readMe, readMeText(version()));
    writeStartUpFile(fileNames::instructions, instructionsText(version(), Datum));
    writeStartUpFile(fileNames::lastGame, lastGameHeader(Datum, timeText(clock_.now()),
                                                         {window_.checkState(Control::Check1),
                                                          window_.checkState(Control::Check2),
                                                          window_.checkState(Control::Check3)}));
    writeStartUpFile(fileNames::patterns, patternFileText(version()));
    writeStartUpFile(fileNames::news, newsText());
    return true;
}

void Form1::writeStartUpFile(std::string_view name, std::string_view text) {
    if (!folder_.replace(name, text)) filesGivenUp_.insert(name);
}

bool Form1::givenUp(std::string_view name) const {
    return filesGivenUp_.contains(name);
}

void Form1::endInUnusableFolder() {
    window_.showError("STEINFALL kann in seinem Ordner \"" + utf8Of(folder_.path()) +
                      "\" nicht arbeiten und wird beendet.\n\n" +
                      joinMessages(folder_.takeMessages()) + "\n" +
                      std::string(desktopPlaces().ownFolderAdvice));
    endRun();
}

// Two games in one folder would overwrite each other's memory, so the second one ends at once,
// before it has changed any file. Where the game playing in the folder comes to the front in its
// place, the player sees what he asked for and needs no message. A game elsewhere whose memory is
// a link into this folder holds it too, and does not answer.
bool Form1::takeFolder() {
    const std::string identity = folderIdentity();
    switch (lock_.take(folder_.path())) {
        case FolderLock::Outcome::Taken:
            if (!identity.empty()) window_.answerLaterStartsIn(identity);
            return true;
        case FolderLock::Outcome::HeldByAnother:
            if (!identity.empty() && window_.bringToFrontGameIn(identity)) break;
            window_.showError("Im Ordner \"" + utf8Of(folder_.path()) +
                              "\" läuft STEINFALL schon, oder ein STEINFALL in einem anderen "
                              "Ordner benutzt über eine Verknüpfung das Gedächtnis darin. Ein "
                              "zweites Spiel würde dieses Gedächtnis gefährden; dieses zweite "
                              "wird beendet, ohne eine Datei zu ändern.");
            break;
        case FolderLock::Outcome::Failed:
            folder_.reportLock(lock_.error());
            endInUnusableFolder();
            return false;
    }
    endRun();
    return false;
}

// The same for every path to the folder; empty where the system does not tell it.
std::string Form1::folderIdentity() const {
    FileStatus status;
    if (folder_.fileSystem().statusAt(folder_.path(), Links::Follow, status)) return {};
    return status.identity.text();
}

void Form1::endRun() {
    lock_.release();
    window_.endProgram();
}

void Form1::clicked(Control control) {
    HandlerScope scope(*this);
    if (const int column = columnOf(control); column >= 0) {
        columnClicked(column);
        return;
    }
    if (const auto result = resultOf(control)) {
        resultDeclared(*result);
        return;
    }
    switch (control) {
        case Control::Label1:
            Computerzug();
            break;
        case Control::Label7:
            goodMoveClicked();
            break;
        case Control::Command9:
            newGameClicked();
            break;
        case Control::Command1:
            exitClicked();
            break;
        default:
            break;  // the other controls take no clicks that mean anything
    }
}

void Form1::checkChanged(Control checkBox) {
    HandlerScope scope(*this);
    switchChanged(checkBox);
}

std::string Form1::helpText() const {
    return instructionsText(version(), Datum) + "\r\n" + readMeText(version());
}

std::string Form1::boardDescription() const {
    return describeBoard(Feld);
}

// Reads only: beside a running game it changes no file, no state and no lock.
std::unique_ptr<BilanzReading> Form1::readBilanz() const {
    return std::make_unique<BilanzReading>(folder_.fileSystem(), folder_.path());
}

// The session's end ends the run as "C I A O" does. Before a result is declared nobody has said
// who won, so only then is the game not learnt.
void Form1::sessionEnding() {
    HandlerScope scope(*this);
    exitClicked();
}

void Form1::newGameClicked() {
    Spielauswertung();
    log_.writeNewGame();
    Spielbeginn();
}

// "C I A O" shows only once a result is declared; the session's end comes at any moment.
void Form1::exitClicked() {
    saveSettings();
    if (window_.isShown(Control::Command1)) Spielauswertung();
    log_.writeEnd();
    reportProblems("das Programm wird beendet");
    endRun();
}

void Form1::announce(std::string_view sentence) {
    if (!news_.empty()) news_ += ' ';
    news_ += sentence;
}

void Form1::tellNews() {
    if (!news_.empty()) window_.announce(std::exchange(news_, {}));
}

// A problem's message says that its files stayed unchanged only when they did.
void Form1::reportProblems(std::string_view consequence) {
    const Messages messages = folder_.takeMessages();
    if (messages.empty()) return;
    std::string text = joinMessages(messages);
    if (!messages.problems.empty()) {
        std::string ending(consequence);
        if (messages.filesUnchanged) {
            ending = "Die betroffenen Dateien sind unverändert geblieben; " + ending;
        } else {
            ending[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ending[0])));
        }
        text += "\n" + ending + ".";
    }
    window_.showError(text);
}

}  // namespace steinfall
