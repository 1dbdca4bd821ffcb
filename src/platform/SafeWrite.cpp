#include "platform/SafeWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

std::optional<WriteFault> injected;

// The injected error of the step, or 0.
int Injected(WriteStep step) { return injected && injected->step == step ? injected->error : 0; }

// The error of a failed call: errno, or EIO should the call have left none.
int LastError() { return errno != 0 ? errno : EIO; }

int WriteAll(int fd, std::span<const uint8_t> bytes) {
    // An injected failure comes halfway, as on a disk that fills up.
    const int injectedError = Injected(WriteStep::Write);
    const size_t end = injectedError != 0 ? bytes.size() / 2 : bytes.size();
    for (size_t done = 0; done < end;) {
        const ssize_t put = ::write(fd, bytes.data() + done, end - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return LastError();
        if (put == 0) return ENOSPC;
        done += size_t(put);
    }
    return injectedError;
}

int Flush(int fd) {
    if (const int error = Injected(WriteStep::Flush)) return error;
    return ::fsync(fd) == 0 ? 0 : LastError();
}

}  // namespace

int WriteFileFlushed(const char* path, std::span<const uint8_t> bytes) {
    if (const int error = Injected(WriteStep::Create)) return error;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    int error = WriteAll(fd, bytes);
    if (error == 0) error = Flush(fd);
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = LastError();
    if (error != 0) ::unlink(path);
    return error;
}

int FlushFile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    const int error = Flush(fd);
    ::close(fd);
    return error;
}

int MoveFileOver(const char* from, const char* to) {
    if (const int error = Injected(WriteStep::Rename)) return error;
    return std::rename(from, to) == 0 ? 0 : LastError();
}

void InjectWriteFault(std::optional<WriteFault> fault) { injected = fault; }

}  // namespace platform
