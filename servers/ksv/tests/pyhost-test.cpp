// The Python host against a stand-in host script: start on demand, restart
// after the process ends, stop; numbered requests and their replies; calls of
// Python answered by registered handlers; a host that crashes, garbles or stalls.

#include "pyhost.h"
#include "state.h"
#include "test-host.h"

#include "test-dir.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using ksv::json;

namespace {

// The outcome of a call that may throw ksv::HttpError. Status 0 means that the call returned
// normally, so a test that expects an error also fails when none is thrown.
struct Refusal {
    int status = 0;
    json detail;
};

// Only ksv::HttpError is caught. Other exceptions pass through to the test, which is why cases
// that end in json::type_error use EXPECT_THROW instead.
template <typename F>
Refusal refusal(F && call) {
    try {
        call();
    } catch (const ksv::HttpError & e) {
        // A body without "detail" gives a null detail rather than a second exception.
        return {e.status, e.body.value("detail", json())};
    }
    return {};
}

class PyHostTest : public testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running at all, so no test has to check for
        // Python itself.
        if (!*fixture::numpy_python()) {
            GTEST_SKIP() << "no python3";
        }
        dir = fixture::test_dir();
        state.python = fixture::numpy_python();
        state.root_dir = ksv_test::install_pyhost_double(dir);
        state.pyhost_timeout_ms = 3000;
    }

    // Creates the host on first use, so a test can change the state's timeout, limits, Python path
    // or plugins before the host is built from it. The creation is not locked: tests with several
    // threads take the reference once, before starting them.
    ksv::PyHost & host() {
        if (!state.pyhost) {
            state.pyhost = std::make_unique<ksv::PyHost>(state);
        }
        return *state.pyhost;
    }

    // The reply describes the process that answered: its pid, the request's id, the "init" message
    // it received and how many of them it has seen.
    json echo(const json & request = json()) {
        return host().request("echo", {{"request", request}});
    }

    std::string dir;
    ksv::ServerState state;
};

TEST_F(PyHostTest, StartsOnDemandRestartsAfterExitAndStops) {
    const json first = echo("hello");
    EXPECT_EQ(first["request"], "hello");
    // "init" took id 1; the process saw it once, with the state's plugins.
    EXPECT_EQ(first["id"], 2);
    EXPECT_EQ(first["inits"], 1);
    EXPECT_EQ(first["init"]["op"], "init");
    EXPECT_EQ(first["init"]["plugins"], json::array());
    EXPECT_TRUE(first["init"]["edit"].is_object());
    EXPECT_TRUE(first["init"]["host"].is_object());
    // The same pid shows that the process is reused between requests. This request takes id 3 and
    // "exit" takes id 4, which explains the 5 and 6 expected below.
    EXPECT_EQ(echo()["pid"], first["pid"]);

    const Refusal exited = refusal([&] { host().request("exit", json::object()); });
    EXPECT_EQ(exited.status, 503);
    EXPECT_EQ(exited.detail, "the Python host exited");

    // The next request starts a new process, which is told "init" again; ids go on.
    const json second = echo();
    EXPECT_NE(second["pid"], first["pid"]);
    EXPECT_EQ(second["inits"], 1);
    EXPECT_EQ(second["init"]["id"], 5);
    EXPECT_EQ(second["id"], 6);

    // Closing is not final: the next request starts a process again. close() takes no id, so the
    // new "init" is 7 and the echo is 8.
    host().close();
    const json third = echo();
    EXPECT_NE(third["pid"], second["pid"]);
    EXPECT_EQ(third["id"], 8);
}

