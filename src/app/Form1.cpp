#include "app/Form1.h"

#include "app/Clock.h"
#include "app/Random.h"
#include "app/Version.h"
#include "board/BoardDescription.h"
#include "files/FileNames.h"
#include "files/HelpFiles.h"
#include "files/Windows1252.h"
#include "memory/LastGameFile.h"
#include "player/Patterns.h"

namespace steinfall {

namespace {
// The version text is the title's last four characters: "V" and the version.
static_assert(gameVersion.size() == 3, "a version of three characters, such as 2.6");

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}
}  // namespace

// Problems are shown once the outermost handler is done, so a switch changed inside another
// handler does not interrupt it.
class Form1::HandlerScope {
public:
    explicit HandlerScope(Form1& form) : form_(form) { ++form_.handlerDepth_; }
    ~HandlerScope() {
        if (--form_.handlerDepth_ == 0) form_.reportProblems();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    Form1& form_;
};

Form1::Form1(Window& window, const Clock& clock, RandomSource& random,
             std::filesystem::path workingFolder)
    : window_(window),
      clock_(clock),
      random_(random),
      folder_(std::move(workingFolder)),
      log_(folder_, clock),
      memory_(folder_, [this] {
          return memoryHeaderText(version(), Datum, timeText(clock_.now()).substr(0, 5));
      }) {
    window_.setEventHandler(*this);
}

std::string Form1::version() const {
    return Melder.substr(Melder.size() - 4);
}

void Form1::startUp() {
    ++handlerDepth_;
    Datum = dateText(clock_.now());
    Melder = "STEINFALL - V" + std::string(gameVersion);
    window_.setCaption(Control::Form1, Melder);
    if (folder_.probe(fileNames::activityLog) == false) log_.writeHeader(Datum);
    log_.writeStart(Datum);
    // Nothing further is tried in a folder that cannot even take the log.
    if (!folder_.hasProblems()) {
        loadSettings();
        Spielbeginn();
        MiniWert = memory_.setUp();
        folder_.replace(fileNames::readMe, readMeText(version()));
        folder_.replace(fileNames::instructions, instructionsText(version(), Datum));
        folder_.replace(fileNames::lastGame, lastGameHeader(Datum, timeText(clock_.now()),
                                                            {window_.checkState(Control::Check1),
                                                             window_.checkState(Control::Check2),
                                                             window_.checkState(Control::Check3)}));
        folder_.replace(fileNames::patterns, patternFileText(version()));
        folder_.replace(fileNames::news, newsText());
    }
    --handlerDepth_;
    if (folder_.hasProblems()) {
        window_.showError(
            "STEINFALL kann in seinem Ordner \"" + utf8ToWindows1252(folder_.path().string()) +
            "\" nicht arbeiten und wird beendet.\n\n" + joinLines(folder_.takeProblems()));
        window_.endProgram();
    }
}

void Form1::clicked(Control control) {
    HandlerScope scope(*this);
    if (const int column = columnOf(control); column >= 0) {
        columnClicked(column);
        return;
    }
    switch (control) {
        case Control::Label1:
            Computerzug();
            break;
        case Control::Label2:
            resultDeclared(Result::ComputerWins);
            break;
        case Control::Label3:
            resultDeclared(Result::HumanWins);
            break;
        case Control::Label4:
            resultDeclared(Result::Draw);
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

void Form1::newGameClicked() {
    Spielauswertung();
    log_.writeNewGame();
    Spielbeginn();
}

void Form1::exitClicked() {
    saveSettings();
    Spielauswertung();
    log_.writeEnd();
    reportProblems("das Programm wird beendet");
    window_.endProgram();
}

void Form1::reportProblems(std::string_view consequence) {
    if (!folder_.hasProblems()) return;
    window_.showError(joinLines(folder_.takeProblems()) +
                      "\nDie betroffenen Dateien sind unverändert geblieben; " +
                      std::string(consequence) + ".");
}

}  // namespace steinfall
