#include "ui/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "Version.h"

namespace steinfall {

namespace {
const std::string helpText =
    "Aufruf: steinfall [--desktop] [--bilanz]\n"
    "Vier in einer Reihe gegen einen Computer, der aus jedem Spiel lernt.\n"
    "Das Spiel legt seine Dateien in den Ordner, in dem es gestartet wird.\n"
    "\n"
    "Optionen:\n"
    "  --desktop   im Ordner $XDG_DATA_HOME/steinfall spielen (ohne XDG_DATA_HOME in\n"
    "              ~/.local/share/steinfall), wie beim Start aus dem Anwendungsmenü\n"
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
    // Without even the program's name there is nothing to read.
    explicit ParsedArguments(std::span<const std::string> arguments) : valid(!arguments.empty()) {
        bool onlyPositional = false;
        for (const std::string& argument : givenArguments(arguments)) {
            if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
                positional.push_back(argument);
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
    std::vector<std::string> unknown;
    std::vector<std::string> positional;
    bool valid;

private:
    void readLongOption(std::string_view argument) {
        const std::string name(argument.substr(2, argument.find('=') - 2));
        if (isOption(name)) {
            found.push_back(name);
        } else {
            unknown.push_back(name);
            valid = false;
        }
        if (argument.find('=') != std::string_view::npos) valid = false;
    }

    // A character beyond the first 65,536 counts as two halves, neither of which is an option or
    // matches an argument.
    void readShortOptions(std::string_view argument) {
        for (std::size_t at = 1; at < argument.size();) {
            const std::size_t length = characterLength(argument[at]);
            const std::string name(argument.substr(at, length));
            at += length;
            if (isOption(name)) {
                found.push_back(name);
                if (argument.substr(at).starts_with('=')) break;
                continue;
            }
            valid = false;
            if (length < 4) unknown.push_back(name);
        }
        if (argument.find('=') != std::string_view::npos) valid = false;
    }
};

// The first argument the parse did not take, as the user typed it.
std::string firstUnknown(const ParsedArguments& parsed, std::span<const std::string> arguments) {
    for (const std::string& argument : givenArguments(arguments)) {
        std::string_view name = std::string_view(argument).substr(0, argument.find('='));
        while (name.starts_with('-')) name.remove_prefix(1);
        if (contains(parsed.unknown, name) || contains(parsed.positional, argument)) {
            return argument;
        }
    }
    return arguments.size() > 1 ? arguments[1] : std::string();
}
}  // namespace

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    using Action = CommandLine::Action;
    const ParsedArguments parsed(arguments);
    if (!parsed.valid || !parsed.positional.empty()) {
        return {Action::Refuse, false,
                "steinfall: unbekanntes Argument „" + firstUnknown(parsed, arguments) +
                    "“.\n„steinfall --help“ zeigt, welche Optionen es gibt.\n"};
    }
    if (parsed.isSet("h") || parsed.isSet("help")) return {Action::PrintHelp, false, helpText};
    if (parsed.isSet("version")) {
        return {Action::PrintVersion, false, "steinfall " + std::string(gameVersion) + "\n"};
    }
    if (parsed.isSet("bilanz")) return {Action::PrintBilanz, parsed.isSet("desktop"), {}};
    return {Action::Play, parsed.isSet("desktop"), {}};
}

}  // namespace steinfall
