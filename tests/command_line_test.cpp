/*
 * Tests parseCommandLine, which turns the arguments into an action, a desktop flag and the text to
 * print. Each test walks a table of argument lists through the same check, naming the list in the
 * trace so a failing case shows which list it was. The cases fix the rules: when --version and
 * --help are mixed the later one wins, while --desktop is dropped with either of them. Refusals
 * quote the first argument the game does not take, in German, and Qt's own options get an extra
 * hint about Qt's environment variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Version.h"
#include "ui/CommandLine.h"

namespace steinfall {
namespace {

// Puts the program name in front, where argv[0] would be, so each case lists only its options.
CommandLine parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "steinfall");
    return parseCommandLine(arguments);
}

// For {"--desktop", "-x"} this gives "[--desktop][-x]", which keeps empty arguments and spaces
// visible in the trace.
std::string bracketed(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

TEST(CommandLine, OptionsAreReadInLongAndShortForm) {
    using Action = CommandLine::Action;
    const struct {
        std::vector<std::string> arguments;
        Action action;
        bool desktop;
    } cases[] = {
        {{}, Action::Play, false},
        {{"--desktop"}, Action::Play, true},
        {{"--desktop", "--desktop"}, Action::Play, true},
        {{"--version"}, Action::PrintVersion, false},
        {{"--help"}, Action::PrintHelp, false},
        {{"-h"}, Action::PrintHelp, false},
        {{"--h"}, Action::PrintHelp, false},
        {{"-hh"}, Action::PrintHelp, false},
        {{"--version", "--help"}, Action::PrintHelp, false},
        {{"--desktop", "--version"}, Action::PrintVersion, false},
        {{"--bilanz"}, Action::PrintBilanz, false},
        {{"--bilanz", "--desktop"}, Action::PrintBilanz, true},
        {{"--bilanz", "--version"}, Action::PrintVersion, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bracketed(c.arguments));
        const CommandLine command = parse(c.arguments);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.desktop, c.desktop);
    }
    // The version text is one line: the program name, a space and gameVersion.
    EXPECT_EQ(parse({"--version"}).text, "steinfall " + std::string(gameVersion) + "\n");
    // The help text has to mention each option a player can give.
    EXPECT_NE(parse({"-h"}).text.find("--desktop"), std::string::npos);
    EXPECT_NE(parse({"-h"}).text.find("--bilanz"), std::string::npos);
}

// The refusal names the first argument the game does not take, as typed, never a later value.
TEST(CommandLine, RefusalNamesTheArgumentItDidNotTake) {
    const struct {
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {{"spiel"}, "spiel"},
        {{"--desktop", "--gibt-es-nicht"}, "--gibt-es-nicht"},
        {{"--desktop", "-"}, "-"},
        {{"--", "--desktop"}, "--desktop"},
        {{"-hx"}, "-hx"},
        {{"--desktop", "-x"}, "-x"},
        {{"--desktop=ja"}, "--desktop=ja"},
        {{"--desktop", "-h=ja"}, "-h=ja"},
        {{"--desktop", "-desktop"}, "-desktop"},
        {{"--version", "--Größe=3"}, "--Größe=3"},
        {{"--help", "-ß"}, "-ß"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bracketed(c.arguments));
        const CommandLine command = parse(c.arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Refuse);
        // The named argument appears between German quotation marks, exactly as typed, including
        // non-ASCII letters such as ß.
        EXPECT_EQ(command.text, "steinfall: unbekanntes Argument „" + c.named +
                                    "“.\n„steinfall --help“ zeigt, welche Optionen es gibt.\n");
    }
}

// Qt programs take Qt's own options; the game refuses them by name and tells the way Qt offers
// instead, which leaves its window as laid out.
TEST(CommandLine, QtOptionsAreRefusedByTheirNameWithTheEnvironmentToUseInstead) {
    const std::vector<std::string> cases[] = {
        {"-platform", "xcb"}, {"-style", "fusion"}, {"-style=fusion"}, {"--desktop", "-reverse"}};
    for (const auto& arguments : cases) {
        SCOPED_TRACE(bracketed(arguments));
        // The option named is the second argument after a leading --desktop, otherwise the first,
        // whole, so "-style=fusion" keeps its value.
        const std::string& option = arguments[0] == "--desktop" ? arguments[1] : arguments[0];
        EXPECT_EQ(parse(arguments).text,
                  "steinfall: unbekanntes Argument „" + option +
                      "“.\nSTEINFALL nimmt keine Qt-Optionen an; Qt liest dieselben Wünsche aus\n"
                      "Umgebungsvariablen wie QT_QPA_PLATFORM und QT_STYLE_OVERRIDE.\n„steinfall "
                      "--help“ zeigt, welche Optionen es gibt.\n");
    }
}

}  // namespace
}  // namespace steinfall
