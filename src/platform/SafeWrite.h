#pragma once
#include <cstdint>
#include <optional>
#include <span>

// Writing a file so that a failure never leaves a damaged one: the bytes are flushed to the disk under a
// temporary name, and only then does a rename give them the target's name. Each step gives 0 or the error
// number of its failure (ENOSPC for a full disk, EROFS or EACCES for a read-only folder).
namespace platform {

// Creates or overwrites the file with the bytes and flushes it to the disk; a file left unfinished by a
// failure is removed.
int WriteFileFlushed(const char* path, std::span<const uint8_t> bytes);
// Flushes a file written by other means to the disk.
int FlushFile(const char* path);
// Renames a flushed file over the target.
int MoveFileOver(const char* from, const char* to);

// A step of the writes above made to fail with an error number, for tests: every later write fails at that
// step until the fault is cleared. A failed Write step has written half of the bytes, as on a disk that
// fills up.
enum class WriteStep : uint8_t { Create, Write, Flush, Rename };
struct WriteFault {
    WriteStep step;
    int error;
};
void InjectWriteFault(std::optional<WriteFault> fault);

}  // namespace platform
