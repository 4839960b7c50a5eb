#include "ui/CommandLine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Version.h"
#include "platform/DesktopPlaces.h"

namespace steinfall {

namespace {
const std::string helpText =
    "Aufruf: steinfall [--desktop] [--bilanz]\n"
    "Vier in einer Reihe gegen einen Computer, der aus jedem Spiel lernt.\n"
    "Das Spiel legt seine Dateien in den Ordner, in dem es gestartet wird.\n"
    "\n"
    "Optionen:\n" +
    std::string(desktopPlaces().desktopOption) +
    "  --bilanz    die Bilanz Ihrer Spiele zeigen und enden, ohne eine Datei zu ändern,\n"
    "              auch während im selben Ordner gespielt wird\n"
    "  --version   die Version zeigen\n"
    "  -h, --help  diese Hilfe zeigen\n";

constexpr std::array<std::string_view, 5> optionNames = {"desktop", "bilanz", "version", "h",
                                                         "help"};

bool isOption(std::string_view name) {
    return std::find(optionNames.begin(), optionNames.end(), name) != optionNames.end();
}

bool contains(const std::vector<std::string>& items, std::string_view item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The length of the UTF-8 character that begins with this byte.
std::size_t characterLength(char first) {
    const auto byte = static_cast<unsigned char>(first);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// The arguments after the program's name.
std::span<const std::string> givenArguments(std::span<const std::string> arguments) {
    return arguments.empty() ? arguments : arguments.subspan(1);
}

// The arguments as the game has always read them: "--name" is one option, "-abc" the options a,
// b and c, "--" makes every later argument positional, and "-" alone or anything without a dash
// is positional. None of the options takes a value, so "=" after one is an error.
class ParsedArguments {
public:
    explicit ParsedArguments(std::span<const std::string> arguments) {
        bool onlyPositional = false;
        for (const std::string& argument : givenArguments(arguments)) {
            if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
                refuse(argument);
            } else if (argument == "--") {
                onlyPositional = true;
            } else if (argument[1] == '-') {
                readLongOption(argument);
            } else {
                readShortOptions(argument);
            }
        }
    }

    bool isSet(std::string_view name) const { return contains(found, name); }

    std::vector<std::string> found;
    // The first argument the game cannot take, as the user typed it.
    std::optional<std::string> refused;

private:
    void refuse(const std::string& argument) {
        if (!refused) refused = argument;
    }

    void readLongOption(const std::string& argument) {
        const std::string name = argument.substr(2, argument.find('=') - 2);
        if (!isOption(name) || argument.find('=') != std::string::npos) refuse(argument);
        if (isOption(name)) found.push_back(name);
    }

    // A character beyond the first 65,536 counts as two halves, neither of which is an option.
    void readShortOptions(const std::string& argument) {
        if (argument.find('=') != std::string::npos) refuse(argument);
        for (std::size_t at = 1; at < argument.size() && argument[at] != '=';) {
            const std::size_t length = characterLength(argument[at]);
            const std::string name = argument.substr(at, length);
            at += length;
            if (isOption(name)) {
                found.push_back(name);
            } else {
                refuse(argument);
            }
        }
    }
};

// Qt's own options, which Qt programs take: the game is not told by them but by the environment
// variables Qt reads instead, such as QT_QPA_PLATFORM, so its window stays as laid out.
bool isQtOption(std::string_view argument) {
    constexpr std::array<std::string_view, 14> qtOptions = {
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-reverse",       "-session", "-style",
        "-stylesheet",  "-widgetcount",        "-display",       "-geometry"};
    const std::string_view option = argument.substr(0, argument.find('='));
    return std::find(qtOptions.begin(), qtOptions.end(), option) != qtOptions.end();
}

std::string refusalOf(const std::string& argument) {
    std::string text = "steinfall: unbekanntes Argument „" + argument + "“.\n";
    if (isQtOption(argument)) {
        text +=
            "STEINFALL nimmt keine Qt-Optionen an; Qt liest dieselben Wünsche aus\n"
            "Umgebungsvariablen wie QT_QPA_PLATFORM und QT_STYLE_OVERRIDE.\n";
    }
    return text + "„steinfall --help“ zeigt, welche Optionen es gibt.\n";
}
}  // namespace

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    using Action = CommandLine::Action;
    const ParsedArguments parsed(arguments);
    if (parsed.refused) return {Action::Refuse, false, refusalOf(*parsed.refused)};
    if (parsed.isSet("h") || parsed.isSet("help")) return {Action::PrintHelp, false, helpText};
    if (parsed.isSet("version")) {
        return {Action::PrintVersion, false, "steinfall " + std::string(gameVersion) + "\n"};
    }
    if (parsed.isSet("bilanz")) return {Action::PrintBilanz, parsed.isSet("desktop"), {}};
    return {Action::Play, parsed.isSet("desktop"), {}};
}

}  // namespace steinfall
