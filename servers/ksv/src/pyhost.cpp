/*
 * Runs a Python child process and multiplexes concurrent requests over its JSON lines. A
 * requesting thread gets or starts the current run, registers its id as pending, writes its line
 * and sleeps until the run's reader thread stores the reply or marks the run exited. Calls coming
 * from Python take the opposite path: the reader hands them to detached threads, which run a
 * registered handler and write the answer back. The host mutex guards starting, stopping and
 * replacing a run. Inside a run, the write mutex may be held while the state mutex is taken, but
 * not the other way round.
 */
#include "pyhost.h"

#include "host-calls.h"
#include "host-facts.h"
#include "state.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ksv {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// One run of the Python process, shared by the host and the answer threads of
// its calls; its reader thread sees it through a plain pointer, since every
// owner joins the reader before letting the run go.
struct PyHost::Run {
    std::unique_ptr<ChildProcess> child;
    std::mutex write_mutex;  // every line written, and closing the input
    std::mutex state_mutex;  // pending, exited
    std::condition_variable reply_cv;
    // An entry without a value is a request still waiting. The reader fills existing entries only,
    // so a reply whose request has given up is dropped.
    std::map<int64_t, std::optional<json>> pending;  // by request id, while the request waits
    bool exited = false;
    std::vector<std::string> keepalive_paths;  // written only while the run starts
    std::thread reader;

    // Calls of Python being answered, and when the last answer went out: a
    // request waits on the host's silence only.
    std::atomic<int32_t> calls{0};
    // Steady clock ticks; 0 means that no call has been answered in this run yet.
    std::atomic<Clock::rep> last_answer{0};

    // Writes one whole line unless the child takes none of it for `timeout`:
    // false then, and the child is ended, since the lines behind it would wait too.
    bool write_line(const json & message, std::chrono::milliseconds timeout) {
        // An unindented dump escapes newlines inside strings, so one message is one line. Invalid
        // UTF-8 is replaced, where the default handler would throw.
        const std::string line = message.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
        std::lock_guard<std::mutex> lock(write_mutex);
        bool timed_out = false;
        child->write(line, std::max<int64_t>(timeout.count(), 0), timed_out);  // a failed write: its reader sees the end
        if (timed_out) {
            fprintf(stderr, "kavel3-server: Python host: not reading its input for %lld ms; ending it\n",
                    static_cast<long long>(timeout.count()));
            // Runs with write_mutex still held, which works because end() takes only state_mutex.
            // A caller of write_line must therefore not hold state_mutex.
            end();
        }
        return !timed_out;
    }

    // Kills the child and its group and marks the run exited at once, so that no
    // request waits on it any longer; the reader then ends too.
    void end() {
        child->kill();
        {
            std::lock_guard<std::mutex> lock(state_mutex);
            exited = true;
        }
        reply_cv.notify_all();
    }
};

namespace {

const char * const k_exited = "the Python host exited";
const char * const k_late = "the Python host did not answer in time";

// Engine calls of one run being answered at once; further calls are refused.
const int32_t k_max_calls_in_flight = 64;

std::optional<std::string> environment_value(const char * name) {
    const char * value = std::getenv(name);
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

// The status of an error reply: its integer "code" held to 400-599; 500 without one.
int reply_status(const json & reply) {
    auto it = reply.find("code");
    if (it == reply.end() || !it->is_number_integer()) {
        return 500;
    }
    // Unsigned values are capped before the cast: 2^64-1 would otherwise turn into -1 and come out
    // as 400 instead of 599. In the same way 404 stays 404, 200 becomes 400 and 700 becomes 599.
    const int64_t code = it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), 599))
                                                  : it->get<int64_t>();
    return static_cast<int>(std::clamp<int64_t>(code, 400, 599));
}

