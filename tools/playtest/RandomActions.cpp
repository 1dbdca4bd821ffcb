#include "RandomActions.h"

#include "PlaytestScript.h"
#include "shell/GameImages.h"

namespace {

enum class Action { ClickButton, ClickAnywhere, QuickClick, RightClick, DragKnob, Drag, Hover, Key, Type, Wait };

// How often each action comes, out of the sum. Buttons take most clicks: that is where the screens act.
constexpr struct {
    Action action;
    uint32_t weight;
} kActions[] = {
    {Action::ClickButton, 30}, {Action::ClickAnywhere, 12}, {Action::QuickClick, 6}, {Action::RightClick, 6},
    {Action::DragKnob, 6},     {Action::Drag, 6},           {Action::Hover, 8},
    {Action::Key, 14},         {Action::Type, 4},           {Action::Wait, 8},
};

// One key in this many is Escape: it opens the quit dialog, whose other button ends the game and with it
// the course.
constexpr uint32_t kKeysPerEscape = 100;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int32_t kMaxTyped = 8;
constexpr int32_t kMaxHoverMs = 1200;
// A quick click is held for less than the driver's 100 ms, down to no time at all.
constexpr int32_t kMaxQuickHoldMs = 99;
// Long enough for a screen's animation or a timer to run out, short of a week summary's whole course.
constexpr int32_t kMaxWaitMs = 3000;

std::string Line(std::string_view command, const std::string& arguments) {
    return std::string(command) + " " + arguments;
}

}  // namespace

RandomActions::RandomActions(uint64_t seed) : state_(seed), keys_(PlaytestKeyNames()) {}

// SplitMix64: the same numbers on every machine and library, unlike the standard distributions.
uint32_t RandomActions::Below(uint32_t bound) {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return uint32_t(z % bound);
}

int32_t RandomActions::Between(int32_t low, int32_t high) { return low + int32_t(Below(uint32_t(high - low + 1))); }

std::string RandomActions::AnyPoint() {
    const int32_t x = Between(0, SCREEN_WIDTH - 1);
    return std::to_string(x) + " " + std::to_string(Between(0, SCREEN_HEIGHT - 1));
}

std::string RandomActions::PointIn(const QavRect& area) {
    const int32_t x = Between(area.left, area.right - 1);
    return std::to_string(x) + " " + std::to_string(Between(area.top, area.bottom - 1));
}

std::string RandomActions::PointAmong(const std::vector<QavRect>& areas) {
    if (areas.empty()) return AnyPoint();
    return PointIn(areas[Below(uint32_t(areas.size()))]);
}

std::string RandomActions::Letters() {
    std::string text;
    for (int32_t n = Between(1, kMaxTyped); n > 0; --n) text += kLetters[Below(uint32_t(kLetters.size()))];
    return text;
}

std::string RandomActions::Next(const std::vector<QavRect>& buttons, const std::vector<QavRect>& knobs) {
    uint32_t total = 0;
    for (const auto& entry : kActions) total += entry.weight;
    uint32_t pick = Below(total);
    Action action = kActions[0].action;
    for (const auto& entry : kActions) {
        if (pick < entry.weight) {
            action = entry.action;
            break;
        }
        pick -= entry.weight;
    }
    // Half the time a point where a button takes input, else anywhere.
    auto target = [&] { return Below(2) == 0 ? PointAmong(buttons) : AnyPoint(); };
    switch (action) {
        case Action::ClickButton: return Line("click", PointAmong(buttons));
        case Action::ClickAnywhere: return Line("click", AnyPoint());
        case Action::QuickClick: {
            const std::string at = target();
            return Line("move", at) + "\npress\n" + Line("wait", std::to_string(Between(0, kMaxQuickHoldMs))) +
                   "\nrelease";
        }
        case Action::RightClick: return Line("rclick", target());
        case Action::DragKnob: {
            const std::string from = knobs.empty() ? target() : PointAmong(knobs);
            return Line("drag", from + " " + target());
        }
        case Action::Drag: {
            const std::string from = target();
            return Line("drag", from + " " + target());
        }
        case Action::Hover: {
            const std::string at = target();
            return Line("hover", at + " " + std::to_string(Between(20, kMaxHoverMs)));
        }
        case Action::Key: {
            if (Below(kKeysPerEscape) == 0) return Line("key", "Escape");
            std::string_view key;
            while ((key = keys_[Below(uint32_t(keys_.size()))]) == "Escape") {}
            return Line("key", std::string(key));
        }
        case Action::Type: return Line("type", Letters());
        case Action::Wait: return Line("wait", std::to_string(Between(10, kMaxWaitMs)));
    }
    return {};
}
