#pragma once

// A child process started from an argument list, without a shell, whose standard
// output the parent reads through a pipe.
//
// The child gets standard input from /dev/null, standard output on the pipe and the
// parent's standard error (/dev/null when the parent has none); no other descriptor
// of the parent reaches it, so children started by concurrent threads never hold
// each other's pipes open.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct child_process {
    pid_t pid = -1;   // -1 once waited for
    int out_fd = -1;  // parent's read end of the child's standard output; -1 once closed
};

// Starts `program` (a path, run as given: no shell, no search path) with `args` as its
// arguments after argv[0] = `program`. On failure returns false with the reason in
// `error` (naming the child as `name`, e.g. "cannot start ffmpeg") and the errno value
// in `error_code`; nothing is left open.
bool child_process_start(child_process & child, const std::string & program, const std::vector<std::string> & args,
                         const std::string & name, std::string & error, int & error_code);

// Reads the child's standard output to its end in 32768-byte blocks, appending to
// `out`, and closes the read end. False with the errno value in `error_code` when a
// read fails (the read end is closed at once, so the child sees a broken pipe).
bool child_process_read_all(child_process & child, std::vector<uint8_t> & out, int & error_code);

// Waits for the child without a time limit. `exit_code` is its exit status, or
// 128 + the signal number when a signal ended it. False with the errno value in
// `error_code` when the wait fails.
bool child_process_wait(child_process & child, int & exit_code, int & error_code);

// Closes the read end if still open and reaps the child if not yet waited for.
// Does nothing on a released record.
void child_process_free(child_process & child);
