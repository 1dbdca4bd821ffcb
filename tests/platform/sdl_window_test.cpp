// The SDL backends on SDL's dummy drivers (set for every test): the real window and device paths without a
// display or a sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Video.h"

namespace {
using namespace platform;

// Opens a real SDL window for each test and leaves the input queue empty, so that the tests can
// count exactly the events they push.
class SdlWindowTest : public ::testing::Test {
protected:
    // The order matters: Pump first moves what SDL has waiting into the input queue, and the Reset
    // after it empties that queue. A start-up event left there would upset the size checks.
    void SetUp() override {
        input::Reset();
        ASSERT_TRUE(video::Open(video::Backend::Window, "KARVEL", 512, 384)) << SDL_GetError();
        input::Pump();  // drop the window's own start-up events
        input::Reset();
    }
    void TearDown() override {
        video::Close();
        input::Reset();
    }
    // SDL copies the event into its queue, so a local one will do. SDL_PushEvent returns 1 when
    // the event is queued, 0 when a filter drops it and a negative number on error. A failed
    // assertion leaves only this helper; the test goes on.
    static void PushSdl(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // Takes the whole path of an event: Pump translates SDL's queue into input events, and polling
    // them out also brings input::Current up to date.
    static std::vector<input::Event> Drain() {
        std::vector<input::Event> out;
        input::Pump();
        input::Event e;
        while (input::Poll(e)) out.push_back(e);
        return out;
    }
};

TEST_F(SdlWindowTest, KeysArriveAsSetOneScanCodes) {
    // The arrow keys carry 0x80 on top of their plain code, as in 0x48 | 0x80 = 0xC8 for Up, which
    // keeps them apart from the number pad.
    const struct {
        SDL_Scancode sdl;
        input::ScanCode code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02},     {SDL_SCANCODE_9, 0x0A},
        {SDL_SCANCODE_A, 0x1E},      {SDL_SCANCODE_Z, 0x2C},     {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_F1, 0x3B},     {SDL_SCANCODE_F8, 0x42},    {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_LEFT, 0xCB},   {SDL_SCANCODE_RIGHT, 0xCD}, {SDL_SCANCODE_DOWN, 0xD0},
    };
    for (const auto& c : cases) {
        PushSdl(Key(SDL_KEYDOWN, c.sdl));
        PushSdl(Key(SDL_KEYUP, c.sdl));
        auto events = Drain();
        // Escape also types character 27.
        ASSERT_GE(events.size(), 2u) << SDL_GetScancodeName(c.sdl);
        // First and last are compared, not the first two, because a typed character such as
        // Escape's comes between press and release.
        EXPECT_EQ(events.front().type, input::EventType::KeyDown);
        EXPECT_EQ(events.front().scanCode, c.code) << SDL_GetScancodeName(c.sdl);
        EXPECT_EQ(events.back().type, input::EventType::KeyUp);
        EXPECT_EQ(events.back().scanCode, c.code);
    }
}

TEST_F(SdlWindowTest, ReturnAndBackspaceAlsoTypeTheirCharactersAndTextIsDecoded) {
    PushSdl(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true));
    PushSdl(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "b\xC3\xA4\xE2\x82\xAC", sizeof(text.text.text));  // b, a-umlaut, euro sign
    PushSdl(text);
    auto events = Drain();
    // Seven events: key and character for Backspace, key and character for Return, and one for
    // each of the three characters in the single SDL text event.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].scanCode, 0x0E);
    EXPECT_TRUE(events[0].repeat);
    EXPECT_EQ(events[1].codepoint, 8u);
    EXPECT_EQ(events[2].scanCode, 0x1C);
    EXPECT_EQ(events[3].type, input::EventType::Text);
    EXPECT_EQ(events[3].codepoint, 13u);
    EXPECT_EQ(events[4].codepoint, uint32_t{'b'});
    // The bytes C3 A4 decode as 3 << 6 | 0x24 = 0xE4, and E2 82 AC as 2 << 12 | 2 << 6 | 0x2C =
    // 0x20AC.
    EXPECT_EQ(events[5].codepoint, 0xE4u);
    EXPECT_EQ(events[6].codepoint, 0x20ACu);
}

TEST_F(SdlWindowTest, CloseBecomesQuitAndPresentKeepsTheFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    PushSdl(quit);
    auto events = Drain();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, input::EventType::Quit);

    std::vector<uint16_t> pixels(512 * 384, 0x07E0);
    EXPECT_TRUE(video::Present(pixels.data(), 512, 384, 512, nullptr)) << SDL_GetError();
    EXPECT_EQ(video::LastFrame(), pixels);
}

// The main loop waits on the window until its next timer: an event ends the wait at once and arrives once.
TEST_F(SdlWindowTest, AWaitEndsWithTheNextEventOrItsTime) {
    EXPECT_TRUE(input::WaitEndsOnEvent());
    // The unsigned difference taken from this start stays right even if the millisecond counter
    // wraps in between.
    uint32_t start = clock::NowMs();
    input::Wait(40);
    // SDL counts its own milliseconds and may end a wait a little early; the main loop then waits again.
    EXPECT_GE(clock::NowMs() - start, 30u);
    EXPECT_TRUE(Drain().empty());

    // Both events are queued before the wait begins, so it has to notice waiting events and not
    // only new ones. The drain afterwards shows that the wait neither swallowed nor doubled them.
    PushSdl(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
    PushSdl(Key(SDL_KEYUP, SDL_SCANCODE_A));
    start = clock::NowMs();
    input::Wait(5000);
    // Far below the 5000 asked for, yet loose enough for a busy machine.
    EXPECT_LT(clock::NowMs() - start, 1000u);
    const auto events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, input::EventType::KeyDown);
    EXPECT_EQ(events[1].type, input::EventType::KeyUp);
}

TEST_F(SdlWindowTest, MouseOutsideThePictureIsClampedToItsEdge) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100000;
    motion.motion.y = -50;
    PushSdl(motion);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 10;
    press.button.y = 20;
    PushSdl(press);
    auto events = Drain();
    ASSERT_EQ(events.size(), 2u);
    // The picture is 512 x 384, so the valid range is 0 to 511 across and 0 to 383 down; 100000
    // becomes 511 and -50 becomes 0.
    EXPECT_EQ(events[0].x, 511);
    EXPECT_EQ(events[0].y, 0);
    EXPECT_EQ(events[1].type, input::EventType::MouseButtonDown);
    EXPECT_EQ(events[1].button, input::kRight);
    // The state holds the press because Drain polled it out.
    EXPECT_TRUE(input::Current().rightDown);
}
// Nothing here mixes by hand: the position can move only if the device's own callback runs.
TEST(SdlAudioTest, DeviceCallbackAdvancesVoices) {
    using namespace platform::audio;
    ASSERT_TRUE(Open(Backend::Device)) << SDL_GetError();
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.assign(2 * kOutputRate, 100);
    VoiceId v = CreateVoice(pcm);
    ASSERT_TRUE(Play(v, true));
    // Polls for up to 200 * 10 ms and stops as soon as the voice has moved. The voice loops, so it
    // cannot run out before it is checked.
    for (int i = 0; i < 200 && GetPosition(v) == 0; ++i) platform::clock::SleepMs(10);
    EXPECT_GT(GetPosition(v), 0u);
    Close();
    EXPECT_FALSE(IsOpen());
}
}  // namespace
