#pragma once
#include <cstdint>
#include <string>

// Files and folders as the engine needs them: whole-record reads and writes at absolute positions.
namespace platform {

class File {
public:
    enum class Mode { Read, WriteNew, ReadWrite };

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open(const char* path, Mode mode);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // True only when the whole count was transferred.
    bool ReadAt(int64_t position, uint32_t count, void* buffer) const;
    bool WriteAt(int64_t position, uint32_t count, const void* buffer);
    uint64_t Size() const;

private:
    int fd_ = -1;
};

bool RemoveFile(const char* path);
bool RenameFile(const char* from, const char* to);
bool FileExists(const char* path);
// Creates one folder; true when it exists afterwards.
bool CreateFolder(const char* path);

}  // namespace platform
