#pragma once

// Child processes started from an argument list, without a shell, with pipes on the
// standard streams the parent asks for.
//
// No descriptor of the parent reaches a child except the standard streams it is
// given, so children started by concurrent threads never hold each other's pipes
// open, and a child never starts with blocked signals or SIGPIPE ignored.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct child_process {
    pid_t pid = -1;   // -1 once waited for
    int in_fd = -1;   // parent's write end of the child's standard input; -1 when none or closed
    int out_fd = -1;  // parent's read end of the child's standard output; -1 when none or closed
    int err_fd = -1;  // parent's read end of the child's standard error; -1 when none or closed
    bool group = false;  // the child leads a process group of its own
};

// Where one standard stream of a child goes.
enum class child_stream {
    null_device,  // /dev/null
    pipe,         // a pipe whose other end the parent keeps
    inherit,      // the parent's own stream (/dev/null when the parent has none)
};

struct child_spawn_options {
    child_stream input = child_stream::null_device;
    child_stream output = child_stream::pipe;
    child_stream error = child_stream::inherit;
    bool search_path = false;                                // a program without "/" is looked up in PATH
    const std::vector<std::string> * environment = nullptr;  // "NAME=value" entries; null: the parent's
    bool own_group = false;  // the child leads a new process group, which child_process_kill ends whole
};

// The step at which a start failed.
enum class child_spawn_step { none, input_pipe, output_pipe, error_pipe, prepare, start };

// Starts argv[0] with `argv` as its argument vector (an empty one fails to start). Returns
// child_spawn_step::none on success; otherwise the failed step with the errno value
// in `error_code`, and nothing is left open.
child_spawn_step child_process_spawn(child_process & child, const std::vector<std::string> & argv,
                                     const child_spawn_options & options, int & error_code);

// Starts `program` (a path, run as given: no search path) with `args` after argv[0] =
// `program`, standard input from /dev/null, standard output on a pipe and the parent's
// standard error. On failure returns false with the reason in `error` (naming the child
// as `name`, e.g. "cannot start ffmpeg") and the errno value in `error_code`.
bool child_process_start(child_process & child, const std::string & program, const std::vector<std::string> & args,
                         const std::string & name, std::string & error, int & error_code);

// Reads `fd` to its end in 32768-byte blocks, appending to `out`, and closes it (also
// when a read fails, so the child sees a broken pipe). False with the errno value in
// `error_code` when a read fails.
bool child_read_to_end(int & fd, std::vector<uint8_t> & out, int & error_code);

// child_read_to_end on the child's standard output.
bool child_process_read_all(child_process & child, std::vector<uint8_t> & out, int & error_code);

// One read of up to `size` bytes, retried when a signal interrupts it: the byte count,
// 0 at the end of the stream, -1 on failure.
ssize_t child_read(int fd, void * data, size_t size);

// Writes all `size` bytes to a pipe end. False when a write fails, also when the reader
// has gone: that raises no SIGPIPE in the process. A non-blocking `fd` is waited on
// while full; with `timeout_ms` at 0 or more, a write not done in that time fails
// with `timed_out` set.
bool child_write_all(int fd, const char * data, size_t size);
bool child_write_all(int fd, const char * data, size_t size, int64_t timeout_ms, bool & timed_out);

// Closes one of the parent's ends if it is open.
void child_close_fd(int & fd);

// Waits for the child without a time limit. `exit_code` is its exit status, or
// 128 + the signal number when a signal ended it. False with the errno value in
// `error_code` when the wait fails.
bool child_process_wait(child_process & child, int & exit_code, int & error_code);

// Ends a child that has not been waited for at once (SIGKILL), with every process of
// its group when it leads one; its pipes then close.
void child_process_kill(const child_process & child);

// Closes every end still open and reaps the child if not yet waited for.
// Does nothing on a released record.
void child_process_free(child_process & child);
