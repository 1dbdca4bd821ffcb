/*
 * Prepares work folders whose game data are symbolic links, so the data are shared rather than
 * copied.
 */
#include "PlaytestFolder.h"

#include <unistd.h>

#include <string>

namespace fs = std::filesystem;

bool LinkData(const fs::path& data, const fs::path& work) {
    std::error_code error;
    for (const char* part : {"resource", "sound", "music", "anim"}) {
        if (fs::exists(work / part, error)) continue;
        // The target is made absolute because a relative one would be resolved from the link's own
        // folder.
        fs::create_directory_symlink(fs::absolute(data / part), work / part, error);
        if (error) return false;
    }
    return true;
}

bool MakeWorkFolder(const fs::path& data, const char* prefix, fs::path& work) {
    std::error_code error;
    work = fs::temp_directory_path(error) / (prefix + std::to_string(::getpid()));
    // Clears what an earlier process with the same id left; links are removed without following
    // them.
    fs::remove_all(work, error);
    if (!fs::create_directories(work, error)) return false;
    return LinkData(data, work);
}

bool PrepareKeptFolder(const char* data, const fs::path& work) {
    std::error_code error;
    fs::create_directories(work, error);
    if (!fs::is_directory(work, error)) return false;
    return data == nullptr || LinkData(data, work);
}
