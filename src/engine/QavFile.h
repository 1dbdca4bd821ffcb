#pragma once
#include <cstdint>

#include "platform/File.h"

// The engine's file class: one open file with whole-record reads and writes at absolute positions.
// Open modes: 1 read (must exist), 2 write (created anew), 3 read and write (must exist).
class QAV_FILE {
public:
    static constexpr int kMaxPath = 260;  // names of up to 259 characters

    QAV_FILE();
    virtual ~QAV_FILE() = default;
    QAV_FILE(const QAV_FILE&) = delete;
    QAV_FILE& operator=(const QAV_FILE&) = delete;

    virtual bool Open(const char* name, int mode);
    bool Close();
    bool ReadAt(int32_t position, uint32_t count, void* buffer) const;
    bool WriteAt(int32_t position, uint32_t count, const void* buffer);
    uint32_t GetSize() const;
    bool IsOpen() const { return file_.IsOpen(); }
    bool Delete();

    const char* Path() const { return path_; }

private:
    platform::File file_;
    char path_[kMaxPath];
};
