#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlaytestScript.h"
#include "platform/Input.h"

// Runs the game headless on the fake clock, with the null sound device and a fixed random seed, from the
// working directory (the game's data folder), and carries out a script against it: the real start-up,
// state table and main loop, fed with scripted input.
class PlaytestRunner {
public:
    static constexpr uint32_t kHoldMs = 100;

    // Starts the program; false when start-up failed.
    bool Start(uint32_t seed);
    // Carries out the commands in order; false with a message at the first that fails.
    bool Run(const std::vector<PlaytestCommand>& commands, std::string& failure);
    // Ends the program (as a window close, when it still runs) and gives its exit status.
    int Finish();

    bool Ended() const { return ended_; }
    // Milliseconds of game time since Start.
    uint32_t ElapsedMs() const;

    // Lets game time pass: passes of the main loop, sleeping on the fake clock while nothing is due.
    void RunFor(uint32_t ms);
    // Runs until the state is reached or the time is up; true when reached.
    bool RunUntilState(uint32_t state, uint32_t maxMs);

private:
    bool Execute(const PlaytestCommand& command, std::string& failure);
    // One pass of the main loop; an idle one sleeps until something is due, at most maxSleepMs.
    void Pass(uint32_t maxSleepMs);
    void PushMouse(platform::input::EventType type, int32_t x, int32_t y);
    void PushKey(bool down, uint8_t code);

    bool started_ = false;
    bool ended_ = false;
    uint32_t startMs_ = 0;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
};

// Writes a 5-6-5 picture to a file: PNG for names ending ".png", else an uncompressed Targa.
bool WritePicture565(const std::string& path, const uint16_t* pixels, int width, int height, int pitchPixels);
