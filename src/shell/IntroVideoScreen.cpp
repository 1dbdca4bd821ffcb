/*
 * Keeps VideoPlaying set around the Play call, then selects the main menu and has it initialise on
 * entry.
 */
#include "shell/IntroVideoScreen.h"

#include "engine/QavVideo.h"
#include "shell/ProgramState.h"
#include "shell/ScreenState.h"

uint32_t IntroVideoScreen_Run() {
    VideoPlaying = 1;
    QAV_VIDEO video;
    video.Play("./anim/intro.avi", nullptr, nullptr);
    VideoPlaying = 0;
    CurrentState = STATE_MAIN_MENU;
    ScreenNeedsInit = 1;
    return CurrentState;
}
