/*
 * Turns script text into a flat list of commands without running them. ParsePlaytestScript cuts
 * the text into lines, ParseLine finds a line's first word in kCommands, and the form in that row
 * picks how the rest is read. World values are looked up through SettableValueArguments and
 * ReadableValueArguments, so a wrong name or a missing number already stops the parse, but index
 * ranges are not checked here. Loops stay flat: a repeat and its end store each other's position
 * in the list. The first problem ends the parse and gets its line number on the way out.
 */
#include "PlaytestScript.h"

#include <charconv>

#include "PlaytestWorld.h"
#include "platform/Input.h"

namespace {

struct KeyName {
    const char* name;
    uint8_t code;
};

namespace scan = platform::input::scan;
// No row may carry code 0, because PlaytestKeyCode returns 0 for a name it does not find.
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

// What follows a command's name.
enum class Form {
    Numbers,  // up to four numbers, the last `optional` of them with a default
    Text,     // the rest of the line
    KeyName,  // a key name
    Expect,   // a world value's name, its indices, a comparison and a number
    Set,      // a world value's name and its numbers
};

// The optional numbers are counted in `numbers` too: hover has 3 with 1 optional, so it needs two
// and accepts three. Rows of the other forms leave both counts at 0.
struct CommandName {
    const char* name;
    PlaytestCommand::Kind kind;
    Form form;
    int numbers = 0;
    int optional = 0;
    int32_t byDefault = 0;  // the value of a number left out
};

using K = PlaytestCommand::Kind;
constexpr int32_t kDefaultWaitStateMs = 20000;
constexpr int32_t kDefaultHoverMs = 500;
constexpr CommandName kCommands[] = {
    {"wait", K::Wait, Form::Numbers, 1},
    {"wait-state", K::WaitState, Form::Numbers, 2, 1, kDefaultWaitStateMs},
    {"enter-state", K::EnterState, Form::Numbers, 1},
    {"move", K::Move, Form::Numbers, 2},
    {"press", K::Press, Form::Numbers},
    {"release", K::Release, Form::Numbers},
    {"click", K::Click, Form::Numbers, 2},
    {"rclick", K::RightClick, Form::Numbers, 2},
    {"hover", K::Hover, Form::Numbers, 3, 1, kDefaultHoverMs},
    {"drag", K::Drag, Form::Numbers, 4},
    {"key", K::Key, Form::KeyName},
    {"keydown", K::KeyDown, Form::KeyName},
    {"keyup", K::KeyUp, Form::KeyName},
    {"type", K::Type, Form::Text},
    {"screenshot", K::Screenshot, Form::Text},
    {"repeat", K::Repeat, Form::Numbers, 1},
    {"end", K::End, Form::Numbers},
    {"set", K::Set, Form::Set},
    {"expect", K::Expect, Form::Expect},
    {"expect-state", K::ExpectState, Form::Numbers, 1},
    {"expect-sound", K::ExpectSound, Form::Numbers, 1},
    {"expect-no-sound", K::ExpectNoSound, Form::Numbers, 1},
    {"expect-tooltip", K::ExpectTooltip, Form::Numbers, 1},
    {"expect-text", K::ExpectText, Form::Numbers, 1},
    {"expect-no-text", K::ExpectNoText, Form::Numbers, 1},
    {"expect-quit", K::ExpectQuit, Form::Numbers},
    {"reseed", K::Reseed, Form::Numbers, 1},
    {"print-hash", K::PrintHash, Form::Numbers},
};

struct CompareName {
    const char* name;
    PlaytestCompare compare;
};
constexpr CompareName kCompares[] = {
    {"==", PlaytestCompare::Equal},  {"!=", PlaytestCompare::NotEqual},
    {"<", PlaytestCompare::Less},    {"<=", PlaytestCompare::LessEqual},
    {">", PlaytestCompare::Greater}, {">=", PlaytestCompare::GreaterEqual},
};

constexpr int32_t kMaxRepeatCount = 10000;
// ParsePlaytestScript's error texts spell out this depth and the pass limit below as digits, so a
// change here must be made there as well.
constexpr size_t kMaxRepeatDepth = 8;
// Repeats inside each other multiply: the body of the innermost runs at most this often.
constexpr int64_t kMaxRepeatPasses = 100000;

// The result is a view into the same text. A trailing '\r' goes too, so a script with Windows line
// ends parses like one without.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts the first word off `rest` and leaves the remainder, so repeated calls walk along the line:
// "10 20" gives "10" and leaves " 20". A used-up line gives an empty word, which callers treat as
// a missing argument.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// The whole word has to be a number: "12x" stops at the x and fails, as do "+5" and a value beyond
// 32 bits. A minus sign is accepted.
bool ToNumber(std::string_view word, int32_t& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && error == std::errc{} && end == word.data() + word.size();
}

bool ReadNumbers(std::string_view& rest, int count, std::vector<int32_t>& numbers, std::string& problem) {
    for (int i = 0; i < count; ++i) {
        int32_t value = 0;
        if (!ToNumber(NextWord(rest), value)) return problem = "needs a number", false;
        numbers.push_back(value);
    }
    return true;
}

bool ParseNumbers(const CommandName& known, std::string_view& rest, PlaytestCommand& command,
                  std::string& problem) {
    // There are four slots, so a row in kCommands may not ask for more than four numbers.
    int32_t* numbers[4] = {&command.a, &command.b, &command.c, &command.d};
    for (int i = 0; i < known.numbers; ++i) {
        const std::string_view word = NextWord(rest);
        // A default stands in for a missing word at the tail: "hover 10 20" runs out at i = 2,
        // which is 3 - 1, so c becomes 500. A word that is present but not a number still fails.
        if (word.empty() && i >= known.numbers - known.optional) {
            *numbers[i] = known.byDefault;
            continue;
        }
        if (!ToNumber(word, *numbers[i])) return problem = "needs a number", false;
    }
    if (known.kind == K::Repeat && (command.a < 0 || command.a > kMaxRepeatCount))
        return problem = "repeat takes 0 to " + std::to_string(kMaxRepeatCount) + " times", false;
    return true;
}

// "expect house.money 0 >= 500" becomes text house.money, args {0}, compare GreaterEqual and a =
// 500; "set house.money 0 500" becomes args {0, 500}.
bool ParseWorldValue(const CommandName& known, std::string_view& rest, PlaytestCommand& command,
                     std::string& problem) {
    command.text = std::string(NextWord(rest));
    if (command.text.empty()) return problem = "needs a value's name", false;
    const int count =
        known.form == Form::Set ? SettableValueArguments(command.text) : ReadableValueArguments(command.text);
    if (count < 0) return problem = "unknown value " + command.text, false;
    if (!ReadNumbers(rest, count, command.args, problem)) return false;
    // The count of a settable value covers the new values as well, so set has nothing left to
    // read.
    if (known.form == Form::Set) return true;
    const std::string_view op = NextWord(rest);
    const CompareName* compare = nullptr;
    for (const CompareName& c : kCompares)
        if (op == c.name) compare = &c;
    if (compare == nullptr) return problem = "needs a comparison (== != < <= > >=)", false;
    command.compare = compare->compare;
    if (!ToNumber(NextWord(rest), command.a)) return problem = "needs a number", false;
    return true;
}

bool ParseLine(std::string_view line, PlaytestCommand& command, std::string& problem) {
    std::string_view rest = line;
    const std::string_view name = NextWord(rest);
    for (const CommandName& known : kCommands) {
        if (name != known.name) continue;
        command.kind = known.kind;
        switch (known.form) {
            case Form::Text:
            case Form::KeyName:
                // The argument is the rest of the line with its inner blanks kept, so these forms
                // return before the check for leftover words below.
                command.text = std::string(Trim(rest));
                if (command.text.empty()) return problem = "needs an argument", false;
                if (known.form == Form::KeyName && PlaytestKeyCode(command.text) == 0)
                    return problem = "unknown key " + command.text, false;
                return true;
            case Form::Numbers:
                if (!ParseNumbers(known, rest, command, problem)) return false;
                break;
            case Form::Expect:
            case Form::Set:
                if (!ParseWorldValue(known, rest, command, problem)) return false;
                break;
        }
        if (!Trim(rest).empty()) return problem = "too many arguments", false;
        return true;
    }
    problem = "unknown command " + std::string(name);
    return false;
}

std::string AtLine(int line, const std::string& problem) {
    return "line " + std::to_string(line) + ": " + problem;
}

}  // namespace

