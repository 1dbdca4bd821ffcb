/*
 * Defines the variables kept for the whole run and turns a quit request into an event on the input
 * queue.
 */
#include "shell/ProgramState.h"

#include "platform/Input.h"

uint8_t GameRunning = 0;
char VersionText[8] = {};
uint32_t VideoMemoryTier = 0;
uint32_t TextLanguage = 0;
uint8_t RestoreImagesOnPaint = 0;
uint8_t VideoPlaying = 0;

void PostQuitMessage() {
    platform::input::Event quit;
    quit.type = platform::input::EventType::Quit;
    platform::input::Push(quit);
}
