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

struct run_result {
    bool started = false;
    std::string out;
    int exit_code = -1;
};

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
    EXPECT_EQ(r.out, "[a b][$HOME][*]['q'][]");
    EXPECT_EQ(r.exit_code, 0);
}

TEST(ChildProcess, GivesNullInputAndInheritsNothingElse) {
    // A descriptor of ours without close-on-exec must still not reach the child.
    int leaked = open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 3);
    const std::string script =
        "readlink /proc/$$/fd/0; [ -e /proc/$$/fd/" + std::to_string(leaked) + " ] && echo leaked; cat; echo end";
    run_result r = run("/bin/sh", {"-c", script});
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
    run_result r = run("/bin/sh", {"-c", "exec grep -E '^Sig(Blk|Ign)' /proc/self/status"});
    signal(SIGPIPE, old_pipe);
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    ASSERT_TRUE(r.started);

    unsigned long long blocked = ~0ull;
    unsigned long long ignored = ~0ull;
    ASSERT_EQ(sscanf(r.out.c_str(), "SigBlk: %llx\nSigIgn: %llx", &blocked, &ignored), 2) << r.out;
    EXPECT_EQ(blocked, 0u);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u);
}

TEST(ChildProcess, ReportsExitCodesAndSignals) {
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
    EXPECT_EQ(child.pid, -1);
    EXPECT_EQ(child.out_fd, -1);
    child_process_free(child);
}
