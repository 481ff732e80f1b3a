#pragma once

// File-system primitives of the project store: file status, exclusive
// temporary files, durable replacement by rename, and a cross-process lock
// on a lock file.

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace ksv {

struct FileStat {
    bool exists = false;
    int64_t mtime_ns = 0;  // modification time, nanoseconds since the epoch
    int64_t size = 0;
    double mtime_seconds = 0;  // mtime_ns in seconds
};

// All fields false or zero when the file cannot be examined.
FileStat stat_of(const std::filesystem::path & path);

// Creates dir / (prefix + 8 hex digits) exclusively, drawing new digits while
// the name is taken; the stream and its path, or null when creation fails.
FILE * make_temp(const std::filesystem::path & dir, const std::string & prefix, std::filesystem::path & out_path);

// Flushes the stream and forces its data to the device; false on failure.
bool commit_file(FILE * f);

// Renames `from` over `to` and syncs the directory of `to`, so that the move
// survives a crash; throws std::runtime_error "cannot replace <to>".
void replace_file(const std::filesystem::path & from, const std::filesystem::path & to);

// Holds an exclusive, blocking lock on the whole lock file for its lifetime.
// The lock belongs to the open file description, so it excludes other threads
// and other processes alike. Throws std::runtime_error when the file cannot be
// opened or the lock is refused: nothing runs unlocked.
class FileLock {
  public:
    explicit FileLock(const std::filesystem::path & lock_path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock & operator=(const FileLock &) = delete;

  private:
    int fd_ = -1;
};

}  // namespace ksv
