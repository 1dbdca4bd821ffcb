#pragma once
#include <cstdint>
#include <span>

// Files the game writes whole (settings, save games) so that a failure never leaves a damaged file: the
// bytes go to a temporary name beside the target, are flushed to the disk, and only then take the
// target's name.

// path + ".tmp", the temporary name of a file being replaced.
inline constexpr const char* TEMPORARY_SUFFIX = ".tmp";

// Creates or overwrites the file with the bytes and flushes it to the disk; false (the file removed) when
// any of it failed.
bool WriteSyncedFile(const char* path, std::span<const uint8_t> bytes);
// Flushes a written file to the disk; false when it cannot be opened or flushed.
bool SyncFile(const char* path);
// Writes the bytes under the temporary name and renames it over the path; a failure leaves a former file
// at the path whole.
bool ReplaceFileSynced(const char* path, std::span<const uint8_t> bytes);
