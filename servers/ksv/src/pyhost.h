#pragma once

// The Python sidecar host: one Python process running the installation's
// "kavel3/workers/pyhost.py", started on the first request that needs it,
// started again by the next request after it has ended, stopped by close().
//
// Server and Python exchange JSON lines over the child's standard input and
// output. Requests of the server carry "id" and "op" and are answered by a
// reply with the same "id" and a "status" ("ok" with "result", otherwise
// "code" and "message"). Calls of Python carry "call" and "op"; each is
// answered on a thread of its own by the handler registered for its "op".
//
// Every exchange, the writing of its line included, is bounded by the state's
// pyhost_timeout_ms, counted afresh while Python waits on one of its calls: a
// host that stays silent or stops reading longer is ended, with every process
// of its group, and the request fails with 504. A line of Python's longer than
// pyhost_max_line_bytes ends it too, and a run answers a bounded number of
// calls at once.

#include "http.h"
#include "process.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ksv {

struct ServerState;

// Environment changes for the Python child: PYTHONPATH led by root_dir,
// PYTHONDONTWRITEBYTECODE=1, no VIRTUAL_ENV, HF_HUB_OFFLINE=1 unless set, and
// TMPDIR at the host's work directory, so that its temporary files land there.
EnvironmentChanges pyhost_environment(const ServerState & state, const std::filesystem::path & work_dir);

// Whether the speech-recognition Python exists: KAVEL3_ASR_PYTHON, or else
// ".venv-asr/bin/python" two levels above root_dir, as a regular file.
bool asr_installed(const ServerState & state);

class PyHost {
  public:
    // Answers one call of Python: the members of the answer, a JSON object.
    // Failures are thrown: HttpError keeps its status, std::invalid_argument is
    // 400 and any other exception 500.
    using CallHandler = std::function<json(ServerState & state, PyHost & host, const json & call)>;

    // Starts nothing; makes the work directory (the state's pyhost_work_dir, or a
    // private temporary one) and registers the engine calls.
    explicit PyHost(ServerState & state);
    ~PyHost();
    PyHost(const PyHost &) = delete;
    PyHost & operator=(const PyHost &) = delete;

    // Registers the handler of the engine call `op`; before the first request.
    void add_call(const std::string & op, CallHandler handler);

    // Sends `payload` (an object) as operation `op` and returns the result of
    // the reply, starting the host first when needed. Python's failures and an
    // ended or silent host come back as HttpError.
    json request(const std::string & op, json payload);

    // Whether `path` is one of the keepalive paths the plugins declared, or lies
    // below one. Starts the host when needed.
    bool keepalive(const std::string & path);

    // Ends the current process (its input is closed; a process that does not end
    // within the timeout is killed) and waits for the calls being answered.
    // A later request starts a new process.
    void close();

    // The folder the host's files must lie in: the only place engine calls read
    // audio from and write files to.
    const std::filesystem::path & work_dir() const { return work_dir_; }

    // LACI takes: at most twice the state's max_slots (at least 1) at once.
    void acquire_laci_slot();
    void release_laci_slot();

  private:
    struct Run;

    std::shared_ptr<Run> ensure_run();
    json exchange(Run & run, const std::string & op, json payload);
    void stop_run(Run & run);
    void read_loop(const std::weak_ptr<Run> & weak);
    void answer(std::shared_ptr<Run> run, json call);
    void answer_call(Run & run, const json & call);

    ServerState & state_;
    std::vector<std::string> arguments_;
    bool own_work_dir_ = false;
    std::filesystem::path work_dir_;
    EnvironmentChanges environment_;
    std::chrono::milliseconds timeout_;
    std::map<std::string, CallHandler> calls_;

    std::mutex host_mutex_;
    std::shared_ptr<Run> run_;
    std::atomic<int64_t> request_counter_{0};

    std::mutex calls_mutex_;
    std::condition_variable calls_cv_;
    int32_t calls_in_flight_ = 0;

    std::mutex slots_mutex_;
    std::condition_variable slots_cv_;
    int32_t free_slots_ = 1;
};

}  // namespace ksv
