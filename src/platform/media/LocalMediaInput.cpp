/*
 * Feeds an FFmpeg demuxer through read and seek callbacks over a file descriptor or a caller's
 * memory block. Each Open first closes what was open, then picks the demuxer, sets the source and
 * its size, and ends in OpenDemuxer, which builds the I/O context and the format context on top of
 * it. FFmpeg calls ReadPacket and Seek with this object as the opaque pointer, and both work on
 * the shared offset_. A failed open ends with everything released.
 */
#include "platform/media/LocalMediaInput.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/media/MediaLimits.h"

namespace platform::media {
namespace {

struct Kind {
    const char* extension;
    MediaKind kind;
    const char* demuxer;
};
constexpr Kind kKinds[] = {{".mp3", MediaKind::Mp3, "mp3"}, {".avi", MediaKind::Avi, "avi"}};

const AVInputFormat* DemuxerFor(const char* path) {
    const size_t length = std::strlen(path);
    for (const Kind& kind : kKinds) {
        const size_t extLength = std::strlen(kind.extension);
        // The extension is compared without regard to case, and something must precede it: "a.MP3"
        // matches (5 > 4), a path of just ".mp3" does not.
        if (length > extLength && strcasecmp(path + length - extLength, kind.extension) == 0)
            return av_find_input_format(kind.demuxer);
    }
    return nullptr;
}

const AVInputFormat* DemuxerFor(MediaKind wanted) {
    for (const Kind& kind : kKinds)
        if (kind.kind == wanted) return av_find_input_format(kind.demuxer);
    return nullptr;
}

constexpr int kIoBufferSize = 32 * 1024;

// Once for the process, before FFmpeg reads anything.
void SetUpFfmpeg() {
    static const bool done = [] {
        // The game keeps no log; damaged media is reported through results only.
        av_log_set_level(AV_LOG_QUIET);
        // The cap holds for the whole process, so it also binds FFmpeg allocations made outside
        // this class.
        av_max_alloc(kMaxAllocation);
        return true;
    }();
    (void)done;
}

}  // namespace

bool LocalMediaInput::Open(const char* path) {
    Close();
    SetUpFfmpeg();
    if (path == nullptr) return false;
    const AVInputFormat* demuxer = DemuxerFor(path);
    if (demuxer == nullptr) return false;

    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat info {};
    // The check is made on the open descriptor, not on the path, so the file checked is the file
    // read. Only a regular file has an st_size that Seek can rely on.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    size_ = info.st_size;
    return OpenDemuxer(demuxer);
}

bool LocalMediaInput::Open(const MediaBytes& bytes) {
    Close();
    SetUpFfmpeg();
    const AVInputFormat* demuxer = DemuxerFor(bytes.kind);
    if (bytes.data == nullptr || demuxer == nullptr) return false;
    bytes_ = bytes.data;
    size_ = static_cast<int64_t>(bytes.size);
    return OpenDemuxer(demuxer);
}

bool LocalMediaInput::OpenDemuxer(const AVInputFormat* demuxer) {
    offset_ = 0;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer == nullptr) {
        Close();
        return false;
    }
    io_ = avio_alloc_context(buffer, kIoBufferSize, 0, this, &LocalMediaInput::ReadPacket, nullptr,
                             &LocalMediaInput::Seek);
    // Until the I/O context exists nothing else holds the buffer, so Close could not free it.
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
    // Marks pb as the caller's, so avformat_close_input leaves io_ for Close to free.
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
    // The format context goes first because it still points to io_. FFmpeg may have swapped the
    // I/O buffer for another, so the one freed is io_->buffer, not the one first allocated. The
    // checks let this run on a half-opened or already closed object.
    if (format_ != nullptr) avformat_close_input(&format_);
    if (io_ != nullptr) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    bytes_ = nullptr;
    size_ = 0;
    offset_ = 0;
}

int LocalMediaInput::ReadPacket(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<LocalMediaInput*>(opaque);
    if (self->bytes_ != nullptr) {
        // A seek may have left offset_ beyond the end; this test keeps the count below from going
        // negative.
        if (self->offset_ >= self->size_) return AVERROR_EOF;
        const int64_t count = std::min<int64_t>(size, self->size_ - self->offset_);
        std::memcpy(buffer, self->bytes_ + self->offset_, static_cast<size_t>(count));
        self->offset_ += count;
        return static_cast<int>(count);
    }
    for (;;) {
        // pread takes its position from offset_, so Seek never has to move the descriptor itself.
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
    int64_t base = 0;
    // AVSEEK_FORCE may be combined with whence and would keep the cases from matching. AVSEEK_SIZE
    // asks for the length and moves nothing.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return self->size_;
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = self->offset_; break;
        case SEEK_END: base = self->size_; break;
        default: return AVERROR(EINVAL);
    }
    // Offsets come from the file's own fields: one that runs past either end of int64 is refused.
    int64_t target = 0;
    // With size_ 1000, SEEK_END and -100 give 900, while -1001 gives -1 and is refused. A target
    // past the end is accepted, and the next read reports the end of the file.
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return AVERROR(EINVAL);
    self->offset_ = target;
    return target;
}

int LocalMediaInput::RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace platform::media
