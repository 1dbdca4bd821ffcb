// The game program: opens the window and runs the main loop until the window is closed or Escape is
// pressed. The command line is not read. SIGTERM and SIGINT arrive as a window close (SDL turns them into
// a quit event), so the game ends as after a normal quit.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Timers.h"
#include "platform/Video.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kMaxSleepMs = 10;  // input is pumped at least this often
constexpr platform::input::ScanCode kEscape = 0x01;

// Handles the pending events; false when the game is to end.
bool HandleEvents(const std::vector<uint16_t>& picture) {
    platform::input::Pump();
    platform::input::Event e;
    bool running = true;
    while (platform::input::Poll(e)) {
        if (e.type == platform::input::EventType::Quit) running = false;
        if (e.type == platform::input::EventType::KeyDown && e.scanCode == kEscape) running = false;
        if (e.type == platform::input::EventType::Expose)
            platform::video::Present(picture.data(), kWidth, kHeight, kWidth, nullptr);
    }
    return running;
}
}  // namespace

int main() {
    if (!platform::video::Open(platform::video::Backend::Window, "KARVEL", kWidth, kHeight)) {
        platform::ShowMessageBox("Error", "The game window could not be opened !");
        return 1;
    }
    const std::vector<uint16_t> picture(static_cast<size_t>(kWidth) * kHeight, 0);
    platform::video::Present(picture.data(), kWidth, kHeight, kWidth, nullptr);
    while (HandleEvents(picture)) {
        platform::timers::RunDue();
        platform::clock::SleepMs(std::min(platform::timers::MsUntilNextDue(), kMaxSleepMs));
    }
    platform::timers::KillAll();
    platform::video::Close();
    return 0;
}
