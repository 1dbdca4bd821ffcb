#pragma once
#include <cstdint>

// What the program entry keeps for the whole run.
extern uint8_t GameRunning;  // 1 while the main loop runs the screens
extern char VersionText[8];
inline constexpr const char* VERSION_TEXT = "v 1.02";
// The class of the display's video memory, 0 to 3; it chooses the image groups.
extern uint32_t VideoMemoryTier;
// The language of the built-in captions: 0 German, 1 English. Set to 0 at start and never changed.
extern uint32_t TextLanguage;
// 1 while a video plays in the game's view.
extern uint8_t VideoPlaying;
// Set by the main menu: from then on a repaint restores the archive pictures whose surface was lost.
extern uint8_t RestoreImagesOnPaint;

// Asks the main loop to end: it ends once it takes this request from the event queue.
void PostQuitMessage();