TEST_F(PyHostTest, GivesTheChildItsEnvironmentArgumentsAndOnlyItsPipes) {
    // The variables must be set before the first request, because that request starts the child
    // and fixes its environment.
    ksv_test::ScopedEnv path("PYTHONPATH", "/inherited");
    ksv_test::ScopedEnv venv("VIRTUAL_ENV", "/some/venv");
    ksv_test::ScopedEnv offline("HF_HUB_OFFLINE", "");
    // A descriptor of ours without close-on-exec must not reach the child.
    const std::string leak_path = dir + "/leak";
    // Mode "w" leaves close-on-exec off, and the file stays open until the request has returned,
    // so it is open at the moment the child starts.
    FILE * leak = fopen(leak_path.c_str(), "w");
    ASSERT_NE(leak, nullptr);

    const json result = host().request("environment", json::object());
    fclose(leak);
    const json & env = result["environment"];
    EXPECT_EQ(env["PYTHONPATH"], state.root_dir + ":/inherited");
    EXPECT_EQ(env["PYTHONDONTWRITEBYTECODE"], "1");
    EXPECT_FALSE(env.contains("VIRTUAL_ENV"));
    // An empty value still counts as set and is passed on unchanged. The default of "1" applies
    // only when the variable is absent.
    EXPECT_EQ(env["HF_HUB_OFFLINE"], "");
    EXPECT_EQ(env["TMPDIR"], host().work_dir().string());
    EXPECT_EQ(result["argv"], json::array({state.root_dir + "/kavel3/workers/pyhost.py"}));
    // The reply maps each descriptor number of the child to what it refers to. A result of 0 from
    // find() would mean that the target begins with the leaked file's path.
    for (const auto & [fd, target] : result["fds"].items()) {
        EXPECT_NE(target.get<std::string>().find(leak_path), 0u) << fd;
    }
    EXPECT_TRUE(result["fds"]["0"].get<std::string>().rfind("pipe:", 0) == 0);
    EXPECT_TRUE(result["fds"]["1"].get<std::string>().rfind("pipe:", 0) == 0);
}

// Calls pyhost_environment() directly and starts no process, so it runs without Python. In the
// returned map a string sets a variable, std::nullopt removes it, and a variable that is missing
// from the map keeps its inherited value.
TEST(PyHostEnvironment, FollowsTheServerEnvironment) {
    ksv::ServerState state;
    state.root_dir = "/opt/kavel3/python";
    {
        // An empty PYTHONPATH is treated like none: the result is the root directory alone,
        // without a trailing colon that would leave an empty entry in the search path.
        ksv_test::ScopedEnv path("PYTHONPATH", "");
        ksv_test::ScopedEnv offline("HF_HUB_OFFLINE", std::nullopt);
        const ksv::EnvironmentChanges expected = {
            {"HF_HUB_OFFLINE", "1"},
            {"PYTHONDONTWRITEBYTECODE", "1"},
            {"PYTHONPATH", "/opt/kavel3/python"},
            {"TMPDIR", "/srv/host-files"},
            {"VIRTUAL_ENV", std::nullopt},
        };
        EXPECT_EQ(ksv::pyhost_environment(state, "/srv/host-files"), expected);
    }
    ksv_test::ScopedEnv path("PYTHONPATH", "/a:/b");
    ksv_test::ScopedEnv offline("HF_HUB_OFFLINE", "0");
    const ksv::EnvironmentChanges changes = ksv::pyhost_environment(state, "/srv/host-files");
    EXPECT_EQ(changes.at("PYTHONPATH"), "/opt/kavel3/python:/a:/b");
    // The server's own "0" is left to be inherited, so there is no entry for it.
    EXPECT_EQ(changes.count("HF_HUB_OFFLINE"), 0u);
}

TEST_F(PyHostTest, TurnsRepliesIntoResultsAndErrors) {
    struct {
        json reply;
        int status;  // 0: a result
        json value;  // the result, or the error's detail
    } cases[] = {
        {{{"status", "ok"}, {"result", {1, 2}}}, 0, {1, 2}},
        {{{"status", "ok"}}, 0, json::object()},
        {{{"status", "error"}, {"code", 409}, {"message", "busy"}}, 409, "busy"},
        {{{"status", "error"}, {"message", "no code"}}, 500, "no code"},
        {{{"status", "error"}, {"code", 409}}, 409, "Python host error"},
        {{{"status", "error"}, {"code", 409.0}, {"message", "m"}}, 500, "m"},
        {{{"status", "error"}, {"code", "409"}, {"message", "m"}}, 500, "m"},
        {{{"status", "error"}, {"code", 200}, {"message", "m"}}, 400, "m"},
        {{{"status", "error"}, {"code", -7}, {"message", "m"}}, 400, "m"},
        {{{"status", "error"}, {"code", 4294967696u}, {"message", "m"}}, 599, "m"},
        {{{"status", "error"}, {"code", 422}, {"message", {{{"loc", "x"}}}}}, 422, {{{"loc", "x"}}}},
        {{{"result", 1}}, 500, "Python host error"},
    };
    for (const auto & c : cases) {
        if (c.status == 0) {
            // An "ok" reply without a "result" yields an empty object, not null.
            EXPECT_EQ(host().request("reply", {{"reply", c.reply}}), c.value) << c.reply;
            continue;
        }
        const Refusal r = refusal([&] { host().request("reply", {{"reply", c.reply}}); });
        EXPECT_EQ(r.status, c.status) << c.reply;
        EXPECT_EQ(r.detail, c.value) << c.reply;
    }
    // A status that is not a string is a malformed reply, not a Python error.
    EXPECT_THROW(host().request("reply", {{"reply", {{"status", 1}}}}), json::type_error);
}

