#pragma once
// Internal to the media library: FFmpeg's demuxer over one plain local file or a file held in memory.

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/media/MediaBytes.h"

namespace platform::media {

// A demuxer reading through our own input: a local file's handle, or bytes in memory. The demuxer is chosen
// by the file's extension or the bytes' kind (only the kinds the game plays), no protocol is ever opened,
// and a demuxer that asks for a further resource is refused, so a crafted file cannot make the decoder read
// other files or addresses. The first open caps FFmpeg's largest single allocation (MediaLimits.h).
class LocalMediaInput {
public:
    LocalMediaInput() = default;
    ~LocalMediaInput() { Close(); }
    LocalMediaInput(const LocalMediaInput&) = delete;
    LocalMediaInput& operator=(const LocalMediaInput&) = delete;

    bool Open(const char* path);
    bool Open(const MediaBytes& bytes);
    void Close();
    AVFormatContext* Format() const { return format_; }

private:
    bool OpenDemuxer(const AVInputFormat* demuxer);
    static int ReadPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);
    static int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);

    int fd_ = -1;                     // the file, or
    const uint8_t* bytes_ = nullptr;  // the bytes in memory
    int64_t size_ = 0;
    int64_t offset_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

}  // namespace platform::media
