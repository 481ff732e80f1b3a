/*
 * Examines, creates, flushes, renames and locks files through POSIX calls, reporting failure by
 * result or exception. To replace a file durably, the stream from make_temp is written, passed to
 * commit_file and closed before replace_file moves it over the target: the data must reach the
 * device before the new name does. FileLock stands apart from these steps and holds nothing but
 * its descriptor.
 */
#include "store-files.h"

#include "util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace ksv {

namespace {

#ifdef F_OFD_SETLKW
constexpr int k_lock_wait = F_OFD_SETLKW;
constexpr int k_lock_set = F_OFD_SETLK;
#else
constexpr int k_lock_wait = F_SETLKW;
constexpr int k_lock_set = F_SETLK;
#endif

bool sync_directory(const std::filesystem::path & dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The whole file, from offset 0 to any length (l_len 0 covers every byte).
struct flock whole_file(short type) {
    // The braces also zero l_pid, which open-file-description locks require.
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return fl;
}

}  // namespace

FileStat stat_of(const std::filesystem::path & path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {};
    }
    FileStat out;
    out.exists = true;
    out.mtime_ns = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.size = int64_t(st.st_size);
    out.mtime_seconds = double(out.mtime_ns) * 1e-9;
    return out;
}

FILE * make_temp(const std::filesystem::path & dir, const std::string & prefix, std::filesystem::path & out_path) {
    for (;;) {
        out_path = dir / (prefix + random_hex(8));
        FILE * f = std::fopen(out_path.c_str(), "wbx");
        // Only a name collision is worth another draw; any other error would repeat for ever.
        if (f || errno != EEXIST) {
            return f;
        }
    }
}

bool commit_file(FILE * f) {
    return std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
}

// A throw does not prove the target unchanged: the rename may have succeeded and only the
// directory sync failed.
void replace_file(const std::filesystem::path & from, const std::filesystem::path & to) {
    if (std::rename(from.c_str(), to.c_str()) != 0 || !sync_directory(to.parent_path())) {
        throw std::runtime_error("cannot replace " + to.string());
    }
}

FileLock::FileLock(const std::filesystem::path & lock_path) {
    fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::runtime_error("cannot open " + lock_path.string());
    }
    struct flock fl = whole_file(F_WRLCK);
    int rc;
    do {
        rc = ::fcntl(fd_, k_lock_wait, &fl);
    } while (rc != 0 && errno == EINTR);
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    if (rc != 0) {
        ::close(fd_);
        throw std::runtime_error("cannot lock " + lock_path.string());
    }
}

FileLock::~FileLock() {
    struct flock fl = whole_file(F_UNLCK);
    ::fcntl(fd_, k_lock_set, &fl);
    ::close(fd_);
}

}  // namespace ksv