TEST_F(PyHostTest, MatchesRepliesThatArriveOutOfOrder) {
    // Taken before the thread starts, since host() may create the object and does so without a
    // lock.
    ksv::PyHost & shared = host();
    std::future<json> held = std::async(std::launch::async, [&] { return shared.request("hold", json::object()); });
    // The held request is in flight before it is released.
    json released;
    // The other thread may not have sent "hold" yet, in which case "release" finds nothing to let
    // go. It is repeated for about a second, 100 times 10 ms, until it reports one released
    // request.
    for (int attempt = 0; attempt < 100; ++attempt) {
        released = shared.request("release", json::object());
        if (released["released"] == 1) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(released["released"], 1);
    const json result = held.get();
    EXPECT_TRUE(result.contains("held"));
}

TEST_F(PyHostTest, AnswersCallsOfPython) {
    host().add_call("double", [](ksv::ServerState &, ksv::PyHost &, const json & call) {
        return json{{"value", 2 * call.at("x").get<int>()}};
    });
    host().add_call("nothing", [](ksv::ServerState &, ksv::PyHost &, const json &) { return json::object(); });
    // The detail is an array, while an answer's message is text, so Python receives it serialised
    // as JSON.
    host().add_call("conflict", [](ksv::ServerState &, ksv::PyHost &, const json &) -> json {
        throw ksv::HttpError(409, {{"detail", {{{"loc", "a"}}}}});
    });
    // The body is an array and has no "detail" member, so the message falls back to "error" while
    // the status is kept.
    host().add_call("bare", [](ksv::ServerState &, ksv::PyHost &, const json &) -> json {
        throw ksv::HttpError(418, json::array());
    });
    // std::invalid_argument is reported as code 400, unlike the JSON library's exception for a
    // missing member, which becomes 500.
    host().add_call("invalid", [](ksv::ServerState &, ksv::PyHost &, const json &) -> json {
        throw std::invalid_argument("bad value");
    });
    // An entry with its own "call" value gets that value back whatever its type, even an object.
    // The others are numbered in order, and named entries use up no number: the first is 1, the
    // fourth is 2 and "conflict" is 3.
    const json calls = {
        {{"op", "double"}, {"x", 21}},
        {{"op", "double"}, {"x", 1}, {"call", "named"}},
        {{"op", "nothing"}, {"call", {{"k", 1}}}},
        {{"op", "double"}},
        {{"op", "conflict"}},
        {{"op", "bare"}},
        {{"op", "invalid"}},
        {{"op", "nope"}},
        {{"call", 99}},
        {{"op", 5}, {"call", 100}},
    };
    const json answers = host().request("calls", {{"calls", calls}})["answers"];
    ASSERT_EQ(answers.size(), calls.size());
    EXPECT_EQ(answers[0], json({{"call", 1}, {"status", "ok"}, {"value", 42}}));
    EXPECT_EQ(answers[1], json({{"call", "named"}, {"status", "ok"}, {"value", 2}}));
    EXPECT_EQ(answers[2], json({{"call", {{"k", 1}}}, {"status", "ok"}}));
    EXPECT_EQ(answers[3]["code"], 500);  // the JSON library's message for the missing member
    EXPECT_NE(answers[3]["message"].get<std::string>().find("key 'x' not found"), std::string::npos);
    EXPECT_EQ(answers[4], json({{"call", 3}, {"code", 409}, {"message", R"([{"loc":"a"}])"}, {"status", "error"}}));
    EXPECT_EQ(answers[5], json({{"call", 4}, {"code", 418}, {"message", "error"}, {"status", "error"}}));
    EXPECT_EQ(answers[6], json({{"call", 5}, {"code", 400}, {"message", "bad value"}, {"status", "error"}}));
    EXPECT_EQ(answers[7],
              json({{"call", 6}, {"code", 500}, {"message", "unknown engine call: nope"}, {"status", "error"}}));
    // A call without "op" is looked up under an empty name, so the message ends right after the
    // colon.
    EXPECT_EQ(answers[8],
              json({{"call", 99}, {"code", 500}, {"message", "unknown engine call: "}, {"status", "error"}}));
    // An "op" that is not a string is answered with an error under its own call value, so the
    // Python side is not left waiting.
    EXPECT_EQ(answers[9]["code"], 500);
    EXPECT_EQ(answers[9]["call"], 100);
}

// The handler takes 700 ms against a timeout of 300 ms. The request succeeds only because time
// spent on a call from Python does not count as the host failing to answer.
TEST_F(PyHostTest, WaitsBeyondTheTimeoutWhilePythonWaitsOnTheEngine) {
    state.pyhost_timeout_ms = 300;
    host().add_call("slow", [](ksv::ServerState &, ksv::PyHost &, const json &) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        return json{{"done", true}};
    });
    const json answers = host().request("calls", {{"calls", {{{"op", "slow"}}}}})["answers"];
    EXPECT_EQ(answers[0]["done"], true);
}