uint8_t PlaytestKeyCode(std::string_view name) {
    for (const KeyName& key : kKeys)
        if (name == key.name) return key.code;
    return 0;
}

std::vector<std::string_view> PlaytestKeyNames() {
    std::vector<std::string_view> names;
    for (const KeyName& key : kKeys) names.push_back(key.name);
    return names;
}

bool PlaytestCompareHolds(int64_t value, PlaytestCompare compare, int64_t target) {
    switch (compare) {
        case PlaytestCompare::Equal: return value == target;
        case PlaytestCompare::NotEqual: return value != target;
        case PlaytestCompare::Less: return value < target;
        case PlaytestCompare::LessEqual: return value <= target;
        case PlaytestCompare::Greater: return value > target;
        case PlaytestCompare::GreaterEqual: return value >= target;
    }
    return false;
}

const char* PlaytestCompareName(PlaytestCompare compare) {
    for (const CompareName& c : kCompares)
        if (c.compare == compare) return c.name;
    return "?";
}

// On failure `commands` keeps what was parsed before the bad line, so callers must go by the
// result. `error` is written only on failure.
bool ParsePlaytestScript(std::string_view script, std::vector<PlaytestCommand>& commands,
                         std::string& error) {
    commands.clear();
    // Positions, not pointers, since push_back may move the commands in memory.
    std::vector<size_t> openRepeats;
    int lineNumber = 0;
    while (!script.empty()) {
        // Blank and comment lines count too, which keeps the number equal to the one an editor
        // shows.
        ++lineNumber;
        const size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // The cut comes before the command is known, so a text argument cannot contain '#'.
        const size_t comment = line.find('#');
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;
        PlaytestCommand command;
        command.line = lineNumber;
        std::string problem;
        if (!ParseLine(line, command, problem)) return error = AtLine(lineNumber, problem), false;
        if (command.kind == K::Repeat) {
            if (openRepeats.size() == kMaxRepeatDepth)
                return error = AtLine(lineNumber, "repeats nested deeper than 8"), false;
            // The open repeats passed this same check, so the product never grows beyond 100000
            // times 10000, well inside 64 bits. "repeat 100" inside "repeat 1000" gives exactly
            // 100000 and passes; "repeat 101" there would fail.
            int64_t passes = command.a;
            for (size_t outer : openRepeats) passes *= commands[outer].a;
            if (passes > kMaxRepeatPasses)
                return error = AtLine(lineNumber, "repeats inside each other run more than 100000 times"),
                       false;
            openRepeats.push_back(commands.size());
        } else if (command.kind == K::End) {
            if (openRepeats.empty()) return error = AtLine(lineNumber, "end without repeat"), false;
            // size() is the position this end takes in the push below. For wait, repeat 3, click,
            // end, the repeat at 1 gets b = 3 and the end at 3 gets b = 1.
            command.b = int32_t(openRepeats.back());
            commands[openRepeats.back()].b = int32_t(commands.size());
            openRepeats.pop_back();
        }
        commands.push_back(std::move(command));
    }
    if (!openRepeats.empty())
        return error = AtLine(commands[openRepeats.back()].line, "repeat without end"), false;
    return true;
}
