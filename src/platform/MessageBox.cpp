#include "platform/MessageBox.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <mutex>

#include "platform/Video.h"

namespace platform {
namespace {
std::mutex mutex;
std::vector<ShownMessage> shown;
bool forcedHeadless = false;

constexpr int kTerminatingSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t failureStatus = 1;

void EndWithFailureStatus(int) { _exit(failureStatus); }

bool Headless() {
    return forcedHeadless || (video::IsOpen() && video::CurrentBackend() == video::Backend::Headless);
}

// The game's window owns the box, so that the box stays above it when it fills the screen; none before the
// window is open.
SDL_Window* Owner() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    return window != nullptr ? window : SDL_GetMouseFocus();
}
}  // namespace

void ShowMessageBox(const char* caption, const char* text) {
    const char* c = caption != nullptr ? caption : "";
    const char* t = text != nullptr ? text : "";
    bool headless;
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown.push_back({c, t});
        headless = Headless();
    }
    // Without a display SDL cannot show the dialog (on X it needs the server's core fonts); the message then
    // goes to stderr.
    if (!headless && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, Owner()) == 0) return;
    std::fprintf(stderr, "%s: %s\n", c, t);
}

void ShowFailureBox(const char* caption, const char* text, int exitStatus) {
    failureStatus = exitStatus;
    struct sigaction ending {};
    ending.sa_handler = EndWithFailureStatus;
    sigemptyset(&ending.sa_mask);
    struct sigaction former[std::size(kTerminatingSignals)] = {};
    for (size_t i = 0; i < std::size(kTerminatingSignals); ++i)
        sigaction(kTerminatingSignals[i], &ending, &former[i]);
    ShowMessageBox(caption, text);
    for (size_t i = 0; i < std::size(kTerminatingSignals); ++i)
        sigaction(kTerminatingSignals[i], &former[i], nullptr);
}

const std::vector<ShownMessage>& ShownMessages() { return shown; }

void ClearShownMessages() {
    std::lock_guard<std::mutex> lock(mutex);
    shown.clear();
}

void SetMessageBoxesHeadless(bool headless) {
    std::lock_guard<std::mutex> lock(mutex);
    forcedHeadless = headless;
}

}  // namespace platform
