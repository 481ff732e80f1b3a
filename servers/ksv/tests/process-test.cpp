// Child programs of the server library: lines read back from a piped child, the
// environment it is given, and programs run to completion.

#include "process.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Reads until read_line returns false, so it suits only children that finish by themselves.
std::vector<std::string> lines_of(ksv::ChildProcess & child) {
    std::vector<std::string> lines;
    std::string line;
    while (child.read_line(line)) {
        lines.push_back(line);
    }
    return lines;
}

// Only a newline ends a line: a carriage return before it stays in the text, and a tail without a
// newline is dropped, so "\n\nlast" gives two empty lines and no "last".
TEST(ChildProcess, ReadsWholeLinesOnly) {
    struct {
        const char * script;
        std::vector<std::string> lines;
    } cases[] = {
        {"printf 'a\\r\\nb\\n'", {"a\r", "b"}},
        {"printf x", {}},
        {"printf '\\n\\nlast'", {"", ""}},
    };
    for (const auto & c : cases) {
        ksv::ChildProcess child({"sh", "-c", c.script}, {});
        EXPECT_EQ(lines_of(child), c.lines) << c.script;
    }

    // A line far longer than one read comes back whole.
    ksv::ChildProcess child({"sh", "-c", "head -c 200000 /dev/zero | tr '\\0' y; echo"}, {});
    std::string line = "untouched";
    ASSERT_TRUE(child.read_line(line));
    EXPECT_EQ(line, std::string(200000, 'y'));
    // A read that finds no further line must leave the caller's string alone, which is why the
    // same 200000 characters are compared again.
    EXPECT_FALSE(child.read_line(line));
    EXPECT_EQ(line, std::string(200000, 'y'));
}

TEST(ChildProcess, EchoesInputUntilItCloses) {
    ksv::ChildProcess child({"cat"}, {});
    ASSERT_TRUE(child.write("one\n"));
    // An empty write succeeds and must not end the input: "two" still follows it.
    ASSERT_TRUE(child.write(""));
    ASSERT_TRUE(child.write("two\n"));
    std::string line;
    ASSERT_TRUE(child.read_line(line));
    EXPECT_EQ(line, "one");
    // Closing the input lets cat finish, yet lines it echoes before ending stay readable: "two"
    // still arrives, and only then does reading fail.
    child.close_input();
    EXPECT_FALSE(child.write("three\n"));
    ASSERT_TRUE(child.read_line(line));
    EXPECT_EQ(line, "two");
    EXPECT_FALSE(child.read_line(line));
    child.wait();
    child.wait();  // releasing twice is harmless
}

TEST(ChildProcess, AppliesEnvironmentChangesByExactName) {
    // Differs only in case from KSV_CASE_TEST, which the changes remove. The inherited value must
    // survive, so names have to match case for case.
    ksv_test::ScopedEnv kept("KSV_CASE_test", "inherited");
    ksv_test::ScopedEnv removed("KSV_GONE", "x");
    ksv_test::ScopedEnv replaced("KSV_REPLACED", "old");
    // An empty optional removes a name and a string sets it. Removing a name that is not there, as
    // with KSV_ABSENT, is no error.
    const ksv::EnvironmentChanges changes = {
        {"KSV_ABSENT", std::nullopt}, {"KSV_ADDED", "a=b"},    {"KSV_CASE_TEST", std::nullopt},
        {"KSV_GONE", std::nullopt},   {"KSV_REPLACED", "new"},
    };
    ksv::ChildProcess child({"env"}, changes);
    const std::vector<std::string> lines = lines_of(child);

    // The other variables depend on the machine, so only names with this prefix are compared
    // exactly.
    std::vector<std::string> ours;
    for (const std::string & line : lines) {
        if (line.rfind("KSV_", 0) == 0) {
            ours.push_back(line);
        }
    }
    const std::vector<std::string> expected = {"KSV_ADDED=a=b", "KSV_CASE_test=inherited", "KSV_REPLACED=new"};
    EXPECT_EQ(ours, expected);
    // Names are compared without their values because '=' sorts after the digits: as whole lines
    // "A1=x" comes before "A=x", although the name A comes before A1.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string & a, const std::string & b) {
        return a.substr(0, a.find('=')) < b.substr(0, b.find('='));
    }));
}

TEST(ChildProcess, ReportsProgramsThatCannotStart) {
    try {
        ksv::ChildProcess child({"/nonexistent/python3", "script.py"}, {});
        FAIL() << "started";
    } catch (const ksv::WorkerError & e) {
        EXPECT_STREQ(e.what(), "cannot start /nonexistent/python3");
    }
    std::string output = "stale";
    // The constructor throws for such a program, while run_process returns -1 and replaces the
    // output with the same message. An empty command fails the same way, with nothing after "start
    // ".
    EXPECT_EQ(ksv::run_process({"/nonexistent/python3"}, output), -1);
    EXPECT_EQ(output, "cannot start /nonexistent/python3");
    EXPECT_EQ(ksv::run_process({}, output), -1);
    EXPECT_EQ(output, "cannot start ");
}

// Only standard error is collected; what the script prints to standard output must not show up in
// the result.
TEST(RunProcess, CollectsStandardErrorAndExitCode) {
    struct {
        const char * script;
        int code;
        const char * output;
    } cases[] = {
        {"echo only-out; exit 0", 0, ""},
        {"echo problem >&2; echo out; exit 4", 4, "problem\n"},
        {"read line; echo \"[$line]\" >&2", 0, "[]\n"},  // standard input is empty
    };
    for (const auto & c : cases) {
        std::string output;
        EXPECT_EQ(ksv::run_process({"sh", "-c", c.script}, output), c.code) << c.script;
        EXPECT_EQ(output, c.output) << c.script;
    }
    std::string output;
    EXPECT_EQ(ksv::run_process({"sh", "-c", "printf %s \"$KSV_RUN\" >&2"}, {{"KSV_RUN", "given"}}, output), 0);
    EXPECT_EQ(output, "given");
}

}  // namespace
