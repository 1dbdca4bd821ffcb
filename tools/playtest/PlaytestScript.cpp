#include "PlaytestScript.h"

#include <charconv>
#include <sstream>

#include "platform/Input.h"

namespace {

struct KeyName {
    const char* name;
    uint8_t code;
};

namespace scan = platform::input::scan;
constexpr KeyName kKeys[] = {
    {"Escape", scan::kEscape}, {"Return", scan::kReturn}, {"Backspace", scan::kBackspace},
    {"Up", scan::kUp},         {"Down", scan::kDown},     {"Left", scan::kLeft},
    {"Right", scan::kRight},   {"F1", scan::F(1)},        {"F2", scan::F(2)},
    {"F3", scan::F(3)},        {"F4", scan::F(4)},        {"F5", scan::F(5)},
    {"F6", scan::F(6)},        {"F7", scan::F(7)},        {"F8", scan::F(8)},
    {"1", scan::Digit(1)},     {"2", scan::Digit(2)},     {"3", scan::Digit(3)},
    {"4", scan::Digit(4)},     {"5", scan::Digit(5)},     {"6", scan::Digit(6)},
    {"7", scan::Digit(7)},     {"8", scan::Digit(8)},     {"9", scan::Digit(9)},
};

struct CommandName {
    const char* name;
    PlaytestCommand::Kind kind;
    int numbers;     // numbers it takes
    int optional;    // of which may be left out
    bool takesText;  // the rest of the line is its argument
};

using K = PlaytestCommand::Kind;
constexpr CommandName kCommands[] = {
    {"wait", K::Wait, 1, 0, false},
    {"wait-state", K::WaitState, 2, 1, false},
    {"move", K::Move, 2, 0, false},
    {"press", K::Press, 0, 0, false},
    {"release", K::Release, 0, 0, false},
    {"click", K::Click, 2, 0, false},
    {"key", K::Key, 0, 0, true},
    {"keydown", K::KeyDown, 0, 0, true},
    {"keyup", K::KeyUp, 0, 0, true},
    {"type", K::Type, 0, 0, true},
    {"screenshot", K::Screenshot, 0, 0, true},
    {"expect-state", K::ExpectState, 1, 0, false},
    {"expect-quit", K::ExpectQuit, 0, 0, false},
};

constexpr int32_t kDefaultWaitStateMs = 20000;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

bool ToNumber(std::string_view word, int32_t& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

bool ParseLine(std::string_view line, PlaytestCommand& command, std::string& problem) {
    std::string_view rest = line;
    const std::string_view name = NextWord(rest);
    for (const CommandName& known : kCommands) {
        if (name != known.name) continue;
        command.kind = known.kind;
        if (known.takesText) {
            command.text = std::string(Trim(rest));
            if (command.text.empty()) return problem = "needs an argument", false;
            const bool isKey = known.kind == K::Key || known.kind == K::KeyDown || known.kind == K::KeyUp;
            if (isKey && PlaytestKeyCode(command.text) == 0)
                return problem = "unknown key " + command.text, false;
            return true;
        }
        int32_t* numbers[2] = {&command.a, &command.b};
        if (known.kind == K::WaitState) command.b = kDefaultWaitStateMs;
        for (int i = 0; i < known.numbers; ++i) {
            const std::string_view word = NextWord(rest);
            if (word.empty() && i >= known.numbers - known.optional) break;
            if (!ToNumber(word, *numbers[i])) return problem = "needs a number", false;
        }
        if (!Trim(rest).empty()) return problem = "too many arguments", false;
        return true;
    }
    problem = "unknown command " + std::string(name);
    return false;
}

}  // namespace

uint8_t PlaytestKeyCode(std::string_view name) {
    for (const KeyName& key : kKeys)
        if (name == key.name) return key.code;
    return 0;
}

bool ParsePlaytestScript(std::string_view script, std::vector<PlaytestCommand>& commands,
                         std::string& error) {
    commands.clear();
    int lineNumber = 0;
    while (!script.empty()) {
        ++lineNumber;
        const size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        const size_t comment = line.find('#');
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;
        PlaytestCommand command;
        command.line = lineNumber;
        std::string problem;
        if (!ParseLine(line, command, problem)) {
            std::ostringstream message;
            message << "line " << lineNumber << ": " << problem;
            error = message.str();
            return false;
        }
        commands.push_back(std::move(command));
    }
    return true;
}
