/*
 * Starts child programs with an adjusted copy of the server's environment and moves text to and
 * from them. A ChildProcess gets its pipes in the constructor, is then used through write and
 * read_line, and ends in wait, which the destructor also calls. The flag killed_ is what kill
 * shares with a reader or writer on another thread, while pending_ carries output from one
 * read_line call to the next. run_process instead does the whole run in one call and pipes
 * standard error only.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char ** environ;

namespace ksv {

namespace {

// The server's environment with `changes` applied, as "NAME=value" entries sorted by name.
std::vector<std::string> child_environment(const EnvironmentChanges & changes) {
    std::map<std::string, std::string> entries;
    for (char ** e = environ; *e; ++e) {
        const char * entry = *e;
        // The name ends at the first "=" after its first character.
        const char * eq = entry[0] ? std::strchr(entry + 1, '=') : nullptr;
        // Entries without a name and "=" are not passed on to the child.
        if (!eq) {
            continue;
        }
        // When a name occurs twice in environ, the later entry wins.
        entries[std::string(entry, eq)] = eq + 1;
    }
    for (const auto & [name, value] : changes) {
        if (value) {
            entries[name] = *value;
        } else {
            entries.erase(name);
        }
    }
    std::vector<std::string> result;
    result.reserve(entries.size());
    for (const auto & [name, value] : entries) {
        result.push_back(name + "=" + value);
    }
    return result;
}

std::string program_name(const std::vector<std::string> & arguments) {
    return arguments.empty() ? std::string() : arguments[0];
}

child_spawn_options spawn_options(const std::vector<std::string> & environment) {
    child_spawn_options options;
    options.search_path = true;
    // Only the address is stored, so the caller's vector must outlive the spawn call.
    options.environment = &environment;
    return options;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string> & arguments, const EnvironmentChanges & changes) {
    const std::vector<std::string> environment = child_environment(changes);
    child_spawn_options options = spawn_options(environment);
    options.input = child_stream::pipe;
    options.output = child_stream::pipe;
    options.error = child_stream::inherit;
    options.own_group = true;
    int error_code = 0;
    switch (child_process_spawn(child_, arguments, options, error_code)) {
        case child_spawn_step::none:
            // Writes wait on the child with a time limit.
            fcntl(child_.in_fd, F_SETFL, fcntl(child_.in_fd, F_GETFL) | O_NONBLOCK);
            return;
        case child_spawn_step::input_pipe:
            throw WorkerError("cannot create the worker's stdin pipe");
        case child_spawn_step::output_pipe:
            throw WorkerError("cannot create the worker's stdout pipe");
        default:
            throw WorkerError("cannot start " + program_name(arguments));
    }
}

ChildProcess::~ChildProcess() {
    wait();
}

bool ChildProcess::write(const std::string & text, int64_t timeout_ms, bool & timed_out) {
    timed_out = false;
    if (child_.in_fd < 0 || killed_) {
        return false;
    }
    return child_write_all(child_.in_fd, text.data(), text.size(), timeout_ms, timed_out);
}

bool ChildProcess::write(const std::string & text) {
    bool timed_out = false;
    // The limit of -1 means no time limit, so timed_out has nothing to report here.
    return write(text, -1, timed_out);
}

bool ChildProcess::read_line(std::string & line, size_t max_line) {
    size_t end;
    // Bytes before this offset are known to hold no line feed, so a long line arriving in many
    // blocks is not scanned from its start each time.
    size_t searched = 0;
    while ((end = pending_.find('\n', searched)) == std::string::npos) {
        searched = pending_.size();
        // Stops a line that has not ended yet from growing pending_ without bound. The same test
        // after the loop catches a line whose feed arrived in the block that took it past the
        // limit.
        if (searched > max_line) {
            line_too_long_ = true;
            return false;
        }
        if (child_.out_fd < 0 || killed_) {
            return false;
        }
        // A killed child's output may stay open in a process that left its group:
        // the wait wakes now and then to see the kill.
        pollfd ready = {child_.out_fd, POLLIN, 0};
        const int polled = poll(&ready, 1, 100);
        // Both cases go back to the top of the loop, where killed_ is tested again.
        if (polled == 0 || (polled < 0 && errno == EINTR)) {
            continue;
        }
        char block[65536];
        ssize_t n = child_read(child_.out_fd, block, sizeof(block));
        // At the end of the output, a last piece without a line feed stays in pending_ and is not
        // handed out as a line.
        if (n <= 0) {
            return false;
        }
        pending_.append(block, static_cast<size_t>(n));
    }
    if (end > max_line) {
        line_too_long_ = true;
        return false;
    }
    line.assign(pending_, 0, end);
    // One read may bring several lines; what follows the line feed is kept for the next call,
    // which then needs no read.
    pending_.erase(0, end + 1);
    return true;
}

void ChildProcess::close_input() {
    child_close_fd(child_.in_fd);
}

void ChildProcess::kill() {
    // Set before the child is ended, so that a reader woken by the closing pipe already finds the
    // flag.
    killed_ = true;
    child_process_kill(child_);
}

void ChildProcess::wait() {
    // The input is closed first because a child that reads until its input ends would otherwise
    // keep the wait below from finishing.
    close_input();
    child_process_free(child_);
}

int run_process(const std::vector<std::string> & arguments, const EnvironmentChanges & changes, std::string & output) {
    output.clear();
    const std::vector<std::string> environment = child_environment(changes);
    child_spawn_options options = spawn_options(environment);
    options.input = child_stream::null_device;
    options.output = child_stream::null_device;
    options.error = child_stream::pipe;
    child_process child;
    int error_code = 0;
    switch (child_process_spawn(child, arguments, options, error_code)) {
        case child_spawn_step::none:
            break;
        case child_spawn_step::error_pipe:
            output = "cannot create a pipe";
            return -1;
        default:
            output = "cannot start " + program_name(arguments);
            return -1;
    }
    std::vector<uint8_t> text;
    // Reading to the end comes before waiting: a child that fills the pipe blocks until someone
    // reads, and would not exit while the server waited for it.
    child_read_to_end(child.err_fd, text, error_code);
    output.assign(text.begin(), text.end());
    int exit_code = 1;
    // A child whose exit code cannot be had counts as failed with 1, which keeps -1 for a child
    // that did not start.
    if (!child_process_wait(child, exit_code, error_code)) {
        exit_code = 1;
    }
    child_process_free(child);
    return exit_code;
}

int run_process(const std::vector<std::string> & arguments, std::string & output) {
    return run_process(arguments, {}, output);
}

}  // namespace ksv
