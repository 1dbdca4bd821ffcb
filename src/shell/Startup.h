#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Audio.h"
#include "platform/Video.h"
#include "shell/StateTable.h"

// Where the program shows its picture and plays its sound: the game uses the window and the machine's sound
// device; the play-test driver and the tests run headless on the null sound device, and may fix the seed
// of the random numbers so that one run repeats the next.
struct ProgramPlatform {
    platform::video::Backend video = platform::video::Backend::Window;
    platform::audio::Backend audio = platform::audio::Backend::Device;
    std::optional<uint32_t> randomSeed;
    // The in-game screens, which live above the shell.
    std::span<const StateRow> screens;
};

// The start-up checks: the display, sound and input services the engine uses; each failure shows its box
// and then "DX8 required !".
bool CheckSystem();
bool TestDirectX();
// Starts the engine: random numbers, sound effects, music, display and mode, picture archive, mouse and
// keyboard; a failure shows its box and gives false (a music failure only switches the music off).
bool EngineInit();
// Stops the engine in order and writes the settings file.
void EngineShutdown();

// The program up to its main loop: the window "KARVEL", the checks, the start-up videos when there is no
// valid settings file, the engine, the game initialisation. False when start-up failed (what had started is
// released again).
bool StartProgram(const ProgramPlatform& platform);
// After the main loop: the engine stopped, the window closed. The exit status: 0 after a normal quit, 1 when
// start-up failed.
int FinishProgram();
// The whole program.
int RunProgram(const ProgramPlatform& platform);

// A start-up step that runs inside the main loop (the boot screen's world set-up) failed: the loop ends and
// the program finishes with the failure status.
void EndStartupAfterFailure();
