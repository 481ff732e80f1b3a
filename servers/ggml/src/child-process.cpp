#include "child-process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char ** environ;

namespace {

void close_fd(int & fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Wait for `pid`, retrying when a signal interrupts the wait.
pid_t wait_pid(pid_t pid, int & status) {
    pid_t r;
    do {
        r = waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

bool child_process_start(child_process & child, const std::string & program, const std::vector<std::string> & args,
                         const std::string & name, std::string & error, int & error_code) {
    child = child_process{};

    // Asked before the pipe exists, which could otherwise take a free descriptor 2.
    const bool has_stderr = fcntl(STDERR_FILENO, F_GETFD) != -1;

    // Both ends close on exec: the write end reaches the child only through the
    // dup2 onto its standard output below, which clears the flag on the copy.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_code = errno;
        error = "cannot create " + name + " output pipe";
        return false;
    }
    int read_fd = fds[0];
    int write_fd = fds[1];

    posix_spawn_file_actions_t actions;
    int rc = posix_spawn_file_actions_init(&actions);
    if (rc != 0) {
        close_fd(read_fd);
        close_fd(write_fd);
        error_code = rc;
        error = "cannot prepare " + name + " standard handles";
        return false;
    }
    // Standard output first: the pipe may itself sit on descriptor 0 when our own
    // standard input is closed, and /dev/null must not replace it before the copy.
    rc = posix_spawn_file_actions_adddup2(&actions, write_fd, STDOUT_FILENO);
    if (rc == 0) {
        rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (rc == 0 && !has_stderr) {
        rc = posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (rc == 0) {
        rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }
    // The child starts with no blocked signals and SIGPIPE at its default, whatever
    // the calling thread (a server thread, say) has set for itself.
    posix_spawnattr_t attr;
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
    if (rc == 0) {
        rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    if (rc != 0) {
        if (attr_made) {
            posix_spawnattr_destroy(&attr);
        }
        posix_spawn_file_actions_destroy(&actions);
        close_fd(read_fd);
        close_fd(write_fd);
        error_code = rc;
        error = "cannot prepare " + name + " standard handles";
        return false;
    }

    std::vector<char *> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string & a : args) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end goes now, so the pipe ends when the child exits.
    close_fd(write_fd);
    if (rc != 0) {
        close_fd(read_fd);
        error_code = rc;
        error = "cannot start " + name;
        return false;
    }
    child.pid = pid;
    child.out_fd = read_fd;
    return true;
}

bool child_process_read_all(child_process & child, std::vector<uint8_t> & out, int & error_code) {
    uint8_t block[32768];
    while (child.out_fd >= 0) {
        ssize_t n = read(child.out_fd, block, sizeof(block));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error_code = errno;
            close_fd(child.out_fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        out.insert(out.end(), block, block + n);
    }
    close_fd(child.out_fd);
    return true;
}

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
    child.pid = -1;
    if (WIFEXITED(status)) {
        exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        exit_code = 128 + WTERMSIG(status);
    } else {
        exit_code = 1;
    }
    return true;
}

void child_process_free(child_process & child) {
    close_fd(child.out_fd);
    if (child.pid >= 0) {
        int status = 0;
        wait_pid(child.pid, status);
        child.pid = -1;
    }
}
