// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the chart tools' window-free pieces: nearest sample, numbers, captions and tables.
#include "chart_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace pop {
namespace {

struct NearestCase {
    const char* name;
    std::vector<double> keys;
    double x;
    int expected;
};

class NearestSampleTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestSampleTest, FindsTheNearestKey) {
    const NearestCase& c = GetParam();
    const auto key = [&c](int i) { return c.keys.at(static_cast<size_t>(i)); };
    EXPECT_EQ(NearestSample(static_cast<int>(c.keys.size()), key, c.x), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestSampleTest,
                         ::testing::Values(NearestCase{"no_samples", {}, 3.0, -1},
                                           NearestCase{"before_the_first", {1, 2, 3}, -5.0, 0},
                                           NearestCase{"after_the_last", {1, 2, 3}, 9.0, 2},
                                           NearestCase{"on_a_key", {0, 0.5, 1, 1.5}, 1.0, 2},
                                           NearestCase{"nearer_to_the_later", {0, 1, 2}, 1.6, 2},
                                           NearestCase{"nearer_to_the_earlier", {0, 1, 2}, 1.4, 1},
                                           NearestCase{
                                               "half_way_takes_the_earlier", {0, 1, 2}, 0.5, 0},
                                           NearestCase{"one_sample", {4}, 100.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatChartNumberTest, WritesDecimalCommaAndSixDigits) {
    EXPECT_EQ(FormatChartNumber(12.35), "12,35");
    EXPECT_EQ(FormatChartNumber(76.0), "76");
    EXPECT_EQ(FormatChartNumber(12.350000000001), "12,35");
    EXPECT_EQ(FormatChartNumber(1234567.0), "1,23457e+06");
    EXPECT_EQ(FormatChartNumber(-0.0), "0");
    EXPECT_EQ(FormatChartNumber(-2.5), "-2,5");
    EXPECT_EQ(FormatChartNumber(0.001), "0,001");
}

TEST(FormatParameterValueTest, WritesCellsAsPeopleDo) {
    EXPECT_EQ(FormatParameterValue(CellKind::IntegerCell, 200), "200");
    EXPECT_EQ(FormatParameterValue(CellKind::IntegerCell, 0), "0");
    EXPECT_EQ(FormatParameterValue(CellKind::HundredthsCell, 150), "1,50");
    EXPECT_EQ(FormatParameterValue(CellKind::HundredthsCell, 30), "0,30");
    EXPECT_EQ(FormatParameterValue(CellKind::HundredthsCell, 5), "0,05");
    EXPECT_EQ(FormatParameterValue(CellKind::HundredthsCell, 9999), "99,99");
}

struct DifferCase {
    const char* name;
    std::vector<RunParameter> newest;
    std::vector<RunParameter> kept;
    const char* expected;
};

class DifferingParametersTest : public ::testing::TestWithParam<DifferCase> {};

TEST_P(DifferingParametersTest, NamesWhatDiffers) {
    EXPECT_EQ(DifferingParameters(GetParam().newest, GetParam().kept), GetParam().expected);
}

const std::vector<RunParameter> kNewest = {
    {"", "Ограниченный"}, {"N0", "10"}, {"K", "100"}, {"r", "1,00"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferingParametersTest,
    ::testing::Values(DifferCase{"one_value",
                                 kNewest,
                                 {{"", "Ограниченный"}, {"N0", "10"}, {"K", "100"}, {"r", "1,50"}},
                                 "r = 1,50"},
                      DifferCase{"two_values_in_the_kept_order",
                                 kNewest,
                                 {{"", "Ограниченный"}, {"N0", "10"}, {"K", "200"}, {"r", "0,50"}},
                                 "K = 200; r = 0,50"},
                      DifferCase{
                          "another_model_with_its_own_parameter",
                          kNewest,
                          {{"", "Неограниченный"}, {"N0", "10"}, {"r", "1,00"}, {"d", "0,30"}},
                          "Неограниченный; d = 0,30"},
                      DifferCase{"nothing_differs", kNewest, kNewest, "те же параметры"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatSampleTableTest, HeaderThenOneRowPerSample) {
    EXPECT_EQ(
        FormatSampleTable({"t", "Вид 1", "Вид 2"}, {{0, 0.5}, {10, 12.25}, {1, 2}}, '\t', "\n"),
        "t\tВид 1\tВид 2\n0\t10\t1\n0,5\t12,25\t2\n");
    EXPECT_EQ(FormatSampleTable({"t", "N"}, {{0, 1}, {5}}, ';', "\r\n"), "t;N\r\n0;5\r\n1;\r\n");
    EXPECT_EQ(FormatSampleTable({"t", "N"}, {{}, {}}, ';', "\r\n"), "t;N\r\n");
}

} // namespace
} // namespace pop
