#pragma once

// Child programs of the server library, started from an argument list (never
// through a shell) with an environment derived from the server's own.
// ChildProcess talks to a child through pipes on its standard input and output,
// line by line; run_process runs a child to completion and collects its standard
// error. Both build on the engine's child-process layer.

#include "child-process.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ksv {

// Changes to the server's environment for a child, by byte-wise ordered name: a
// value sets the variable, no value removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

struct WorkerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A running child with pipes on its standard input and output and the server's
// standard error, leading a process group of its own so that ending it ends the
// processes it started too. Not locked: one thread writes (or closes the input) at
// a time, one thread reads lines; reading, writing and kill() may run at once.
class ChildProcess {
  public:
    // arguments[0] is the program, looked up in PATH when it holds no "/".
    // Throws WorkerError when the pipes cannot be made or the program not started.
    ChildProcess(const std::vector<std::string> & arguments, const EnvironmentChanges & changes);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess & operator=(const ChildProcess &) = delete;

    // The whole text to the child's input; false once the input is closed, the child
    // has stopped reading or was killed, and with `timed_out` set when the child took
    // none of it for `timeout_ms` (below 0: no limit).
    bool write(const std::string & text, int64_t timeout_ms, bool & timed_out);
    bool write(const std::string & text);

    // The next line of the child's output without its line feed (a carriage return
    // stays); false at the end of the output, after kill(), or once the line grows
    // past `max_line` bytes (line_too_long() then tells it); `line` is then left as it was.
    bool read_line(std::string & line, size_t max_line = SIZE_MAX);
    bool line_too_long() const { return line_too_long_; }

    // The child sees the end of its input.
    void close_input();

    // Ends the child and its process group at once; reads and writes then fail.
    // For a child that no longer answers.
    void kill();

    // Closes the input, waits for the child to end without a time limit and
    // releases the pipes. The destructor does the same.
    void wait();

  private:
    child_process child_;
    std::string pending_;  // output read that does not yet end in a line feed
    std::atomic<bool> killed_{false};
    bool line_too_long_ = false;
};

// Runs a child with its standard input and output on /dev/null to its end and
// returns its exit code, with its standard error in `output`; -1 with the reason
// in `output` when it cannot be started.
int run_process(const std::vector<std::string> & arguments, const EnvironmentChanges & changes, std::string & output);
int run_process(const std::vector<std::string> & arguments, std::string & output);

}  // namespace ksv
