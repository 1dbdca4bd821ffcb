/*
 * Serves reads and sizes from a platform file or from bytes the caller holds. memory_ selects the
 * source: when it is set, writes and deletion fail. Both ways of opening go through Close first,
 * so at most one source is active.
 */
#include "engine/QavFile.h"

#include <cstring>

QAV_FILE::QAV_FILE() { path_[0] = '\0'; }

bool QAV_FILE::Open(const char* name, int mode) {
    if (name == nullptr || std::strlen(name) >= static_cast<size_t>(kMaxPath)) return false;
    platform::File::Mode fileMode;
    switch (mode) {
        case 1: fileMode = platform::File::Mode::Read; break;
        case 2: fileMode = platform::File::Mode::WriteNew; break;
        case 3: fileMode = platform::File::Mode::ReadWrite; break;
        default: return false;
    }
    // Name and mode are checked before this, so a bad argument leaves the current file open, while
    // a failed open leaves none.
    Close();
    if (!file_.Open(name, fileMode)) return false;
    std::strcpy(path_, name);
    return true;
}

bool QAV_FILE::OpenMemory(const void* data, size_t size) {
    Close();
    if (data == nullptr) return false;
    memory_ = static_cast<const uint8_t*>(data);
    memorySize_ = size;
    return true;
}

void QAV_FILE::Close() {
    file_.Close();
    memory_ = nullptr;
    memorySize_ = 0;
    path_[0] = '\0';
}

bool QAV_FILE::ReadAt(int64_t position, uint32_t count, void* buffer) const {
    if (memory_ == nullptr) return file_.ReadAt(position, count, buffer);
    if (position < 0 || uint64_t(position) > memorySize_) return false;
    const uint64_t available = memorySize_ - uint64_t(position);
    // At position 8 of 10 bytes, a read of 4 copies 2 and returns false.
    const uint64_t copied = count < available ? count : available;
    if (copied > 0) std::memcpy(buffer, memory_ + position, copied);
    return copied == count;
}

bool QAV_FILE::WriteAt(int32_t position, uint32_t count, const void* buffer) {
    return memory_ == nullptr && file_.WriteAt(position, count, buffer);
}

uint32_t QAV_FILE::GetSize() const {
    const uint64_t size = memory_ != nullptr ? memorySize_ : file_.Size();
    return size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
}

bool QAV_FILE::Delete() {
    if (!file_.IsOpen()) return false;
    // Close empties path_, so the name is copied first; the file is closed before it is removed.
    char kept[kMaxPath];
    std::strcpy(kept, path_);
    Close();
    return platform::RemoveFile(kept);
}