// The configured folder, created when missing, or else a private new one under
// the system's temporary folder that the host removes when it goes.
fs::path make_work_dir(const std::string & configured, bool & own) {
    own = configured.empty();
    if (!own) {
        fs::create_directories(configured);
        return fs::canonical(configured);
    }
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
    // afterwards `name` holds the folder that was really created.
    std::string name = (fs::temp_directory_path() / "kavel3-pyhost-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create the Python host's work directory");
    }
    return fs::canonical(name);
}

}  // namespace

EnvironmentChanges pyhost_environment(const ServerState & state, const fs::path & work_dir) {
    EnvironmentChanges changes;
    changes["TMPDIR"] = work_dir.string();
    std::string path = state.root_dir;
    const std::optional<std::string> inherited = environment_value("PYTHONPATH");
    // With root_dir "/srv/app" and an inherited "/opt/lib" the result is "/srv/app:/opt/lib". An
    // empty inherited value adds nothing, so no empty entry follows a trailing colon.
    if (inherited && !inherited->empty()) {
        path += ":" + *inherited;
    }
    changes["PYTHONPATH"] = path;
    changes["PYTHONDONTWRITEBYTECODE"] = "1";
    changes["VIRTUAL_ENV"] = std::nullopt;
    // A variable that is set, even to an empty string, counts as a choice already made and is left
    // out of the changes.
    if (!environment_value("HF_HUB_OFFLINE")) {
        changes["HF_HUB_OFFLINE"] = "1";
    }
    return changes;
}

