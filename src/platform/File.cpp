/*
 * Wraps a POSIX descriptor for transfers at explicit offsets, plus a few path operations. Open
 * accepts regular files only, and the transfers loop until the whole count is done or a call
 * fails. No file position is kept between calls, so reads and writes can come in any order.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

File::~File() { Close(); }

bool File::Open(const char* path, Mode mode) {
    Close();
    int flags = 0;
    switch (mode) {
        case Mode::Read: flags = O_RDONLY; break;
        case Mode::WriteNew: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case Mode::ReadWrite: flags = O_RDWR; break;
    }
    fd_ = ::open(path, flags | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    struct stat st {};
    // Opening a folder read-only succeeds, so the type is checked on the open descriptor.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return false;
    }
    return true;
}

void File::Close() {
    if (fd_ >= 0) ::close(fd_);
    // The -1 makes a second Close, or the destructor after one, do nothing.
    fd_ = -1;
}

bool File::ReadAt(int64_t position, uint32_t count, void* buffer) const {
    if (fd_ < 0 || position < 0) return false;
    auto* out = static_cast<char*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        ssize_t got = ::pread(fd_, out + done, count - done, position + done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the end of the file: a record cut short fails, though the buffer may already
        // hold its first bytes.
        if (got <= 0) return false;
        done += static_cast<uint32_t>(got);
    }
    return true;
}

bool File::WriteAt(int64_t position, uint32_t count, const void* buffer) {
    if (fd_ < 0 || position < 0) return false;
    const auto* in = static_cast<const char*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        // Continues after a partial write: if 60 of 100 bytes went out, the next call writes 40 at
        // position + 60.
        ssize_t put = ::pwrite(fd_, in + done, count - done, position + done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<uint32_t>(put);
    }
    return true;
}

uint64_t File::Size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

bool RemoveFile(const char* path) { return ::unlink(path) == 0; }

bool RenameFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool FileExists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool CreateFolder(const char* path) {
    if (::mkdir(path, 0755) == 0) return true;
    struct stat st {};
    // errno is tested first, before stat can overwrite it.
    return errno == EEXIST && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
