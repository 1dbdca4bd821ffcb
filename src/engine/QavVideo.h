#pragma once
#include <cstdint>

#include "engine/QavError.h"

// Plays one video file from its start to its end and returns only then; nothing skips it. The pictures go
// straight to the window's picture (platform/Video.h): full screen, or in the 1024 x 768 area at the
// top-left of the game's view; its sound plays through a stream voice of the mixer. Without a window a play
// returns at once, as it does for a file that cannot be decoded.
class QAV_VIDEO {
public:
    static constexpr int kViewWidth = 1024;
    static constexpr int kViewHeight = 768;

    QAV_VIDEO() = default;
    virtual ~QAV_VIDEO() = default;

    // The window and instance handles of the callers are not needed: the program has one window.
    void PlayFullScreen(const char* fileName, void* ownerWindow, void* instance, int width, int height);
    void Play(const char* fileName, void* ownerWindow, void* instance);

private:
    enum class Area { FullScreen, View };
    static void PlayFile(const char* fileName, Area area);
};
