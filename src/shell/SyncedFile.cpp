#include "shell/SyncedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/File.h"

bool SyncFile(const char* path) {
    // The platform's file class has no flush to the disk; a read-only descriptor serves for fsync.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool WriteSyncedFile(const char* path, std::span<const uint8_t> bytes) {
    bool written = false;
    {
        platform::File file;
        written = file.Open(path, platform::File::Mode::WriteNew) &&
                  file.WriteAt(0, uint32_t(bytes.size()), bytes.data());
    }
    if (written && SyncFile(path)) return true;
    platform::RemoveFile(path);
    return false;
}

bool ReplaceFileSynced(const char* path, std::span<const uint8_t> bytes) {
    const std::string temporary = std::string(path) + TEMPORARY_SUFFIX;
    if (WriteSyncedFile(temporary.c_str(), bytes) && platform::RenameFile(temporary.c_str(), path))
        return true;
    platform::RemoveFile(temporary.c_str());
    return false;
}
