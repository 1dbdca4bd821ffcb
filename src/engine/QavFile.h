#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/File.h"

// The engine's file class: one open file with whole-record reads and writes at absolute positions.
// Open modes: 1 read (must exist), 2 write (created anew), 3 read and write (must exist).
//
// OpenMemory reads bytes the caller holds instead of a file (read only; the bytes must outlive the open
// object): the readers take the same checked path for a file on the disk and for bytes in memory.
class QAV_FILE {
public:
    static constexpr int kMaxPath = 260;  // names of up to 259 characters

    QAV_FILE();
    virtual ~QAV_FILE() = default;
    QAV_FILE(const QAV_FILE&) = delete;
    QAV_FILE& operator=(const QAV_FILE&) = delete;

    virtual bool Open(const char* name, int mode);
    virtual bool OpenMemory(const void* data, size_t size);
    void Close();
    // A read that ends past the end copies what there is and fails.
    bool ReadAt(int64_t position, uint32_t count, void* buffer) const;
    bool WriteAt(int32_t position, uint32_t count, const void* buffer);
    uint32_t GetSize() const;
    bool IsOpen() const { return file_.IsOpen() || memory_ != nullptr; }
    bool Delete();

    const char* Path() const { return path_; }

private:
    platform::File file_;
    const uint8_t* memory_ = nullptr;
    size_t memorySize_ = 0;
    char path_[kMaxPath];
};
