// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built poprun: exit statuses, stdout and stderr of refusals, results and errors.
#include "testing/case_name.h"
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using pop::PrintTo; // table rows show their names in test listings

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Arguments are passed through the shell, so they are kept to plain words in these tests.
Outcome RunPoprun(const std::string& arguments) {
    const std::filesystem::path errPath =
        std::filesystem::temp_directory_path() /
        ("poprun_cli_test_" + std::to_string(::getpid()) + ".err");
    const std::string command =
        std::string("'") + POPRUN_PATH + "' " + arguments + " 2>'" + errPath.string() + "'";
    Outcome outcome;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> chunk{};
    std::size_t read = 0;
    while ((read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        outcome.out.append(chunk.data(), read);
    }
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errFile(errPath);
    outcome.err.assign(std::istreambuf_iterator<char>(errFile), {});
    std::filesystem::remove(errPath);
    return outcome;
}

struct RefusalCase {
    const char* name;
    const char* arguments;
    const char* mention;
};

class PoprunRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PoprunRefusalTest, ExitsTwoWithAMessageAndNoOutput) {
    const RefusalCase& c = GetParam();
    const Outcome outcome = RunPoprun(c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind("poprun: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(c.mention), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, PoprunRefusalTest,
    ::testing::Values(RefusalCase{"no_arguments", "", "ENGINE"},
                      RefusalCase{"unknown_engine", "plants Unlimited", "'plants'"},
                      RefusalCase{"unknown_model", "growth Logistic", "'Logistic'"},
                      RefusalCase{"field_twice", "growth Unlimited R1=5 R1=6", "twice"},
                      RefusalCase{"value_too_large", "interaction Symbiosis X1=12345", "0 to 9999"},
                      RefusalCase{"other_engine_field", "growth Unlimited X1=5",
                                  "belongs to interaction"}),
    pop::CaseName{});

TEST(PoprunRunTest, PrintsARunWithoutSamples) {
    const Outcome outcome = RunPoprun("interaction Competition Tmax=0 K2=70");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "{\"samples\": [], \"lines\": [[[0, 100], [0, 100]], "
                           "[[0, 70], [0, 70]]], \"axisMaximum\": 101}\n");
}

TEST(PoprunRunTest, StreamsEverySample) {
    // 100 steps of 0.01 for Tmax = 1.
    const Outcome outcome = RunPoprun("growth LimitedDensityIndependent Tmax=1");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out.rfind("{\"samples\": [[0, 10], [0.01, 10], [0.02, 10], ", 0), 0u);
    std::size_t samples = 0;
    for (std::size_t at = outcome.out.find("], ["); at != std::string::npos;
         at = outcome.out.find("], [", at + 1)) {
        ++samples;
    }
    // 99 separators between 100 samples, and one inside the line [[0, K], [T, K]].
    EXPECT_EQ(samples, 99u + 1u);
    EXPECT_NE(outcome.out.find("], \"lines\": [[[0, 100], [1, 100]]], \"axisMaximum\": "),
              std::string::npos);
    EXPECT_EQ(outcome.out.back(), '\n');
}

TEST(PoprunRunTest, ReportsAnArithmeticErrorAsAResult) {
    const Outcome outcome = RunPoprun("growth LimitedDensityDependent K1=0");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "{\"samples\": [], \"error\": {\"kind\": \"EInvalidOp\", "
                           "\"message\": \"Invalid floating point operation\"}}\n");
}

TEST(PoprunRunTest, KeepsTheSamplesBeforeTheError) {
    const Outcome outcome = RunPoprun("growth Unlimited Tmax=9999");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out.rfind("{\"samples\": [[0, 10], [9.999, 220044], ", 0), 0u);
    EXPECT_NE(outcome.out.find("]], \"error\": {\"kind\": \"EOverflow\", \"message\": "
                               "\"Floating point overflow\"}}\n"),
              std::string::npos);
    EXPECT_EQ(outcome.out.find("lines"), std::string::npos);
}

// Runs poprun with its standard output on `out` (a full disk, a pipe nobody reads); returns the
// exit status (-1 for an end by signal) and what it wrote to stderr.
Outcome RunPoprunInto(const std::vector<std::string>& arguments, int out) {
    Outcome outcome;
    char errName[] = "/tmp/poprun_cli_test_err_XXXXXX";
    const int err = ::mkstemp(errName);
    if (err < 0) {
        return outcome;
    }
    std::vector<char*> argv{const_cast<char*>(POPRUN_PATH)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    pid_t child = 0;
    if (::posix_spawn(&child, POPRUN_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(err);
    std::ifstream errFile(errName);
    outcome.err.assign(std::istreambuf_iterator<char>(errFile), {});
    ::unlink(errName);
    return outcome;
}

struct WriteFailureCase {
    const char* name;
    std::vector<std::string> arguments;
    bool closedPipe; // else a full disk
};

class PoprunWriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(PoprunWriteFailureTest, ExitsOneWithAMessage) {
    const WriteFailureCase& c = GetParam();
    int out = -1;
    if (c.closedPipe) {
        std::array<int, 2> ends{};
        ASSERT_EQ(::pipe(ends.data()), 0);
        ::close(ends[0]); // the reader is gone before the first byte
        out = ends[1];
    } else {
        out = ::open("/dev/full", O_WRONLY);
        if (out < 0) {
            GTEST_SKIP() << "no /dev/full here";
        }
    }
    const Outcome outcome = RunPoprunInto(c.arguments, out);
    ::close(out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "poprun: cannot write the output\n");
}

INSTANTIATE_TEST_SUITE_P(
    Unwritable, PoprunWriteFailureTest,
    ::testing::Values(WriteFailureCase{"help_to_a_full_disk", {"--help"}, false},
                      WriteFailureCase{"help_to_a_closed_pipe", {"--help"}, true},
                      WriteFailureCase{"run_to_a_full_disk", {"growth", "Unlimited"}, false},
                      WriteFailureCase{"run_to_a_closed_pipe", {"growth", "Unlimited"}, true}),
    pop::CaseName{});

TEST(PoprunRunTest, HelpGoesToStdout) {
    const Outcome outcome = RunPoprun("--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out.rfind("usage: poprun interaction", 0), 0u);
}

} // namespace
