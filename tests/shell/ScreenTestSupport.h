#pragma once
#include "GameDataFolder.h"
#include "platform/Input.h"
#include "shell/ScreenState.h"

// The game started on the built data and brought to its title menu, with helpers that feed input
// straight into the platform's queue.
class TitleMenuTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        WriteDefaultSettings();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(runner_.RunUntilState(STATE_MAIN_MENU, 20000));
        runner_.RunFor(50);
    }

    static void Push(platform::input::EventType type, int32_t x = 0, int32_t y = 0, uint8_t code = 0) {
        platform::input::Event e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.scanCode = code;
        platform::input::Push(e);
    }
    void MoveTo(int32_t x, int32_t y) {
        Push(platform::input::EventType::MouseMotion, x, y), runner_.RunFor(0);
    }
    void Press(int32_t x, int32_t y) {
        Push(platform::input::EventType::MouseButtonDown, x, y), runner_.RunFor(0);
    }
    void Release(int32_t x, int32_t y) {
        Push(platform::input::EventType::MouseButtonUp, x, y), runner_.RunFor(0);
    }
    void KeyDown(uint8_t code) { Push(platform::input::EventType::KeyDown, 0, 0, code), runner_.RunFor(0); }
    void KeyUp(uint8_t code) { Push(platform::input::EventType::KeyUp, 0, 0, code), runner_.RunFor(0); }
    void Key(uint8_t code) {
        KeyDown(code);
        runner_.RunFor(50);
        KeyUp(code);
        runner_.RunFor(50);
    }

    static constexpr uint8_t kEscape = platform::input::scan::kEscape, kReturn = platform::input::scan::kReturn,
                             kUp = platform::input::scan::kUp, kDown = platform::input::scan::kDown,
                             kF1 = platform::input::scan::kF1;
    static constexpr uint8_t Digit(int n) { return platform::input::scan::Digit(n); }
};
