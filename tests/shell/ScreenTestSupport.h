#pragma once
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "GameDataFolder.h"
#include "platform/Input.h"
#include "shell/ScreenState.h"

// Whether a trace (the sounds, texts, tooltips or areas a frame recorded) holds the id.
template <typename T>
bool Holds(const std::vector<T>& trace, std::type_identity_t<T> id) {
    return std::find(trace.begin(), trace.end(), id) != trace.end();
}

// The game started on the built data and brought to its title menu, with the play-test runner's input
// operations at hand.
class TitleMenuTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        WriteDefaultSettings();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
        runner_.RunFor(50);
    }

    // Queues an event without running the game, for events that must arrive together.
    static void Push(platform::input::EventType type, int32_t x = 0, int32_t y = 0, uint8_t code = 0) {
        PlaytestRunner::Queue(type, x, y, code);
    }
    void MoveTo(int32_t x, int32_t y) { runner_.MoveTo(x, y); }
    void Press(int32_t x, int32_t y) { runner_.Press(x, y); }
    void Release(int32_t x, int32_t y) { runner_.Release(x, y); }
    void Click(int32_t x, int32_t y) { runner_.Click(x, y); }
    void RightClick(int32_t x, int32_t y) { runner_.RightClick(x, y); }
    void Hover(int32_t x, int32_t y, uint32_t ms) { runner_.Hover(x, y, ms); }
    void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { runner_.Drag(x1, y1, x2, y2); }
    void KeyDown(uint8_t code) { runner_.KeyDown(code); }
    void KeyUp(uint8_t code) { runner_.KeyUp(code); }
    // The tests' key press is a quick one.
    void Key(uint8_t code) { runner_.Key(code, kKeyHoldMs); }
    void Type(std::string_view text) { runner_.Type(text); }

    static constexpr uint32_t kKeyHoldMs = 50;
    static constexpr uint8_t kEscape = platform::input::scan::kEscape,
                             kReturn = platform::input::scan::kReturn, kUp = platform::input::scan::kUp,
                             kDown = platform::input::scan::kDown, kF1 = platform::input::scan::kF1;
    static constexpr uint8_t Digit(int n) { return platform::input::scan::Digit(n); }
};
