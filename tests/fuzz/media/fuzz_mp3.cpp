// One MP3 held in the input, decoded to its end, then its start again after a rewind.
#include <cstddef>
#include <cstdint>

#include "platform/media/AudioDecoder.h"

using namespace platform::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AudioDecoder decoder;
    if (!decoder.Open(MediaBytes{data, size, MediaKind::Mp3})) return 0;
    static int16_t chunk[4096 * kPcmChannels];
    while (decoder.Read(chunk, 4096) > 0) {
    }
    if (decoder.Rewind()) decoder.Read(chunk, 4096);
    return 0;
}