TEST_F(PyHostTest, LogsAndSkipsUnexpectedLines) {
    const std::string long_line = "x" + std::string(300, 'y');
    const std::vector<std::string> lines = {"not json", "[1,2]", R"({"id":"7"})", R"({"id":99999,"status":"ok"})",
                                            long_line};
    testing::internal::CaptureStderr();
    for (const std::string & line : lines) {
        EXPECT_EQ(host().request("line", {{"line", line}}), json::object()) << line;
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string prefix = "kavel3-server: Python host: unexpected line: ";
    EXPECT_NE(log.find(prefix + "not json\n"), std::string::npos) << log;
    EXPECT_NE(log.find(prefix + "[1,2]\n"), std::string::npos) << log;
    EXPECT_NE(log.find(prefix + R"({"id":"7"})" + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("99999"), std::string::npos) << log;  // a reply nobody waits for is dropped quietly
    // The line has 301 characters and the log keeps the first 200. The newline in the expected
    // text proves the cut.
    EXPECT_NE(log.find(prefix + long_line.substr(0, 200) + "\n"), std::string::npos) << log;
}

TEST_F(PyHostTest, RecoversFromCrashesGarbledRepliesAndStalls) {
    state.pyhost_timeout_ms = 300;
    struct {
        const char * op;
        int status;
        const char * detail;
    } cases[] = {
        {"broken", 503, "the Python host exited"},
        {"garbled", 504, "the Python host did not answer in time"},
        {"stall", 504, "the Python host did not answer in time"},
    };
    // After a garbled reply the request stays unanswered until the timeout, so it ends with the
    // same 504 as a stall. In both cases the process is replaced, not just the request given up.
    for (const auto & c : cases) {
        const json before = echo();
        const Refusal r = refusal([&] { host().request(c.op, json::object()); });
        EXPECT_EQ(r.status, c.status) << c.op;
        EXPECT_EQ(r.detail, c.detail) << c.op;
        // The next request gets a fresh process.
        EXPECT_NE(echo()["pid"], before["pid"]) << c.op;
    }
}

TEST_F(PyHostTest, EndsAHostThatStopsReading) {
    state.pyhost_timeout_ms = 300;
    testing::internal::CaptureStderr();
    const json before = echo();
    // This request is answered normally; the process stops reading afterwards. The failure below
    // therefore belongs to the large echo alone.
    host().request("deaf", json::object());
    // Far more than a pipe holds: the write itself must give up.
    const Refusal r = refusal([&] { echo(std::string(size_t(1) << 20, 'x')); });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.status, 504);
    EXPECT_EQ(r.detail, "the Python host did not answer in time");
    // The status and detail equal those of a missing reply, so only the log shows that the write
    // was what timed out.
    EXPECT_NE(log.find("not reading its input"), std::string::npos) << log;
    EXPECT_NE(echo()["pid"], before["pid"]);
}

TEST_F(PyHostTest, EndsTheProcessesAKilledHostStarted) {
    state.pyhost_timeout_ms = 300;
    testing::internal::CaptureStderr();
    const std::string pid_file = dir + "/grandchild";
    const json before = echo();
    EXPECT_EQ(refusal([&] { host().request("spawn-stall", {{"pid_file", pid_file}}); }).status, 504);
    testing::internal::GetCapturedStderr();
    // The next request gets a fresh process at once, and the one left behind is gone.
    EXPECT_NE(echo()["pid"], before["pid"]);
    std::ifstream in(pid_file);
    pid_t grandchild = 0;
    ASSERT_TRUE(in >> grandchild);
    bool gone = false;
    for (int attempt = 0; attempt < 200 && !gone; ++attempt) {
        // Signal 0 delivers nothing and only tests whether the pid exists. A killed process keeps
        // its pid until it is reaped, hence the polling for up to about two seconds.
        gone = ::kill(grandchild, 0) != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
    host().close();
}

TEST_F(PyHostTest, EndsAHostWhoseLineOutgrowsTheLimit) {
    // The limit is 2^20, the 1048576 bytes named in the log message. Ending the process makes the
    // waiting request fail as if the host had exited by itself, with 503 rather than 504.
    state.pyhost_max_line_bytes = int64_t(1) << 20;
    testing::internal::CaptureStderr();
    const Refusal r = refusal([&] { host().request("flood", {{"blocks", 32}}); });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.status, 503);
    EXPECT_EQ(r.detail, "the Python host exited");
    EXPECT_NE(log.find("a line longer than 1048576 bytes; ending it"), std::string::npos) << log;
}

TEST_F(PyHostTest, RefusesCallsBeyondTheBoundInFlight) {
    host().add_call("slow", [](ksv::ServerState &, ksv::PyHost &, const json &) {
        // The sleep keeps the accepted calls in flight while the rest arrive. If they finished
        // sooner, their places would be free again and fewer calls would be refused.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        return json{{"done", true}};
    });
    const json answers =
        host().request("calls", {{"calls", json::array_t(80, {{"op", "slow"}})}})["answers"];
    int done = 0;
    int refused = 0;
    for (const json & answer : answers) {
        // The bool adds 1 for each completed call, and the comparison on the next line does the
        // same for each refusal. With 80 calls and room for 64, 16 are refused.
        done += answer.value("done", false);
        refused += answer.value("code", 0) == 503;
    }
    EXPECT_EQ(done, 64);
    EXPECT_EQ(refused, 16);
}

TEST_F(PyHostTest, KeepsARunStartedWhileClosing) {
    std::promise<void> entered;
    host().add_call("slow", [&entered](ksv::ServerState &, ksv::PyHost &, const json &) {
        // Signals that the call is really running. close() is started only after this, so it has a
        // call to wait for. A promise can be set just once, so the handler must not run twice.
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return json::object();
    });
    ksv::PyHost & shared = host();
    std::future<Refusal> calling = std::async(std::launch::async, [&] {
        return refusal([&] { shared.request("calls", {{"calls", {{{"op", "slow"}}}}}); });
    });
    entered.get_future().wait();
    std::future<void> closing = std::async(std::launch::async, [&] { shared.close(); });
    // The request fails once close() has stopped the run; close() then waits for
    // the call, and a request meanwhile starts a run of its own.
    EXPECT_EQ(calling.get().status, 503);
    const json during = echo();
    closing.get();
    // The pid is unchanged after close() has returned: it ended the run it found, not the one that
    // began while it was waiting.
    EXPECT_EQ(echo()["pid"], during["pid"]);
}

TEST_F(PyHostTest, FailsToStartAMissingPythonEveryTime) {
    state.python = "/nonexistent/python3";
    // The second attempt must try to start again and report the same error, so a failed start
    // leaves no half-started host behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Refusal r = refusal([&] { echo(); });
        EXPECT_EQ(r.status, 503);
        EXPECT_EQ(r.detail, "the Python host cannot start: cannot start /nonexistent/python3");
    }
}

