#include "shell/SyncedFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/SafeWrite.h"

namespace {

// The files whose last told write failed: their failure has been shown.
std::vector<std::string> failingFiles;
// The refused files that could not be moved aside: they have been told.
std::vector<std::string> refusedFiles;

std::string Temporary(const char* path) { return std::string(path) + TEMPORARY_SUFFIX; }

int Replace(const char* path, std::span<const uint8_t> bytes) {
    const std::string temporary = Temporary(path);
    int error = platform::WriteFileFlushed(temporary.c_str(), bytes);
    if (error == 0) error = platform::MoveFileOver(temporary.c_str(), path);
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

void RemoveLeftoverTemporary(const char* path) { platform::RemoveFile(Temporary(path).c_str()); }

void KeepRefusedFile(const char* path) {
    // Start-up reads the settings twice: a file that could not be moved aside is told the first time only.
    if (std::find(refusedFiles.begin(), refusedFiles.end(), path) != refusedFiles.end()) return;
    const std::string kept = std::string(path) + REFUSED_SUFFIX;
    char text[512];
    if (platform::MoveFileOver(path, kept.c_str()) == 0) {
        std::snprintf(text, sizeof text, "Could not read %s; it was kept aside as %s.", path, kept.c_str());
    } else {
        refusedFiles.emplace_back(path);
        std::snprintf(text, sizeof text, "Could not read %s; it will be replaced at the next save.", path);
    }
    platform::ShowMessageBox("Warning", text);
}
