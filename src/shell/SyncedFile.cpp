#include "shell/SyncedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/MessageBox.h"

namespace {

std::optional<WriteFault> injected;
// The files whose last told write failed: their failure has been shown.
std::vector<std::string> failingFiles;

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

// 0 once the file holds the bytes on the disk, else the error; a file left unfinished is removed.
int WriteFlushed(const char* path, std::span<const uint8_t> bytes) {
    if (const int error = Injected(WriteStep::Create)) return error;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    int error = WriteAll(fd, bytes);
    if (error == 0) error = Flush(fd);
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = LastError();
    if (error != 0) platform::RemoveFile(path);
    return error;
}

int Replace(const char* path, std::span<const uint8_t> bytes) {
    const std::string temporary = std::string(path) + TEMPORARY_SUFFIX;
    int error = WriteFlushed(temporary.c_str(), bytes);
    if (error == 0) error = Injected(WriteStep::Rename);
    if (error == 0 && std::rename(temporary.c_str(), path) != 0) error = LastError();
    if (error != 0) platform::RemoveFile(temporary.c_str());
    return error;
}

void TellFailure(const char* path, int error) {
    char text[512];
    std::snprintf(text, sizeof text, "Could not save %s (%s); any earlier copy of it is unchanged.", path,
                  std::strerror(error));
    platform::ShowMessageBox("Warning", text);
}

}  // namespace

bool SyncFile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = Flush(fd) == 0;
    ::close(fd);
    return synced;
}

bool WriteSyncedFile(const char* path, std::span<const uint8_t> bytes) {
    return WriteFlushed(path, bytes) == 0;
}

bool ReplaceFileSynced(const char* path, std::span<const uint8_t> bytes) { return Replace(path, bytes) == 0; }

bool ReplaceFileTold(const char* path, std::span<const uint8_t> bytes) {
    const int error = Replace(path, bytes);
    const auto known = std::find(failingFiles.begin(), failingFiles.end(), path);
    if (error == 0) {
        if (known != failingFiles.end()) failingFiles.erase(known);
        return true;
    }
    if (known == failingFiles.end()) {
        failingFiles.emplace_back(path);
        TellFailure(path, error);
    }
    return false;
}

void InjectWriteFault(std::optional<WriteFault> fault) { injected = fault; }
