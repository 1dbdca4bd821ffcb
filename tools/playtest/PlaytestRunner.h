#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "PlaytestScript.h"
#include "platform/Input.h"

// Runs the game headless on the fake clock, with the null sound device and a fixed random seed, from the
// working directory (the game's data folder), and carries out a script against it: the real start-up,
// state table and main loop, fed with scripted input. The input operations are the ones the tests use too.
class PlaytestRunner {
public:
    static constexpr uint32_t kHoldMs = 100;

    // Starts the program; false when start-up failed.
    bool Start(uint32_t seed);
    // Carries out the commands in order; false with a message at the first that fails.
    bool Run(const std::vector<PlaytestCommand>& commands, std::string& failure);
    // Ends the program (as a window close, when it still runs) and gives its exit status.
    int Finish();

    // Called after each command carried out; an answer that is not empty fails the command with it.
    std::function<std::string(const PlaytestCommand&)> afterCommand;

    bool Ended() const { return ended_; }
    // Milliseconds of game time since Start.
    uint32_t ElapsedMs() const;

    // Lets game time pass: passes of the main loop, sleeping on the fake clock while nothing is due.
    void RunFor(uint32_t ms);
    // Runs until the state is reached or the time is up; true when reached.
    bool RunUntilState(uint32_t state, uint32_t maxMs);
    // Runs until the condition holds or the time is up; true when it holds.
    bool RunUntil(const std::function<bool()>& done, uint32_t maxMs);

    // Input as the window sends it. Each operation's events are handled, and the time it names has
    // passed, before it returns.
    void MoveTo(int32_t x, int32_t y);
    // A mouse button down or up at the point.
    void Press(int32_t x, int32_t y, platform::input::MouseButton button = platform::input::kLeft);
    void Release(int32_t x, int32_t y, platform::input::MouseButton button = platform::input::kLeft);
    // Moves there, presses, holds for kHoldMs, releases, and lets kHoldMs more pass.
    void Click(int32_t x, int32_t y);
    void RightClick(int32_t x, int32_t y);
    // Moves there and rests for the time.
    void Hover(int32_t x, int32_t y, uint32_t ms);
    // Presses at the first point, moves to the second in steps while holding, releases there.
    void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Return, Backspace, Tab and Escape going down also type their control characters, as the window does.
    void KeyDown(uint8_t code);
    void KeyUp(uint8_t code);
    // Down, held for the time, up, and the same time again.
    void Key(uint8_t code, uint32_t holdMs = kHoldMs);
    // The same by the scripts' key name; false, with nothing sent, for a name they do not know.
    bool Key(std::string_view name, uint32_t holdMs = kHoldMs);
    // Types the characters, as the window's text input delivers them.
    void Type(std::string_view text);
    int32_t PointerX() const { return mouseX_; }
    int32_t PointerY() const { return mouseY_; }

    // Puts one event into the platform's queue and leaves it there (for events that must arrive together).
    static void Queue(platform::input::EventType type, int32_t x = 0, int32_t y = 0, uint8_t code = 0,
                      platform::input::MouseButton button = platform::input::kLeft);

private:
    bool Execute(const PlaytestCommand& command, std::string& failure);
    bool Check(const PlaytestCommand& command, std::string& problem);
    bool CheckSound(const PlaytestCommand& command, std::string& problem);
    // One pass of the main loop; an idle one sleeps until something is due, at most maxSleepMs.
    void Pass(uint32_t maxSleepMs);
    // One pass without sleeping; true when it handled an event.
    bool Step();
    void QueueMouse(platform::input::EventType type, int32_t x, int32_t y,
                    platform::input::MouseButton button);
    void ClickWith(int32_t x, int32_t y, platform::input::MouseButton button);

    bool started_ = false;
    bool ended_ = false;
    uint32_t startMs_ = 0;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
    // The sounds the script's sound checks look at, and the pass at which they were last taken.
    std::vector<uint32_t> soundLog_;
    uint64_t passes_ = 0;
    uint64_t soundsTakenAtPass_ = 0;
};

// Writes a 5-6-5 picture to a file: PNG for names ending ".png", else an uncompressed Targa.
bool WritePicture565(const std::string& path, const uint16_t* pixels, int width, int height, int pitchPixels);
