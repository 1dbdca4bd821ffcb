#pragma once
// Internal to the media library: FFmpeg's demuxer over one plain local file.

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::media {

// A demuxer reading one local file through our own file handle. The demuxer is chosen by the file's
// extension (only the kinds the game plays), no protocol is ever opened, and a demuxer that asks for a
// further resource is refused, so a crafted file cannot make the decoder read other files or addresses.
class LocalMediaInput {
public:
    LocalMediaInput() = default;
    ~LocalMediaInput() { Close(); }
    LocalMediaInput(const LocalMediaInput&) = delete;
    LocalMediaInput& operator=(const LocalMediaInput&) = delete;

    bool Open(const char* path);
    void Close();
    AVFormatContext* Format() const { return format_; }

private:
    static int ReadPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);
    static int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);

    int fd_ = -1;
    int64_t size_ = 0;
    int64_t offset_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

}  // namespace platform::media
