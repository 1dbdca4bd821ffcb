#include "engine/QavVideo.h"

#include <algorithm>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Video.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/VideoDecoder.h"

namespace {

// The video's sound through a stream voice, fed as the decoder meets it.
class VideoSound {
public:
    static constexpr size_t kQueueFrames = 2 * platform::audio::kOutputRate;

    explicit VideoSound(platform::media::VideoDecoder& decoder) : decoder_(decoder) {
        if (!decoder.HasAudio()) return;
        voice_ = platform::audio::CreateStream(platform::media::kPcmChannels, platform::media::kPcmRate, kQueueFrames);
        if (voice_ != 0) platform::audio::Play(voice_, false);
    }
    ~VideoSound() { platform::audio::DestroyVoice(voice_); }
    VideoSound(const VideoSound&) = delete;
    VideoSound& operator=(const VideoSound&) = delete;

    // Without a voice the sound is taken and dropped, so it does not pile up in the decoder.
    void Feed() {
        decoder_.TakeAudio(decoded_);
        if (voice_ == 0) return;
        pending_.insert(pending_.end(), decoded_.begin(), decoded_.end());
        const size_t written = platform::audio::WriteStream(voice_, pending_.data(), pending_.size() / 2);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(written * 2));
    }

private:
    platform::media::VideoDecoder& decoder_;
    platform::audio::VoiceId voice_ = 0;
    std::vector<int16_t> decoded_;
    std::vector<int16_t> pending_;
};

// Waits on the clock until the given time since start, feeding the sound and keeping the window's events
// flowing into the input queue (they are handled after the video: the game's loop does not run during it).
void WaitUntil(uint32_t start, int64_t timeMs, VideoSound& sound) {
    for (;;) {
        sound.Feed();
        const int64_t elapsed = static_cast<uint32_t>(platform::clock::NowMs() - start);
        if (elapsed >= timeMs) return;
        platform::input::Pump();
        platform::clock::SleepMs(static_cast<uint32_t>(std::min<int64_t>(timeMs - elapsed, 10)));
    }
}

}  // namespace

void QAV_VIDEO::PlayFullScreen(const char* fileName, void*, void*, int, int) {
    PlayFile(fileName, Area::FullScreen);
}

void QAV_VIDEO::Play(const char* fileName, void*, void*) {
    PlayFile(fileName, Area::View);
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

    VideoSound sound(decoder);
    const uint32_t start = platform::clock::NowMs();
    int64_t timeMs = 0;
    while (decoder.NextFrame(picture.data(), videoWidth, videoHeight, timeMs)) {
        for (int y = 0; y < copyHeight; ++y)
            std::copy_n(picture.begin() + static_cast<ptrdiff_t>(y) * videoWidth, copyWidth,
                        screen.begin() + static_cast<ptrdiff_t>(y) * screenWidth);
        WaitUntil(start, timeMs, sound);
        platform::video::Present(screen.data(), screenWidth, screenHeight, screenWidth, nullptr);
    }
    // The last picture stays for its own length, or until the decoded sound has played; the length the
    // file's header claims is not trusted.
    WaitUntil(start, decoder.DecodedMs(), sound);
}
