/*
 * Starts real system programs through the child-process functions and checks what reaches the
 * child and what comes back. The simpler tests go through run(), which starts a child, drains its
 * output, waits for it and frees it; the others call the spawn functions directly to choose pipes,
 * PATH search and environment. Wherever a child is waited for, its output is read to the end
 * first. Death by a signal is expected as exit code 128 plus the signal number.
 */
#include "child-process.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The defaults describe a child that never ran: -1 cannot be confused with the exit code 0 of a
// success.
struct run_result {
    bool started = false;
    std::string out;
    int exit_code = -1;
};

// Only a failed start is handed to the caller, through started. Failures of the read or the wait
// are recorded here by EXPECT and the partial result is still returned.
run_result run(const std::string & program, const std::vector<std::string> & args) {
    run_result r;
    child_process child;
    std::string error;
    int code = 0;
    r.started = child_process_start(child, program, args, "test child", error, code);
    if (!r.started) {
        return r;
    }
    std::vector<uint8_t> bytes;
    // Draining must come before the wait: a child that writes more than the pipe holds blocks
    // until somebody reads, so waiting first would hang on the 1000000-byte test.
    EXPECT_TRUE(child_process_read_all(child, bytes, code));
    EXPECT_TRUE(child_process_wait(child, r.exit_code, code));
    child_process_free(child);
    r.out.assign(bytes.begin(), bytes.end());
    return r;
}

}  // namespace

TEST(ChildProcess, PassesArgumentsVerbatimWithoutShell) {
    // printf receives each argument as one word: no splitting, globbing or expansion.
    run_result r = run("/usr/bin/printf", {"[%s]", "a b", "$HOME", "*", "'q'", ""});
    ASSERT_TRUE(r.started);
    // printf reuses its format until the arguments run out, so one "[%s]" brackets each of the
    // five words. The final "[]" shows that an empty argument is passed on and not dropped.
    EXPECT_EQ(r.out, "[a b][$HOME][*]['q'][]");
    EXPECT_EQ(r.exit_code, 0);
}

TEST(ChildProcess, GivesNullInputAndInheritsNothingElse) {
    // A descriptor of ours without close-on-exec must still not reach the child.
    int leaked = open("/dev/null", O_RDONLY);
    // Numbers 0 to 2 are the child's own standard streams and exist there anyway, so only a
    // descriptor from 3 up can prove a leak.
    ASSERT_GE(leaked, 3);
    // $$ is the pid of the shell itself, so both /proc paths inspect the spawned process and not
    // the readlink helper.
    const std::string script =
        "readlink /proc/$$/fd/0; [ -e /proc/$$/fd/" + std::to_string(leaked) + " ] && echo leaked; cat; echo end";
    run_result r = run("/bin/sh", {"-c", script});
    // Closed before the first ASSERT, which returns from the test on failure and would leave the
    // descriptor open.
    close(leaked);
    ASSERT_TRUE(r.started);
    // cat reads standard input: /dev/null gives end of file at once.
    EXPECT_EQ(r.out, "/dev/null\nend\n");
}

TEST(ChildProcess, StartsWithDefaultSignals) {
    // A calling thread that blocks signals or ignores SIGPIPE passes neither on.
    sigset_t block;
    sigset_t old_mask;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &block, &old_mask), 0);
    void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
    // A blocked mask and ignored signals both survive exec, so grep shows exactly what the spawned
    // process was started with.
    run_result r = run("/bin/sh", {"-c", "exec grep -E '^Sig(Blk|Ign)' /proc/self/status"});
    // Both settings are put back before any further ASSERT can return early; otherwise later tests
    // would run with SIGPIPE ignored and SIGUSR1 blocked.
    signal(SIGPIPE, old_pipe);
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    ASSERT_TRUE(r.started);

    unsigned long long blocked = ~0ull;
    unsigned long long ignored = ~0ull;
    ASSERT_EQ(sscanf(r.out.c_str(), "SigBlk: %llx\nSigIgn: %llx", &blocked, &ignored), 2) << r.out;
    EXPECT_EQ(blocked, 0u);
    // Signal n is bit n - 1 of the mask: SIGPIPE is 13, so bit 12 is tested. Other ignored signals
    // are not judged.
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u);
}

TEST(ChildProcess, ReportsExitCodesAndSignals) {
    // In the last case the shell sends SIGTERM (15) to itself, so the expected code is 143.
    struct {
        const char * script;
        int exit_code;
    } cases[] = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"kill -TERM $$", 128 + 15},
    };
    for (const auto & c : cases) {
        run_result r = run("/bin/sh", {"-c", c.script});
        ASSERT_TRUE(r.started) << c.script;
        EXPECT_EQ(r.exit_code, c.exit_code) << c.script;
    }
}

