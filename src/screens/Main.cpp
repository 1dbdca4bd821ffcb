// The game program. It reads no command line. SIGTERM and SIGINT arrive as a window close (the platform
// turns them into a quit event), so the game then ends as after a normal quit.
#include "screens/GameScreens.h"
#include "shell/Startup.h"

int main() {
    ProgramPlatform platform;
    platform.screens = GameScreenRows();
    return RunProgram(platform);
}
