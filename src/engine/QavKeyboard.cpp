#include "engine/QavKeyboard.h"

#include <cstring>

#include "platform/Clock.h"
#include "platform/Input.h"

QavKeyFlags KeyFlags;
uint8_t KeyState[256];
uint8_t MapScrollLeft = 0;
uint8_t MapScrollRight = 0;
uint8_t MapScrollUp = 0;
uint8_t MapScrollDown = 0;

namespace {

namespace scan = platform::input::scan;

struct NamedKey {
    platform::input::ScanCode code;
    uint8_t QavKeyFlags::*flag;
};

constexpr NamedKey kNamedKeys[] = {
    {scan::kLeft, &QavKeyFlags::LeftArrow}, {scan::kRight, &QavKeyFlags::RightArrow},
    {scan::kUp, &QavKeyFlags::UpArrow},     {scan::kDown, &QavKeyFlags::DownArrow},
    {scan::kEscape, &QavKeyFlags::Escape},  {scan::kReturn, &QavKeyFlags::Return},
};

bool keyboardReady = false;

uint8_t Down(platform::input::ScanCode code) { return (KeyState[code] & 0x80) != 0 ? 1 : 0; }

// An arrow the menus step by: whether it was down at the last read, and a press the menu's key timer has
// not ticked over yet.
struct ArrowTap {
    uint8_t QavKeyFlags::*flag;
    bool wasDown = false;
    bool pending = false;
    uint32_t tickMark = 0;  // the timer's last tick when the press was read
};
ArrowTap arrowTaps[] = {{&QavKeyFlags::UpArrow}, {&QavKeyFlags::DownArrow}};
const QAV_FRAMETIMER* tapTimer = nullptr;

// A key timer that has not ticked for two of its intervals is not being read by any menu.
constexpr uint32_t kTickingIntervals = 2;

bool TapTimerTicking() {
    return tapTimer != nullptr && tapTimer->IsActive() &&
           platform::clock::NowMs() - tapTimer->Last() < kTickingIntervals * tapTimer->Interval();
}

void KeepArrowTaps() {
    const bool ticking = TapTimerTicking();
    for (ArrowTap& tap : arrowTaps) {
        const bool down = KeyFlags.*tap.flag != 0;
        if (!ticking) {
            tap.pending = false;
        } else if (down && !tap.wasDown) {
            tap.pending = true;
            tap.tickMark = tapTimer->Last();
        } else if (tap.pending && tapTimer->Last() != tap.tickMark) {
            tap.pending = false;
        }
        tap.wasDown = down;
        if (tap.pending) KeyFlags.*tap.flag = 1;
    }
}

}  // namespace

void InitKeyboard() {
    KeyFlags = QavKeyFlags{};
    std::memset(KeyState, 0, sizeof KeyState);
    for (ArrowTap& tap : arrowTaps) tap.wasDown = tap.pending = false;
    keyboardReady = true;
}

void ShutdownKeyboard() {
    keyboardReady = false;
}

bool ReadKeyboard(uint32_t currentState) {
    if (!keyboardReady) return false;
    const platform::input::State& state = platform::input::Current();
    for (int k = 0; k < 256; ++k) KeyState[k] = state.keys[k] ? 0x80 : 0;

    for (const NamedKey& key : kNamedKeys) KeyFlags.*key.flag = Down(key.code);
    for (int i = 0; i < 8; ++i) KeyFlags.F[i] = Down(static_cast<platform::input::ScanCode>(scan::kF1 + i));
    for (int i = 0; i < 9; ++i)
        KeyFlags.Digits[i] = Down(static_cast<platform::input::ScanCode>(scan::kDigit1 + i));

    if (currentState == QAV_WORLD_MAP_STATE) {
        MapScrollLeft = KeyFlags.LeftArrow;
        MapScrollRight = KeyFlags.RightArrow;
        MapScrollUp = KeyFlags.UpArrow;
        MapScrollDown = KeyFlags.DownArrow;
    }
    KeepArrowTaps();  // after the map's flags: the map scrolls only while a key is down
    return true;
}

void KeepArrowTapsFor(const QAV_FRAMETIMER* menuKeyTimer) { tapTimer = menuKeyTimer; }
