#pragma once
#include <cstddef>
#include <cstdint>

namespace platform::media {

enum class MediaKind { Mp3, Avi };

// A whole media file held in memory. A decoder opened on it reads the bytes in place: they must stay
// unchanged until the decoder is closed.
struct MediaBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    MediaKind kind = MediaKind::Mp3;
};

}  // namespace platform::media
