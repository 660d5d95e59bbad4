// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of poprun's JSON output: the number texts and the shape of results and errors.
#include "testing/case_name.h"
#include "trace_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

std::string Number(double value) {
    std::array<char, 32> text{};
    return std::string(text.data(), FormatJsonNumber(value, text.data()));
}

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, IsShortestAndReadsBack) {
    const NumberCase& c = GetParam();
    const std::string text = Number(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonNumberTest,
    ::testing::Values(NumberCase{"zero", 0.0, "0"}, NumberCase{"whole", 277.0, "277"},
                      NumberCase{"tenth", 0.1, "0.1"}, NumberCase{"twentieth", 0.05, "0.05"},
                      // The accumulated time just below 50.
                      NumberCase{"accumulated_time", 49.999999999999297, "49.9999999999993"},
                      NumberCase{"axis_with_headroom", 1.01 * 339, "342.39"},
                      NumberCase{"long_mantissa", 1.01 * 10, "10.1"},
                      NumberCase{"large", 5.5050363760749222e+22, "5.505036376074922e+22"},
                      NumberCase{"near_two_pow_63", 9223372036854774784.0, "9223372036854774784"},
                      NumberCase{"tiny", 4.9406564584124654e-324, "5e-324"}),
    pop::CaseName{});

// Collects what a writer puts out into a string.
class MemoryStream {
public:
    MemoryStream() : file_(open_memstream(&data_, &size_)) {}
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() {
        std::fclose(file_);
        std::free(data_);
    }
    std::FILE* file() { return file_; }
    std::string text() {
        std::fflush(file_);
        return std::string(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

TEST(TraceWriterTest, WritesSamplesLinesAndAxis) {
    MemoryStream stream;
    {
        TraceWriter writer(stream.file());
        writer.Begin();
        writer.Sample(std::array<double, 3>{0, 10, 10});
        writer.Sample(std::array<double, 3>{0.05, 10, 11});
        const std::array<ReferenceLine, 2> lines{ReferenceLine{100, 50}, ReferenceLine{70, 50}};
        writer.Finish(lines, 101);
    }
    EXPECT_EQ(stream.text(), "{\"samples\": [[0, 10, 10], [0.05, 10, 11]], "
                             "\"lines\": [[[0, 100], [50, 100]], [[0, 70], [50, 70]]], "
                             "\"axisMaximum\": 101}\n");
}

TEST(TraceWriterTest, WritesAnEmptyRunWithoutLines) {
    MemoryStream stream;
    {
        TraceWriter writer(stream.file());
        writer.Begin();
        writer.Finish({}, 10.1);
    }
    EXPECT_EQ(stream.text(), "{\"samples\": [], \"lines\": [], \"axisMaximum\": 10.1}\n");
}

TEST(TraceWriterTest, WritesTheErrorInsteadOfTheResult) {
    MemoryStream stream;
    {
        TraceWriter writer(stream.file());
        writer.Begin();
        writer.Sample(std::array<double, 2>{0, 10});
        writer.Fail("EOverflow", "Floating point overflow");
    }
    EXPECT_EQ(stream.text(), "{\"samples\": [[0, 10]], \"error\": {\"kind\": \"EOverflow\", "
                             "\"message\": \"Floating point overflow\"}}\n");
}

TEST(TraceWriterTest, LongRunsCrossTheBufferIntact) {
    MemoryStream stream;
    std::string expected = "{\"samples\": [";
    {
        TraceWriter writer(stream.file());
        writer.Begin();
        for (int i = 0; i < 50000; ++i) {
            const double t = i * 0.01;
            writer.Sample(std::array<double, 2>{t, 123456789.0 + i});
            expected += (i > 0 ? ", [" : "[") + Number(t) + ", " + Number(123456789.0 + i) + "]";
        }
        writer.Finish({}, 0);
    }
    expected += "], \"lines\": [], \"axisMaximum\": 0}\n";
    EXPECT_EQ(stream.text(), expected);
}

TEST(TraceWriterTest, AnErrorAtTheBuffersEndIsWrittenWhole) {
    // Runs that end just short of a full buffer, one sample longer each time, so that the error's
    // texts meet the buffer's end at every offset.
    for (int samples = 8170; samples < 8200; ++samples) {
        MemoryStream stream;
        std::string expected = "{\"samples\": [";
        {
            TraceWriter writer(stream.file());
            writer.Begin();
            for (int i = 0; i < samples; ++i) {
                writer.Sample(std::array<double, 2>{1, 1});
                expected += i > 0 ? ", [1, 1]" : "[1, 1]";
            }
            writer.Fail("EOverflow", "Floating point overflow");
        }
        expected += "], \"error\": {\"kind\": \"EOverflow\", "
                    "\"message\": \"Floating point overflow\"}}\n";
        ASSERT_EQ(stream.text(), expected) << samples << " samples";
    }
}

// A stream whose first write fails (a full disk) and whose later writes go through again.
class OnceFailingStream {
public:
    OnceFailingStream() {
        const cookie_io_functions_t functions{nullptr, &OnceFailingStream::Write, nullptr, nullptr};
        file_ = fopencookie(this, "w", functions);
    }
    OnceFailingStream(const OnceFailingStream&) = delete;
    OnceFailingStream& operator=(const OnceFailingStream&) = delete;
    ~OnceFailingStream() { std::fclose(file_); }
    std::FILE* file() { return file_; }
    std::size_t written() const { return written_; }

private:
    static ssize_t Write(void* cookie, const char*, size_t size) {
        auto* stream = static_cast<OnceFailingStream*>(cookie);
        if (!stream->failedOnce_) {
            stream->failedOnce_ = true;
            return -1;
        }
        stream->written_ += size;
        return static_cast<ssize_t>(size);
    }

    std::FILE* file_;
    bool failedOnce_ = false;
    std::size_t written_ = 0;
};

TEST(TraceWriterTest, AFailedWriteStaysAFailure) {
    // Once part of the output is lost, the rest is not written after it, and the writer goes on
    // reporting the failure: a trace with a hole must never pass for a whole one.
    OnceFailingStream stream;
    TraceWriter writer(stream.file());
    writer.Begin();
    EXPECT_FALSE(writer.Flush());
    for (int i = 0; i < 20000; ++i) {
        writer.Sample(std::array<double, 2>{i * 0.01, 123456789.0 + i});
    }
    writer.Finish({}, 0);
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(stream.written(), 0u);
}

} // namespace
} // namespace pop
