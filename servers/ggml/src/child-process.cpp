/*
 * Starts child processes with posix_spawn, moves data through their pipes and reaps them. A start
 * makes the pipes first, then describes the child's descriptors, signals and group as spawn
 * actions and attributes, and hands the parent's ends to the record only once the child runs. The
 * caller then reads or writes those ends, waits for the child and frees the record. In the record
 * -1 stands for a closed descriptor or a reaped child, which lets the release functions run more
 * than once on it.
 */
#include "child-process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>

extern char ** environ;

namespace {

// Wait for `pid`, retrying when a signal interrupts the wait.
pid_t wait_pid(pid_t pid, int & status) {
    pid_t r;
    do {
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r;
}

// A close-on-exec pipe whose ends both lie above the standard descriptors, so that
// placing one end on a standard stream of the child never overwrites another end.
bool make_pipe(int fds[2], int & error_code) {
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_code = errno;
        return false;
    }
    // With standard input closed in the parent, pipe2 can return 0 and 3; the 0 is then duplicated
    // to the first free number from 3 up and closed. The array holds the current descriptors at
    // every point, so the failure path closes the right two.
    for (int i = 0; i < 2; ++i) {
        if (fds[i] > STDERR_FILENO) {
            continue;
        }
        int moved = fcntl(fds[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (moved < 0) {
            error_code = errno;
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        close(fds[i]);
        fds[i] = moved;
    }
    return true;
}

// The descriptors of one start: the parent's and the child's end of each pipe.
struct spawn_fds {
    // -1 marks an end that was not made or is closed already, so close_all may follow
    // close_child_ends without closing a number that another thread has since been given.
    int parent[3] = {-1, -1, -1};
    int child[3] = {-1, -1, -1};

    void close_child_ends() {
        for (int & fd : child) {
            child_close_fd(fd);
        }
    }
    void close_all() {
        close_child_ends();
        for (int & fd : parent) {
            child_close_fd(fd);
        }
    }
};

// Puts the child's end of stream `target` in place: its pipe end, /dev/null or nothing.
int add_stream(posix_spawn_file_actions_t & actions, int target, child_stream stream, int child_end, bool has_own) {
    switch (stream) {
        case child_stream::pipe:
            return posix_spawn_file_actions_adddup2(&actions, child_end, target);
        case child_stream::inherit:
            if (has_own) {
                return 0;
            }
            // The parent has no such stream to pass on, so the child gets /dev/null and its own
            // first open() cannot land on a standard descriptor.
            break;
        case child_stream::null_device:
            break;
    }
    return posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                            0);
}

}  // namespace

void child_close_fd(int & fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

child_spawn_step child_process_spawn(child_process & child, const std::vector<std::string> & argv,
                                     const child_spawn_options & options, int & error_code) {
    // The record is overwritten, not released: a child it still holds must be freed before the
    // call.
    child = child_process{};
    if (argv.empty()) {
        error_code = EINVAL;
        return child_spawn_step::start;
    }

    // Asked before any pipe exists, which could otherwise take a free standard descriptor.
    bool has_own[3];
    for (int i = 0; i < 3; ++i) {
        has_own[i] = fcntl(i, F_GETFD) != -1;
    }

    const child_stream streams[3] = {options.input, options.output, options.error};
    const child_spawn_step pipe_steps[3] = {child_spawn_step::input_pipe, child_spawn_step::output_pipe,
                                            child_spawn_step::error_pipe};
    spawn_fds fds;
    for (int i = 0; i < 3; ++i) {
        if (streams[i] != child_stream::pipe) {
            continue;
        }
        int ends[2];
        if (!make_pipe(ends, error_code)) {
            fds.close_all();
            return pipe_steps[i];
        }
        // The parent writes the child's input and reads its outputs.
        fds.parent[i] = i == 0 ? ends[1] : ends[0];
        fds.child[i] = i == 0 ? ends[0] : ends[1];
    }

    // Every end is close-on-exec: the child's ends reach it only through the dup2 onto
    // its standard streams, which clears the flag on the copies.
    posix_spawn_file_actions_t actions;
    int rc = posix_spawn_file_actions_init(&actions);
    if (rc != 0) {
        fds.close_all();
        error_code = rc;
        return child_spawn_step::prepare;
    }
    for (int i = 0; i < 3 && rc == 0; ++i) {
        rc = add_stream(actions, i, streams[i], fds.child[i], has_own[i]);
    }
    // Spawn actions run in the order they were added, so this must come after the dup2 actions,
    // which still need the pipe ends above 2. It also closes descriptors that were opened
    // elsewhere without close-on-exec.
    if (rc == 0) {
        rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }
    // The child starts with no blocked signals and SIGPIPE at its default, whatever
    // the calling thread (a server thread, say) has set for itself.
    posix_spawnattr_t attr;
    // The attribute object may be destroyed only if its init succeeded. From here on rc carries
    // the first error, and each later step is skipped once it is set.
    bool attr_made = false;
    if (rc == 0) {
        rc = posix_spawnattr_init(&attr);
        attr_made = rc == 0;
    }
    sigset_t no_signals;
    sigset_t default_signals;
    sigemptyset(&no_signals);
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    if (rc == 0) {
        rc = posix_spawnattr_setsigmask(&attr, &no_signals);
    }
    if (rc == 0) {
        rc = posix_spawnattr_setsigdefault(&attr, &default_signals);
    }
    // Group 0 means a new group whose id is the child's own pid, which child_process_kill relies
    // on. The value has no effect unless POSIX_SPAWN_SETPGROUP is among the flags below.
    if (rc == 0) {
        rc = posix_spawnattr_setpgroup(&attr, 0);
    }
    if (rc == 0) {
        const short group_flag = options.own_group ? POSIX_SPAWN_SETPGROUP : 0;
        rc = posix_spawnattr_setflags(&attr, short(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | group_flag));
    }
    if (rc != 0) {
        if (attr_made) {
            posix_spawnattr_destroy(&attr);
        }
        posix_spawn_file_actions_destroy(&actions);
        fds.close_all();
        error_code = rc;
        return child_spawn_step::prepare;
    }

    // The pointers borrow the strings of argv, which outlive the spawn call; the closing null ends
    // the list.
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const std::string & a : argv) {
        args.push_back(const_cast<char *>(a.c_str()));
    }
    args.push_back(nullptr);

    std::vector<char *> env;
    char * const * envp = environ;
    // A given list replaces the parent's environment and is not merged with it, so an empty list
    // starts the child with no variables at all.
    if (options.environment) {
        env.reserve(options.environment->size() + 1);
        for (const std::string & e : *options.environment) {
            env.push_back(const_cast<char *>(e.c_str()));
        }
        env.push_back(nullptr);
        envp = env.data();
    }

    pid_t pid = -1;
    // The spawn functions return the error number instead of setting errno, hence rc and not errno
    // in error_code.
    rc = options.search_path ? posix_spawnp(&pid, args[0], &actions, &attr, args.data(), envp)
                             : posix_spawn(&pid, args[0], &actions, &attr, args.data(), envp);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // Our copies of the child's ends go now, so each pipe ends with the child.
    fds.close_child_ends();
    if (rc != 0) {
        fds.close_all();
        error_code = rc;
        return child_spawn_step::start;
    }
    child.pid = pid;
    child.group = options.own_group;
    child.in_fd = fds.parent[0];
    child.out_fd = fds.parent[1];
    child.err_fd = fds.parent[2];
    return child_spawn_step::none;
}

bool child_process_start(child_process & child, const std::string & program, const std::vector<std::string> & args,
                         const std::string & name, std::string & error, int & error_code) {
    std::vector<std::string> argv;
    argv.reserve(args.size() + 1);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    // With the default options only the output has a pipe, so the default case is reached by a
    // failure to prepare the spawn actions or attributes.
    switch (child_process_spawn(child, argv, child_spawn_options{}, error_code)) {
        case child_spawn_step::none:
            return true;
        case child_spawn_step::start:
            error = "cannot start " + name;
            return false;
        case child_spawn_step::output_pipe:
            error = "cannot create " + name + " output pipe";
            return false;
        default:
            error = "cannot prepare " + name + " standard handles";
            return false;
    }
}

ssize_t child_read(int fd, void * data, size_t size) {
    ssize_t n;
    do {
        n = read(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool child_read_to_end(int & fd, std::vector<uint8_t> & out, int & error_code) {
    uint8_t block[32768];
    // A descriptor that is closed already counts as an empty stream: nothing is appended and the
    // result is true. Bytes read before a failure stay in out.
    while (fd >= 0) {
        ssize_t n = child_read(fd, block, sizeof(block));
        if (n < 0) {
            error_code = errno;
            child_close_fd(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        out.insert(out.end(), block, block + n);
    }
    child_close_fd(fd);
    return true;
}

bool child_process_read_all(child_process & child, std::vector<uint8_t> & out, int & error_code) {
    return child_read_to_end(child.out_fd, out, error_code);
}

bool child_write_all(int fd, const char * data, size_t size) {
    bool timed_out = false;
    // A negative timeout means no deadline, so timed_out stays false.
    return child_write_all(fd, data, size, -1, timed_out);
}

bool child_write_all(int fd, const char * data, size_t size, int64_t timeout_ms, bool & timed_out) {
    timed_out = false;
    // The deadline is looked at only when a write would block, so it takes effect only on a
    // non-blocking fd. It covers the whole transfer and does not start again after a partial
    // write.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // A write to a pipe without reader raises SIGPIPE in the writing thread: block it
    // here and take back the one the write raised, unless one was pending already.
    sigset_t pipe_set;
    sigset_t old_mask;
    sigemptyset(&pipe_set);
    sigaddset(&pipe_set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
    sigset_t pending;
    sigpending(&pending);
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

    bool ok = true;
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A non-blocking end: wait until the reader takes more, at most until the deadline.
            int64_t left = -1;
            if (timeout_ms >= 0) {
                left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                           .count();
                // With a timeout of 0 the first full pipe ends the call here, after whatever could
                // be written at once.
                if (left <= 0) {
                    timed_out = true;
                    ok = false;
                    break;
                }
            }
            pollfd p = {fd, POLLOUT, 0};
            // A left of -1 passes through min unchanged and makes poll wait without limit; larger
            // values are capped to fit an int. The poll result is not needed, since the next write
            // reports a closed reader and the loop checks the time again.
            poll(&p, 1, int(std::min<int64_t>(left, 1 << 30)));
            continue;
        }
        if (n < 0) {
            // The raised signal must be taken while SIGPIPE is still blocked, or restoring the
            // mask would deliver it. Pending standard signals do not queue, so one that was
            // pending before has merged with it and is left for its owner.
            if (errno == EPIPE && !was_pending) {
                const timespec no_wait = {0, 0};
                while (sigtimedwait(&pipe_set, nullptr, &no_wait) < 0 && errno == EINTR) {
                }
            }
            ok = false;
            break;
        }
        // A pipe may take only part of the data; the loop goes on with the rest.
        data += n;
        size -= static_cast<size_t>(n);
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return ok;
}

// Read a piped output to its end before this call: a child blocked on a full pipe does not exit,
// and the wait would not return.
bool child_process_wait(child_process & child, int & exit_code, int & error_code) {
    if (child.pid < 0) {
        error_code = ECHILD;
        return false;
    }
    int status = 0;
    if (wait_pid(child.pid, status) < 0) {
        error_code = errno;
        return false;
    }
    // The pid may be reused by the system once reaped, so it is forgotten here; a later kill or
    // free then leaves it alone.
    child.pid = -1;
    if (WIFEXITED(status)) {
        exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A child ended by SIGKILL (9) gives 137, as in a shell.
        exit_code = 128 + WTERMSIG(status);
    } else {
        exit_code = 1;
    }
    return true;
}

void child_process_kill(const child_process & child) {
    // The check matters because kill with -1 would signal every process the caller may signal. The
    // child is not reaped here: a wait or free must follow.
    if (child.pid > 0) {
        kill(child.group ? -child.pid : child.pid, SIGKILL);
    }
}

void child_process_free(child_process & child) {
    // The pipes close before the wait, so a child blocked reading its input sees the end and one
    // blocked writing its output gets a broken pipe. Nothing is killed here: a child that runs on
    // regardless keeps the wait going unless it was killed first.
    child_close_fd(child.in_fd);
    child_close_fd(child.out_fd);
    child_close_fd(child.err_fd);
    if (child.pid >= 0) {
        int status = 0;
        wait_pid(child.pid, status);
        child.pid = -1;
    }
}