bool asr_installed(const ServerState & state) {
    const std::optional<std::string> configured = environment_value("KAVEL3_ASR_PYTHON");
    // The ".." parts are folded as text, without looking at the disk: root_dir "/a/b/c" gives
    // "/a/.venv-asr/bin/python". An empty KAVEL3_ASR_PYTHON counts as unset, and a path that
    // cannot be examined yields false rather than an exception.
    const fs::path path =
        configured && !configured->empty()
            ? fs::path(*configured)
            : (fs::path(state.root_dir) / ".." / ".." / ".venv-asr" / "bin" / "python").lexically_normal();
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The initialisers depend on the members' declaration order: own_work_dir_ must come before
// work_dir_, whose initialiser sets it, and work_dir_ before environment_, which reads it. A
// max_slots of 4 gives 8 free slots, and 0 gives 1.
PyHost::PyHost(ServerState & state)
    : state_(state),
      arguments_{state.python, (fs::path(state.root_dir) / "kavel3" / "workers" / "pyhost.py").string()},
      work_dir_(make_work_dir(state.pyhost_work_dir, own_work_dir_)),
      environment_(pyhost_environment(state, work_dir_)),
      timeout_(std::max<int32_t>(state.pyhost_timeout_ms, 1)),
      free_slots_(state.max_slots > 0 ? 2 * state.max_slots : 1) {
    register_engine_calls(*this);
}

PyHost::~PyHost() {
    // Comes first because the process and the answer threads may still use the folder, and those
    // threads also use this object.
    close();
    if (own_work_dir_) {
        std::error_code ec;
        fs::remove_all(work_dir_, ec);
    }
}

// Registering takes no lock, and answer threads read the map without one, so the map must be
// complete before a process can send calls.
void PyHost::add_call(const std::string & op, CallHandler handler) {
    calls_[op] = std::move(handler);
}

json PyHost::request(const std::string & op, json payload) {
    std::shared_ptr<Run> run;
    {
        std::lock_guard<std::mutex> lock(host_mutex_);
        // The host mutex covers only finding or starting the run. The exchange happens outside it,
        // so requests overlap, and the local shared pointer keeps the run alive if close() drops
        // it meanwhile.
        run = ensure_run();
    }
    return exchange(*run, op, std::move(payload));
}

// The caller holds host_mutex_, also during the whole init exchange, so other requests wait for
// the start to finish instead of starting a second process.
std::shared_ptr<PyHost::Run> PyHost::ensure_run() {
    if (run_) {
        {
            std::lock_guard<std::mutex> lock(run_->state_mutex);
            if (!run_->exited) {
                return run_;
            }
        }
        // An exited run may still have its reader winding down. It must be joined before the run
        // is released, because the reader uses a plain pointer and destroying a joinable
        // std::thread terminates the program.
        if (run_->reader.joinable()) {
            run_->reader.join();
        }
        run_.reset();
    }

    auto run = std::make_shared<Run>();
    try {
        run->child = std::make_unique<ChildProcess>(arguments_, environment_);
    } catch (const WorkerError & e) {
        fail(503, std::string("the Python host cannot start: ") + e.what());
    }
    // The reader has to run before init is sent, since it is what delivers the reply. It gets a
    // weak pointer so that it never becomes the run's last owner and has to destroy its own thread
    // object.
    run->reader = std::thread([this, weak = std::weak_ptr<Run>(run)] { read_loop(weak); });

    try {
        json init = {
            {"edit", edit_model(state_)},
            {"host", host_facts(state_)},
            {"plugins", state_.plugins},
        };
        const json result = exchange(*run, "init", std::move(init));
        if (result.is_object() && result.contains("plugins")) {
            for_each_item(result["plugins"], [&](const json & plugin) {
                for_each_item(plugin.at("keepalive_paths"),
                              [&](const json & path) { run->keepalive_paths.push_back(path.get<std::string>()); });
            });
        }
    } catch (...) {
        // Covers a failed init as well as a plugin list of the wrong shape. The reader is joined
        // here before the local run goes, and run_ stays empty, so the next request tries again.
        stop_run(*run);
        throw;
    }
    // Published only once keepalive_paths is complete, which lets keepalive() read the list
    // without a lock.
    run_ = run;
    return run;
}

json PyHost::exchange(Run & run, const std::string & op, json payload) {
    const int64_t id = ++request_counter_;
    payload["id"] = id;
    payload["op"] = op;
    {
        std::lock_guard<std::mutex> lock(run.state_mutex);
        if (run.exited) {
            fail(503, k_exited);
        }
        // Creates the empty entry before the line is written, because the reply can arrive before
        // write_line returns. The exited check shares this lock, so a run that ends later still
        // finds the request waiting and wakes it.
        run.pending[id];
    }
    // The line is written under the exchange's deadline: a host that stops reading
    // must not hold this request, nor every line queued behind it.
    Clock::time_point deadline = Clock::now() + timeout_;
    if (!run.write_line(payload, timeout_)) {
        std::lock_guard<std::mutex> lock(run.state_mutex);
        run.pending.erase(id);
        fail(504, k_late);
    }

    json reply;
    {
        std::unique_lock<std::mutex> lock(run.state_mutex);
        auto entry = run.pending.find(id);
        while (!entry->second) {
            if (run.exited) {
                run.pending.erase(entry);
                fail(503, k_exited);
            }
            if (run.reply_cv.wait_until(lock, deadline) != std::cv_status::timeout) {
                continue;
            }
            // Python may be waiting on the engine; its silence counts from its last answer.
            const Clock::rep last = run.last_answer.load();
            const Clock::time_point answered{Clock::duration(last)};
            // With a timeout of 1000 ms and a call answered at 900, the wake-up at 1000 sees 1900
            // still ahead and moves the deadline to 2000. If nothing more happens, 1900 has passed
            // by then and the process is ended. While a call is being answered, the deadline keeps
            // moving.
            if (run.calls.load() > 0 || (last != 0 && answered + timeout_ > Clock::now())) {
                deadline = std::max(answered, Clock::now()) + timeout_;
                continue;
            }
            // wait_until can report a timeout although the reply or the exit came in just before
            // the lock was regained; the loop condition then deals with it.
            if (entry->second || run.exited) {
                continue;
            }
            run.pending.erase(entry);
            fprintf(stderr, "kavel3-server: Python host: no answer to \"%s\" in %lld ms; ending it\n", op.c_str(),
                    static_cast<long long>(timeout_.count()));
            // Ended before the failure leaves, so that the next request starts a new process.
            lock.unlock();
            run.end();
            fail(504, k_late);
        }
        reply = std::move(*entry->second);
        run.pending.erase(entry);
    }

    std::string status;
    if (auto it = reply.find("status"); it != reply.end()) {
        status = it->get<std::string>();
    }
    // A missing status stays empty and is treated as a failure, while an "ok" without a result
    // returns an empty object.
    if (status == "ok") {
        auto it = reply.find("result");
        return it == reply.end() ? json::object() : std::move(*it);
    }
    auto message = reply.find("message");
    throw HttpError(reply_status(reply), {{"detail", message == reply.end() ? json("Python host error") : *message}});
}

// Called with host_mutex_ held. Closing the input asks Python to finish; the reader sets `exited`
// once the output ends, and only a process that outlasts the timeout is killed.
void PyHost::stop_run(Run & run) {
    {
        std::lock_guard<std::mutex> lock(run.write_mutex);
        run.child->close_input();
    }
    {
        std::unique_lock<std::mutex> lock(run.state_mutex);
        if (!run.reply_cv.wait_for(lock, timeout_, [&] { return run.exited; })) {
            fprintf(stderr, "kavel3-server: Python host: still running %lld ms after its input closed; ending it\n",
                    static_cast<long long>(timeout_.count()));
            lock.unlock();
            run.end();
        }
    }
    if (run.reader.joinable()) {
        run.reader.join();
    }
}

void PyHost::read_loop(const std::weak_ptr<Run> & weak) {
    Run * run = weak.lock().get();
    std::string line;
    const size_t max_line = size_t(std::max<int64_t>(state_.pyhost_max_line_bytes, 1));
    while (run->child->read_line(line, max_line)) {
        // Parsing without exceptions gives a discarded value for malformed text. That is not an
        // object, so the line is logged and reading goes on.
        json message = json::parse(line, nullptr, false);
        const bool is_object = message.is_object();
        if (is_object && message.contains("id") && message["id"].is_number_integer()) {
            const json & id_value = message["id"];
            const int64_t id = id_value.is_number_unsigned() ? static_cast<int64_t>(id_value.get<uint64_t>())
                                                             : id_value.get<int64_t>();
            {
                std::lock_guard<std::mutex> lock(run->state_mutex);
                auto it = run->pending.find(id);
                if (it != run->pending.end()) {
                    it->second = std::move(message);
                }
            }
            // Requests of a run share one condition variable, so all are woken and each looks at
            // its own entry; waking just one could pick the wrong request.
            run->reply_cv.notify_all();
        } else if (is_object && message.contains("call")) {
            answer(weak.lock(), std::move(message));
        } else {
            fprintf(stderr, "kavel3-server: Python host: unexpected line: %.200s\n", line.c_str());
        }
    }
    if (run->child->line_too_long()) {
        fprintf(stderr, "kavel3-server: Python host: a line longer than %zu bytes; ending it\n", max_line);
        // Here the loop stopped while the process may still be running, unlike at the end of its
        // output, so it has to be killed.
        run->child->kill();
    }
    {
        std::lock_guard<std::mutex> lock(run->write_mutex);
        run->child->close_input();
    }
    {
        std::lock_guard<std::mutex> lock(run->state_mutex);
        run->exited = true;
    }
    run->reply_cv.notify_all();
}

void PyHost::answer(std::shared_ptr<Run> run, json call) {
    // Only the run's single reader thread raises the count, while answer threads just lower it, so
    // checking first and adding later cannot overshoot: with 64 in flight, the next call gets the
    // 503.
    if (run->calls.load() >= k_max_calls_in_flight) {
        run->write_line({{"call", call.at("call")},
                         {"code", 503},
                         {"message", "too many engine calls in flight (at most " +
                                         std::to_string(k_max_calls_in_flight) + ")"},
                         {"status", "error"}},
                        timeout_);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(calls_mutex_);
        ++calls_in_flight_;
    }
    ++run->calls;
    auto body = [this](std::shared_ptr<Run> run, const json & call) {
        answer_call(*run, call);
        --run->calls;
        // The run is released before the count drops, so close() cannot return while this thread
        // still holds it. Notifying under the lock keeps calls_cv_ alive until the notification is
        // done, as a waiting destructor needs the mutex to go on.
        run.reset();
        std::lock_guard<std::mutex> lock(calls_mutex_);
        --calls_in_flight_;
        calls_cv_.notify_all();
    };
    try {
        // The thread receives copies, so `run` and `call` are still intact for the fallback when
        // no thread can be created.
        std::thread(body, run, call).detach();
    } catch (const std::system_error &) {
        body(std::move(run), call);  // no thread to be had: answer on the reader's
    }
}

void PyHost::answer_call(Run & run, const json & call) {
    json out;
    try {
        const std::string op = call.contains("op") ? call["op"].get<std::string>() : std::string();
        auto handler = calls_.find(op);
        if (handler == calls_.end()) {
            throw std::runtime_error("unknown engine call: " + op);
        }
        out = handler->second(state_, *this, call);
        if (!out.is_object()) {
            out = json::object();
        }
        // Set after the handler returns, so it overrides a "status" member of the handler's own;
        // "call" is overwritten likewise below.
        out["status"] = "ok";
    } catch (const std::exception & e) {
        int code = 500;
        json message = e.what();
        if (auto http = dynamic_cast<const HttpError *>(&e)) {
            code = http->status;
            message = http->body.is_object() && http->body.contains("detail") ? http->body["detail"] : json("error");
        } else if (dynamic_cast<const std::invalid_argument *>(&e)) {
            code = 400;
        }
        out = {
            {"code", code},
            {"message",
             message.is_string() ? message : json(message.dump(-1, ' ', false, json::error_handler_t::replace))},
            {"status", "error"},
        };
    }
    out["call"] = call.at("call");
    run.write_line(out, timeout_);
    run.last_answer = Clock::now().time_since_epoch().count();
}

bool PyHost::keepalive(const std::string & path) {
    std::shared_ptr<Run> run;
    {
        std::lock_guard<std::mutex> lock(host_mutex_);
        run = ensure_run();
    }
    for (const std::string & kept : run->keepalive_paths) {
        if (path == kept) {
            return true;
        }
        // Trailing slashes are reduced to exactly one, so matching stops at folder borders: "/a/b"
        // and "/a/b/" both cover "/a/b/c" but not "/a/bc". A kept "/" covers every path that
        // starts with a slash.
        std::string prefix = kept;
        while (!prefix.empty() && prefix.back() == '/') {
            prefix.pop_back();
        }
        prefix += '/';
        if (path.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

void PyHost::close() {
    std::shared_ptr<Run> stopped;
    {
        std::lock_guard<std::mutex> lock(host_mutex_);
        stopped = run_;
        if (stopped) {
            // Stopping under host_mutex_ keeps ensure_run() from joining the same reader at the
            // same time. The wait for the calls comes after the mutex is released.
            stop_run(*stopped);
        }
    }
    {
        std::unique_lock<std::mutex> lock(calls_mutex_);
        calls_cv_.wait(lock, [&] { return calls_in_flight_ == 0; });
    }
    // A request may have started a new run meanwhile: that one stays.
    std::lock_guard<std::mutex> lock(host_mutex_);
    if (run_ == stopped) {
        run_.reset();
    }
}

// Blocks without a time limit until a slot is free, so each acquire needs its matching release, on
// failure paths too.
void PyHost::acquire_laci_slot() {
    std::unique_lock<std::mutex> lock(slots_mutex_);
    slots_cv_.wait(lock, [&] { return free_slots_ >= 1; });
    --free_slots_;
}

void PyHost::release_laci_slot() {
    {
        std::lock_guard<std::mutex> lock(slots_mutex_);
        ++free_slots_;
    }
    // One release frees one slot and a waiter needs just one, so waking a single thread is enough.
    slots_cv_.notify_one();
}

}  // namespace ksv