TEST_F(PyHostTest, PassesInitFailuresOnAndTriesAgain) {
    state.pyhost_timeout_ms = 300;
    testing::internal::CaptureStderr();
    state.plugins = {"fail-init"};
    const Refusal refused = refusal([&] { echo(); });
    EXPECT_EQ(refused.status, 500);
    EXPECT_EQ(refused.detail, "init refused");

    state.plugins = {"bad-plugin"};
    EXPECT_THROW(echo(), json::type_error);

    state.plugins = {"stall-init"};
    EXPECT_EQ(refusal([&] { echo(); }).status, 504);
    testing::internal::GetCapturedStderr();

    state.plugins = {"quiet"};
    const json result = echo();
    // The count of 1 shows that none of the processes from the failed attempts was kept.
    EXPECT_EQ(result["inits"], 1);
    EXPECT_EQ(result["init"]["plugins"], json::array({"quiet"}));
}

TEST_F(PyHostTest, MatchesKeepalivePaths) {
    // The first path ends in a slash and matches whatever begins with it, so "/v2/slow" without
    // the slash is not covered. The second matches itself and anything below it: "/plugin/run/x"
    // counts, "/plugin/runs" does not. No request comes first, so keepalive() has to obtain the
    // list by itself.
    state.plugins = {"keepalive:/v2/slow/,/plugin/run"};
    struct {
        const char * path;
        bool kept;
    } cases[] = {
        {"/v2/slow/", true},     {"/v2/slow/job", true},  {"/v2/slow", false}, {"/plugin/run", true},
        {"/plugin/run/x", true}, {"/plugin/runs", false}, {"/other", false},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(host().keepalive(c.path), c.kept) << c.path;
    }
}

