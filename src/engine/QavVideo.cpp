#include "engine/QavVideo.h"

#include <algorithm>
#include <vector>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Video.h"
#include "platform/media/VideoDecoder.h"

namespace {

// Waits on the clock until the given time since start, keeping the window's events flowing into the
// input queue (they are handled after the video, as the game's loop does not run during it).
void WaitUntil(uint32_t start, int64_t timeMs) {
    for (;;) {
        const int64_t elapsed = static_cast<uint32_t>(platform::clock::NowMs() - start);
        if (elapsed >= timeMs) return;
        platform::input::Pump();
        platform::clock::SleepMs(static_cast<uint32_t>(std::min<int64_t>(timeMs - elapsed, 10)));
    }
}

}  // namespace

QavErrorCode QAV_VIDEO::PlayFullScreen(const char* fileName, void*, void*, int, int) {
    PlayFile(fileName, Area::FullScreen);
    return QAV_OK;
}

QavErrorCode QAV_VIDEO::Play(const char* fileName, void*, void*) {
    PlayFile(fileName, Area::View);
    return QAV_OK;
}

void QAV_VIDEO::PlayFile(const char* fileName, Area area) {
    if (!platform::video::IsOpen()) return;
    platform::media::VideoDecoder decoder;
    if (!decoder.Open(fileName)) return;

    const int screenWidth = platform::video::Width();
    const int screenHeight = platform::video::Height();
    const size_t screenPixels = static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight);
    // Full screen covers the whole picture; in the view the video window lies over what was shown last.
    std::vector<uint16_t> screen(screenPixels, 0);
    const std::vector<uint16_t>& shown = platform::video::LastFrame();
    if (area == Area::View && shown.size() == screenPixels) screen = shown;
    const int videoWidth = area == Area::FullScreen ? screenWidth : kViewWidth;
    const int videoHeight = area == Area::FullScreen ? screenHeight : kViewHeight;
    const int copyWidth = std::min(videoWidth, screenWidth);
    const int copyHeight = std::min(videoHeight, screenHeight);
    std::vector<uint16_t> picture(static_cast<size_t>(videoWidth) * static_cast<size_t>(videoHeight));

    const uint32_t start = platform::clock::NowMs();
    int64_t timeMs = 0;
    int64_t endMs = 0;
    while (decoder.NextFrame(picture.data(), videoWidth, videoHeight, timeMs)) {
        for (int y = 0; y < copyHeight; ++y)
            std::copy_n(picture.begin() + static_cast<ptrdiff_t>(y) * videoWidth, copyWidth,
                        screen.begin() + static_cast<ptrdiff_t>(y) * screenWidth);
        WaitUntil(start, timeMs);
        platform::video::Present(screen.data(), screenWidth, screenHeight, screenWidth, nullptr);
        endMs = std::max(endMs, timeMs);
    }
    // The last picture stays for the rest of the file's length.
    WaitUntil(start, std::max(endMs, decoder.DurationMs()));
}
