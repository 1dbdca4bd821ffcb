#pragma once
#include <cstdint>
#include <optional>
#include <span>

// Files the game writes whole (settings, save games, high scores) so that a failure never leaves a damaged
// file: the bytes go to a temporary name beside the target, are flushed to the disk, and only then take the
// target's name. A full disk or a read-only folder makes the write fail and leaves a former file whole.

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
// ReplaceFileSynced for a file the game keeps for the player (settings, high scores), telling the player
// when it fails: a message box at the first failure, none while later writes of the same file fail as well,
// until one of them succeeds.
bool ReplaceFileTold(const char* path, std::span<const uint8_t> bytes);

// A step of the writes above made to fail with an error number (ENOSPC for a full disk, EROFS or EACCES for
// a read-only folder), for tests: every later write fails at that step until the fault is cleared. A failed
// Write step has written half of the bytes, as on a disk that fills up.
enum class WriteStep : uint8_t { Create, Write, Flush, Rename };
struct WriteFault {
    WriteStep step;
    int error;
};
void InjectWriteFault(std::optional<WriteFault> fault);
