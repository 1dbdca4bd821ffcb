#pragma once
#include <cstddef>
#include <cstdint>

// What the media layer accepts, whatever a file claims: bounds that follow from the game's own MP3s and
// AVIs (44.1 kHz stereo music, videos shown in at most the game's window), not from the file.
namespace platform::media {

// The longest side of a video picture, decoded or asked for.
inline constexpr int kMaxVideoSide = 4096;

// FFmpeg's largest single allocation: one picture of the largest video at 4 bytes a pixel, as a decoded
// plane or an uncompressed packet, plus 1 MiB for the decoders' padding and alignment. Everything else the
// game's media needs (probe and I/O buffers, a long AVI's index, MP3 frames) is far smaller, so a header or
// tag that claims more is refused before anything is allocated for it.
inline constexpr size_t kMaxAllocation = size_t{kMaxVideoSide} * kMaxVideoSide * 4 + (size_t{1} << 20);

// Decoded sound is converted only from these rates and channel counts: MP3's lowest rate bounds how much
// a frame can grow when it is resampled to 44.1 kHz.
inline constexpr int kMinInputRate = 8000;
inline constexpr int kMaxInputRate = 384000;
inline constexpr int kMaxInputChannels = 8;

// The longest a single video picture is shown: a picture's time never lies further than this after the
// previous one, so a play lasts at most this long per picture decoded (or as long as its decoded sound).
inline constexpr int64_t kMaxPictureMs = 10'000;

}  // namespace platform::media
