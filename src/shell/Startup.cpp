/*
 * Starts the program, runs it and takes it down again. StartProgram opens the window, checks the
 * services, reads the settings and then starts the engine and the game. After success RunProgram
 * enters the main loop, and FinishProgram stops the engine before the platform under it. The flag
 * startupFailed links these stages: StartProgram sets it first and clears it only at its
 * successful end, EndStartupAfterFailure can set it again from inside the loop, and FinishProgram
 * turns it into the exit status.
 */
#include "shell/Startup.h"

#include <cstring>

#include "engine/QavCursor.h"
#include "engine/QavInput.h"
#include "engine/QavKeyboard.h"
#include "engine/QavMouse.h"
#include "engine/QavRandom.h"
#include "engine/QavVideo.h"
#include "platform/MessageBox.h"
#include "platform/Timers.h"
#include "shell/GameAudio.h"
#include "shell/GameImages.h"
#include "shell/GameInit.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/MainLoop.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "shell/StartupFailure.h"
#include "world/TextArchive.h"
#include "worldview/MapDrawing.h"

namespace {

constexpr const char* kArchiveFile = "./resource/karvel.urr";
constexpr const char* kStartupVideos[] = {"./anim/tarnewold.avi", "./anim/intro.avi"};
constexpr uint32_t kLowVideoMemory = 3500000;

std::optional<uint32_t> randomSeed;
bool startupFailed = false;


// The start-up videos of a first start, full screen, each to its end; their sound needs the audio output,
// which is opened for them alone.
void PlayStartupVideos() {
    // Only an output opened here is closed again; one that is already open, as TestDirectX leaves
    // it, stays open for InitSounds. Without any output the videos are still played.
    const bool ownOutput = !platform::audio::IsOpen() && OpenAudioOutput();
    QAV_VIDEO video;
    for (const char* file : kStartupVideos)
        video.PlayFullScreen(file, nullptr, nullptr, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (ownOutput) platform::audio::Close();
}

// Whatever of the engine and the platform is still started is stopped, so that the process ends clean.
void ReleasePlatform() {
    // After EngineShutdown the sounds, mouse, keyboard and display are stopped here a second time,
    // and after a failed check before they were ever started, so these calls must bear both.
    FreeSounds();
    ShutdownMouse();
    ShutdownKeyboard();
    Display.Close();
    platform::timers::KillAll();
    if (platform::audio::IsOpen()) platform::audio::Close();
    platform::video::Close();
}

}  // namespace

bool TestDirectX() {
    if (!platform::video::IsOpen()) return FailStartup("Direct Draw failed test !\nPlease reinstall DX8.");
    // The checked output stays open: the sound engine takes it over (closing the device costs a wait for
    // its thread).
    if (!OpenAudioOutput()) return FailStartup("Direct Sound failed test !\nPlease reinstall DX8.");
    QAV_INPUT input;
    if (input.Create(nullptr) != QAV_OK) return FailStartup("Direct Input failed test !\nPlease reinstall DX8.");
    return true;
}

bool CheckSystem() {
    // The operating system and the mouse buttons need no check here: every machine the game builds for has
    // them.
    if (!TestDirectX()) return FailStartup("DX8 required !");
    return true;
}

bool EngineInit() {
    GameRandom.Randomize();
    // Applied after Randomize, so that a given seed replaces the random one.
    if (randomSeed) GameRandom.Seed(*randomSeed);
    if (!InitSounds()) return FailStartup("Sound Engine init failed !");
    if (!InitMusic()) FailStartup("Music init failed\nRunning without music !");
    if (Display.Open(0) != QAV_OK) return FailStartup("QAV_2D::Open(..) failed !");
    uint32_t total = 0;
    uint32_t free = 0;
    if (Display.GetMemoryState(total, free, 0) != QAV_OK) return FailStartup("QAV_2D::GetMemoryState(..) failed !");
    // This is only a warning: start-up goes on, and the memory tier is chosen from the same total.
    if (total < kLowVideoMemory)
        platform::ShowMessageBox("Warning", "Out of Memory (<3,5MB Videoram)\nGame will run slow !");
    VideoMemoryTier = VideoMemoryTierOf(total);
    if (Display.SetMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, 0, QAV_2D_FULLSCREEN) != QAV_OK) return false;
    PrimaryImage = Display.PrimaryImage();
    BackBuffer = Display.BackBufferImage();
    if (ResourceArchive.Open(kArchiveFile) != QAV_OK)
        return FailStartup("QAV_RESOURCE::Open(./resource/karvel.urr) failed !");
    uint32_t count = 0;
    // A count equal to the limit still passes; a count that cannot be read fails with the same
    // text.
    if (ResourceArchive.GetCount(count) != QAV_OK || count > MAX_QAV_IMAGES)
        return FailStartup("MAX_QAV_IMAGES exceeded !");
    BindCursor(Display, ImageTable, ResourceArchive);
    if (!InitMouse()) return FailStartup("Direct Input failed (Mouse) !");
    InitKeyboard();
    return true;
}

void EngineShutdown() {
    SaveSettings();
    CloseMusic();
    FreeSounds();
    GameRunning = 0;
    ShutdownMouse();
    ShutdownKeyboard();
    // The loader has to be finished before the images are released below, or it could still be
    // working on them.
    WaitForLoader();
    for (uint32_t group = 0; group < IMAGE_GROUP_COUNT; ++group) ImageGroup(group)->Clear();
    SnapshotImage.Release();
    ReleaseMapSurface();
    ImageTable[42].Release();
    ImageTable[43].Release();
    WorkImage.Release();
    Display.Close();
    FreeStringTable();
}

bool StartProgram(const ProgramPlatform& platform) {
    // The last byte of VersionText is not written, so a text that fills the rest relies on a zero
    // already standing there.
    std::strncpy(VersionText, VERSION_TEXT, sizeof VersionText - 1);
    GameRunning = 0;
    startupFailed = true;
    randomSeed = platform.randomSeed;
    SetProgramScreens(platform.screens);
    SetSoundBackend(platform.audio);
    if (!platform::video::Open(platform.video, "KARVEL", SCREEN_WIDTH, SCREEN_HEIGHT)) return false;
    CursorState.visible = 0;
    if (!CheckSystem()) {
        ReleasePlatform();
        return false;
    }
    TextLanguage = 0;
    if (!LoadSettings()) PlayStartupVideos();
    // EngineShutdown is left out on this path, so a failed engine start does not write the
    // settings; a failed InitGame does.
    if (!EngineInit()) {
        ReleasePlatform();
        return false;
    }
    if (!InitGame()) {
        EngineShutdown();
        ReleasePlatform();
        return false;
    }
    startupFailed = false;
    GameRunning = 1;
    return true;
}

int FinishProgram() {
    EngineShutdown();
    ReleasePlatform();
    return startupFailed ? STARTUP_FAILURE_STATUS : 0;
}

int RunProgram(const ProgramPlatform& platform) {
    // A failed StartProgram has done its own release, so FinishProgram is not called after it.
    if (!StartProgram(platform)) return STARTUP_FAILURE_STATUS;
    RunMainLoop();
    return FinishProgram();
}

void EndStartupAfterFailure() {
    startupFailed = true;
    GameRunning = 0;
    PostQuitMessage();
}