TEST(PyHostSlots, GrantsTwiceTheBatchSlots) {
    for (int32_t slots : {0, 4}) {
        ksv::ServerState state;
        state.max_slots = slots;
        ksv::PyHost host(state);
        // Four batch slots give 8 grants. With 0 the doubling would give none and every caller
        // would block, so one is granted.
        const int32_t granted = slots > 0 ? 2 * slots : 1;
        for (int32_t i = 0; i < granted; ++i) {
            host.acquire_laci_slot();
        }
        std::atomic<bool> acquired{false};
        // One acquire more than was granted has to block until a slot is released. The flag is
        // atomic because this thread writes it while the test reads it.
        std::thread waiter([&] {
            host.acquire_laci_slot();
            acquired = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A non-fatal check, so that a failure still reaches the release and the join. Leaving the
        // loop with the thread unjoined would terminate the program.
        EXPECT_FALSE(acquired) << slots;
        host.release_laci_slot();
        waiter.join();
        EXPECT_TRUE(acquired) << slots;
    }
}

TEST(AsrInstalled, LooksForARegularFile) {
    const fs::path base = fs::path(fixture::test_dir()) / "asr";
    // The default interpreter lies two levels above root_dir: for <base>/app/python it is
    // <base>/.venv-asr/bin/python.
    const fs::path python = base / ".venv-asr" / "bin" / "python";
    fs::create_directories(python.parent_path());
    fs::create_directories(base / "app" / "python");
    ksv::ServerState state;
    state.root_dir = (base / "app" / "python").string();
    ksv_test::ScopedEnv unset("KAVEL3_ASR_PYTHON", std::nullopt);
    EXPECT_FALSE(ksv::asr_installed(state));
    // One byte is enough: the file is neither executable nor a real interpreter, and it still
    // counts as installed.
    std::ofstream(python).put('#');
    EXPECT_TRUE(ksv::asr_installed(state));
    {
        // An empty variable counts as unset, so the default path is used and found.
        ksv_test::ScopedEnv empty("KAVEL3_ASR_PYTHON", "");
        EXPECT_TRUE(ksv::asr_installed(state));
    }
    // The default file still exists here, so the false result shows two things: a directory does
    // not count, and a set variable replaces the default without falling back to it.
    ksv_test::ScopedEnv directory("KAVEL3_ASR_PYTHON", base.string());
    EXPECT_FALSE(ksv::asr_installed(state));
}

}  // namespace