TEST(ChildProcess, ReadsLargeOutputToTheEnd) {
    // Far more than one pipe buffer and one read block.
    run_result r = run("/usr/bin/head", {"-c", "1000000", "/dev/zero"});
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.out.size(), 1000000u);
    EXPECT_EQ(r.exit_code, 0);
}

TEST(ChildProcess, FailsToStartMissingProgram) {
    child_process child;
    std::string error;
    int code = 0;
    EXPECT_FALSE(child_process_start(child, "/nonexistent/program", {}, "ffmpeg", error, code));
    EXPECT_EQ(error, "cannot start ffmpeg");
    EXPECT_EQ(code, ENOENT);
    // A failed start leaves no pid or descriptor in child, and the free below runs on exactly that
    // state.
    EXPECT_EQ(child.pid, -1);
    EXPECT_EQ(child.out_fd, -1);
    child_process_free(child);
}

TEST(ChildProcess, PipesInputAndErrorWithGivenEnvironment) {
    // A program found through PATH, its input written by us, its standard error read
    // apart from its output, and an environment of exactly the entries given.
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "ONLY=1"};
    child_spawn_options options;
    options.input = child_stream::pipe;
    options.error = child_stream::pipe;
    options.search_path = true;
    options.environment = &environment;
    child_process child;
    int code = 0;
    ASSERT_EQ(child_process_spawn(child, {"sh", "-c", "cat; env | sort >&2"}, options, code), child_spawn_step::none);
    const std::string text = "line one\nline two";
    // Writing everything before reading works because these 17 bytes fit into the pipe; a large
    // text could block both sides.
    ASSERT_TRUE(child_write_all(child.in_fd, text.data(), text.size()));
    // cat ends only at end of file. With this end left open it would wait for more input and the
    // read below would never finish.
    child_close_fd(child.in_fd);

    std::vector<uint8_t> out;
    std::vector<uint8_t> err;
    // The streams are drained one after the other, which relies on the few lines of env fitting
    // into the error pipe meanwhile.
    ASSERT_TRUE(child_read_to_end(child.out_fd, out, code));
    ASSERT_TRUE(child_read_to_end(child.err_fd, err, code));
    int exit_code = -1;
    ASSERT_TRUE(child_process_wait(child, exit_code, code));
    child_process_free(child);
    EXPECT_EQ(std::string(out.begin(), out.end()), text);
    // sh adds PWD and may add SHLVL and "_", but nothing of ours leaks in.
    const std::string env_text(err.begin(), err.end());
    EXPECT_NE(env_text.find("ONLY=1\n"), std::string::npos) << env_text;
    EXPECT_EQ(env_text.find("HOME="), std::string::npos) << env_text;
    EXPECT_EQ(exit_code, 0);
}

TEST(ChildProcess, WritingToAnEndedChildFailsWithoutSignal) {
    child_spawn_options options;
    options.input = child_stream::pipe;
    child_process child;
    int code = 0;
    ASSERT_EQ(child_process_spawn(child, {"/bin/true"}, options, code), child_spawn_step::none);
    std::vector<uint8_t> out;
    ASSERT_TRUE(child_process_read_all(child, out, code));
    int exit_code = -1;
    // Once the child has been reaped, nobody holds the reading end of its input, so the write
    // below must fail and does not race with the exit.
    ASSERT_TRUE(child_process_wait(child, exit_code, code));
    // SIGPIPE at its default would end this test process here.
    const std::string text(100000, 'x');
    EXPECT_FALSE(child_write_all(child.in_fd, text.data(), text.size()));
    // Blocking SIGPIPE around the write is not enough: a signal left pending would strike as soon
    // as it is unblocked.
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    child_process_free(child);
}

TEST(ChildProcess, KillEndsAStalledChild) {
    child_process child;
    int code = 0;
    ASSERT_EQ(child_process_spawn(child, {"/bin/sleep", "100"}, child_spawn_options{}, code), child_spawn_step::none);
    child_process_kill(child);
    std::vector<uint8_t> out;
    ASSERT_TRUE(child_process_read_all(child, out, code));
    int exit_code = -1;
    ASSERT_TRUE(child_process_wait(child, exit_code, code));
    // SIGKILL is 9, so 137 is expected. A kill that did nothing would let sleep finish with 0
    // after 100 seconds.
    EXPECT_EQ(exit_code, 128 + SIGKILL);
}
