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
    if (!file_.Open(name, fileMode)) return false;
    std::strcpy(path_, name);
    return true;
}

bool QAV_FILE::Close() {
    file_.Close();
    path_[0] = '\0';
    return true;
}

bool QAV_FILE::ReadAt(int32_t position, uint32_t count, void* buffer) const {
    return file_.ReadAt(position, count, buffer);
}

bool QAV_FILE::WriteAt(int32_t position, uint32_t count, const void* buffer) {
    return file_.WriteAt(position, count, buffer);
}

uint32_t QAV_FILE::GetSize() const { return static_cast<uint32_t>(file_.Size()); }

bool QAV_FILE::Delete() {
    if (!IsOpen()) return false;
    char kept[kMaxPath];
    std::strcpy(kept, path_);
    Close();
    return platform::RemoveFile(kept);
}
