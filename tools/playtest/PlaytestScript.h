#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A play-test script: one command a line, '#' starts a comment.
//
//   wait MS                  let MS milliseconds of game time pass
//   wait-state N [MS]        run until the state is N (at most MS ms of game time, 20000 by default)
//   move X Y                 move the pointer
//   press / release          the left mouse button down / up where the pointer is
//   click X Y                move there, press, hold for 100 ms, release, then 100 ms more
//   key NAME                 a key down for 100 ms, then up (Return also types its character)
//   keydown NAME / keyup NAME
//   type TEXT                types the characters of TEXT
//   screenshot FILE          the back buffer as a picture (.png or .tga)
//   expect-state N           fails unless the state is N
//   expect-quit              fails unless the game has ended
//
// Key names: Escape, Return, Backspace, Up, Down, Left, Right, F1 to F8, 1 to 9.
struct PlaytestCommand {
    enum class Kind {
        Wait,
        WaitState,
        Move,
        Press,
        Release,
        Click,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Screenshot,
        ExpectState,
        ExpectQuit
    };
    Kind kind = Kind::Wait;
    int32_t a = 0;
    int32_t b = 0;
    std::string text;
    int line = 0;
};

// Parses a whole script; false with a message naming the line at the first error.
bool ParsePlaytestScript(std::string_view script, std::vector<PlaytestCommand>& commands, std::string& error);
// The scan code of a key name, or 0 for a name the script does not know.
uint8_t PlaytestKeyCode(std::string_view name);
