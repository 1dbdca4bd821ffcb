#pragma once
#include <cstdint>
#include <span>

// Files the game writes whole (settings, save games, high scores) so that a failure never leaves a damaged
// file: the bytes go to a temporary name beside the target, are flushed to the disk, and only then take the
// target's name (platform/SafeWrite.h). A full disk or a read-only folder makes the write fail and leaves a
// former file whole.

// path + ".tmp", the temporary name of a file being replaced.
inline constexpr const char* TEMPORARY_SUFFIX = ".tmp";
// path + ".refused", where a file the game could not take is kept for the player.
inline constexpr const char* REFUSED_SUFFIX = ".refused";

// Writes the bytes under the temporary name and renames it over the path; a failure leaves a former file
// at the path whole.
bool ReplaceFileSynced(const char* path, std::span<const uint8_t> bytes);
// ReplaceFileSynced for a file the game keeps for the player (settings, high scores), telling the player
// when it fails: a message box at the first failure, none while later writes of the same file fail as well,
// until one of them succeeds.
bool ReplaceFileTold(const char* path, std::span<const uint8_t> bytes);

// Removes the temporary file a write of the path left behind when the program was ended during it.
void RemoveLeftoverTemporary(const char* path);
// A file at the path that its reader refused: renamed to path + ".refused" (replacing an older one there),
// so that the next write of the path does not take the player's file away, and told in a message box. A
// file that cannot be moved is told once.
void KeepRefusedFile(const char* path);
