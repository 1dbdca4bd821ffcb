// One AVI held in the input, its pictures and sound decoded to the end as a play does; a play must last no
// longer than what was decoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../FuzzCheck.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/MediaLimits.h"
#include "platform/media/VideoDecoder.h"

using namespace platform::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VideoDecoder decoder;
    if (!decoder.Open(MediaBytes{data, size, MediaKind::Avi})) return 0;
    static std::vector<uint16_t> pixels(64 * 48);
    std::vector<int16_t> sound;
    int64_t pictures = 0;
    int64_t soundFrames = 0;
    for (int64_t timeMs = 0; decoder.NextFrame(pixels.data(), 64, 48, timeMs);) {
        ++pictures;
        decoder.TakeAudio(sound);
        soundFrames += static_cast<int64_t>(sound.size() / kPcmChannels);
    }
    decoder.TakeAudio(sound);
    soundFrames += static_cast<int64_t>(sound.size() / kPcmChannels);
    // A play waits for each picture's time, then for DecodedMs(): each picture may come at most
    // kMaxPictureMs after the one before (the start for the first), and the last stays as long again.
    FUZZ_CHECK(decoder.DecodedMs() <=
               std::max((pictures + 1) * kMaxPictureMs, soundFrames * 1000 / kPcmRate));
    return 0;
}
