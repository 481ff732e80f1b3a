// Keepalive streaming: the client gets the status line at once, a space per
// interval while the handler works, then the handler's body.

#include "http.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace ksv {

namespace {

// Shared by the worker, the content provider and the resource releaser.
struct KeepaliveRun {
    std::mutex              mutex;
    std::condition_variable cv;
    bool                    done = false;
    httplib::Response       response;
    std::thread             worker;
};

// The status line is gone by the time the handler fails, so a failure
// travels inside the body.
std::string final_text(const httplib::Response & response) {
    if (response.status < 400) {
        return response.body;
    }
    const json parsed = json::parse(response.body, nullptr, false);
    json       detail;
    if (parsed.is_object()) {
        detail = parsed.contains("detail") ? parsed["detail"] : json();
    } else {
        detail = response.body;
    }
    const json body = { { "detail", detail }, { "status_code", response.status } };
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

Handler keepalive(Handler handler, std::chrono::milliseconds interval) {
    return [handler = guarded(std::move(handler)), interval](const httplib::Request & req, httplib::Response & res) {
        if (req.method != "POST" || req.get_header_value("X-Keepalive") != "1") {
            handler(req, res);
            return;
        }
        auto run    = std::make_shared<KeepaliveRun>();
        run->worker = std::thread([run, handler, &req] {
            // Here no HTTP library catches what the handler throws beyond
            // std::exception; it ends as the library's own 500 would.
            try {
                handler(req, run->response);
            } catch (...) {
                send_error(run->response, 500, "Internal Server Error");
            }
            std::lock_guard<std::mutex> lock(run->mutex);
            run->done = true;
            run->cv.notify_all();
        });

        res.status = 200;
        res.set_header("Cache-Control", "no-store");
        res.set_header("x-keepalive", "1");
        // The HTTP library compresses a plain "application/json" stream for
        // clients that accept it, and a compressor would sit on the spaces.
        res.set_chunked_content_provider(
            "application/json; charset=utf-8",
            [run, interval](size_t, httplib::DataSink & sink) {
                if (!sink.write(" ", 1)) {
                    return false;
                }
                std::unique_lock<std::mutex> lock(run->mutex);
                while (!run->cv.wait_for(lock, interval, [&] { return run->done; })) {
                    lock.unlock();
                    if (!sink.write(" ", 1)) {
                        return false;
                    }
                    lock.lock();
                }
                lock.unlock();
                run->worker.join();
                const std::string text = final_text(run->response);
                if (!text.empty() && !sink.write(text.data(), text.size())) {
                    return false;
                }
                sink.done();
                return true;
            },
            // Runs when the connection lets the response go, so the worker
            // never outlives the request it reads.
            [run](bool) {
                if (run->worker.joinable()) {
                    run->worker.join();
                }
            });
    };
}

}  // namespace ksv
