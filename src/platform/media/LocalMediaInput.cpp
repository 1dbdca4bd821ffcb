#include "platform/media/LocalMediaInput.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::media {
namespace {

struct Kind {
    const char* extension;
    const char* demuxer;
};
constexpr Kind kKinds[] = {{".mp3", "mp3"}, {".avi", "avi"}};

const AVInputFormat* DemuxerFor(const char* path) {
    const size_t length = std::strlen(path);
    for (const Kind& kind : kKinds) {
        const size_t extLength = std::strlen(kind.extension);
        if (length > extLength && strcasecmp(path + length - extLength, kind.extension) == 0)
            return av_find_input_format(kind.demuxer);
    }
    return nullptr;
}

constexpr int kIoBufferSize = 32 * 1024;

}  // namespace

bool LocalMediaInput::Open(const char* path) {
    Close();
    // The game keeps no log; damaged media is reported through results only.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    if (path == nullptr) return false;
    const AVInputFormat* demuxer = DemuxerFor(path);
    if (demuxer == nullptr) return false;

    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    size_ = info.st_size;
    offset_ = 0;

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr) {
        Close();
        return false;
    }
    io_ = avio_alloc_context(buffer, kIoBufferSize, 0, this, &LocalMediaInput::ReadPacket, nullptr,
                             &LocalMediaInput::Seek);
    if (io_ == nullptr) {
        av_free(buffer);
        Close();
        return false;
    }
    format_ = avformat_alloc_context();
    if (format_ == nullptr) {
        Close();
        return false;
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    format_->io_open = &LocalMediaInput::RefuseNestedOpen;
    // avformat_open_input frees the context on failure.
    if (avformat_open_input(&format_, nullptr, demuxer, nullptr) < 0) {
        format_ = nullptr;
        Close();
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        Close();
        return false;
    }
    return true;
}

void LocalMediaInput::Close() {
    if (format_ != nullptr) avformat_close_input(&format_);
    if (io_ != nullptr) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    offset_ = 0;
}

int LocalMediaInput::ReadPacket(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<LocalMediaInput*>(opaque);
    for (;;) {
        const ssize_t got = ::pread(self->fd_, buffer, static_cast<size_t>(size), self->offset_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return AVERROR(EIO);
        if (got == 0) return AVERROR_EOF;
        self->offset_ += got;
        return static_cast<int>(got);
    }
}

int64_t LocalMediaInput::Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<LocalMediaInput*>(opaque);
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return self->size_;
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = self->offset_ + offset; break;
        case SEEK_END: target = self->size_ + offset; break;
        default: return AVERROR(EINVAL);
    }
    if (target < 0) return AVERROR(EINVAL);
    self->offset_ = target;
    return target;
}

int LocalMediaInput::RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace platform::media
