/*
 * Feeds key events through the platform input queue and checks what ReadKeyboard makes of them:
 * the raw state by scan code, the flags of the game keys and the scroll flags of the world map. A
 * flag changes only on a read, so each test sends its keys first and then calls ReadKeyboard with
 * the game state it wants to try.
 */
#include <gtest/gtest.h>

#include "engine/QavKeyboard.h"
#include "platform/Input.h"

namespace {

class QavKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::input::Reset();
        // These are globals that outlive a test, so a scroll left on by one would show in the
        // next.
        MapScrollLeft = MapScrollRight = MapScrollUp = MapScrollDown = 0;
        InitKeyboard();
    }
    void TearDown() override {
        ShutdownKeyboard();
        platform::input::Reset();
    }
    static void Key(platform::input::ScanCode code, bool down) {
        platform::input::Event event;
        event.type = down ? platform::input::EventType::KeyDown : platform::input::EventType::KeyUp;
        event.scanCode = code;
        platform::input::Push(event);
        // Drains the queue, so that no event is left waiting when the next key is sent.
        while (platform::input::Poll(event)) {
        }
    }
};

TEST_F(QavKeyboardTest, EachGameKeyHasItsFlag) {
    const struct {
        platform::input::ScanCode code;
        const uint8_t* flag;
    } keys[] = {
        {0xCB, &KeyFlags.LeftArrow}, {0xCD, &KeyFlags.RightArrow}, {0xC8, &KeyFlags.UpArrow},
        {0xD0, &KeyFlags.DownArrow}, {0x01, &KeyFlags.Escape},     {0x1C, &KeyFlags.Return},
        {0x3B, &KeyFlags.F[0]},      {0x42, &KeyFlags.F[7]},       {0x02, &KeyFlags.Digits[0]},
        {0x0A, &KeyFlags.Digits[8]},
    };
    for (const auto& k : keys) {
        Key(k.code, true);
        ASSERT_TRUE(ReadKeyboard(0));
        EXPECT_EQ(*k.flag, 1) << int(k.code);
        EXPECT_EQ(KeyState[k.code], 0x80) << int(k.code);
        Key(k.code, false);
        ASSERT_TRUE(ReadKeyboard(0));
        EXPECT_EQ(*k.flag, 0) << int(k.code);
    }
    Key(0x0B, true);  // the 0 key is not a game key
    ASSERT_TRUE(ReadKeyboard(0));
    EXPECT_EQ(KeyState[0x0B], 0x80);
    // Going over the whole structure as bytes catches a flag set by mistake in any field.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&KeyFlags);
    for (size_t i = 0; i < sizeof KeyFlags; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(QavKeyboardTest, ArrowsScrollTheWorldMapOnlyWhileItIsTheState) {
    Key(0xCB, true);
    ASSERT_TRUE(ReadKeyboard(QAV_WORLD_MAP_STATE - 1));
    EXPECT_EQ(KeyFlags.LeftArrow, 1);
    EXPECT_EQ(MapScrollLeft, 0);
    // The key is still held from before; only the state passed in differs.
    ASSERT_TRUE(ReadKeyboard(QAV_WORLD_MAP_STATE));
    EXPECT_EQ(MapScrollLeft, 1);
    Key(0xCB, false);
    Key(0xD0, true);
    ASSERT_TRUE(ReadKeyboard(QAV_WORLD_MAP_STATE));
    // The scroll flag follows the key and drops at the next read on the map.
    EXPECT_EQ(MapScrollLeft, 0);
    EXPECT_EQ(MapScrollDown, 1);
}

TEST_F(QavKeyboardTest, NothingIsReadBeforeInitOrAfterShutdown) {
    Key(0x01, true);
    ShutdownKeyboard();
    EXPECT_FALSE(ReadKeyboard(0));
    EXPECT_EQ(KeyFlags.Escape, 0);
    InitKeyboard();
    EXPECT_TRUE(ReadKeyboard(0));
    // The key was pressed before the shutdown and not released, so it reads as down after the new
    // start.
    EXPECT_EQ(KeyFlags.Escape, 1);
}

}  // namespace
