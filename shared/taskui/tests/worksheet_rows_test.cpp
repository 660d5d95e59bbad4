// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the worksheet table's rows: the samples at the step and the readings placed beside them.
#include "worksheet_rows.h"

#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo;

// Samples every half unit from 0 to 5: N1 = 10·i, N2 = 100 − i.
TaskRun HalfSteps() {
    TaskRun run;
    run.model = TaskModel::Predation;
    for (int i = 0; i <= 10; ++i)
        run.samples.push_back(TaskSample{i * 0.5, {10.0 * i, 100.0 - i}});
    return run;
}

const double kNone = std::nan("");

WorksheetReading At(double t, double first = 1, double second = 2) {
    return WorksheetReading{t, {first, second}};
}

TEST(WorksheetRowsTest, RowsAreTheSamplesNearestEachMultipleOfTheStep) {
    const TaskRun run = HalfSteps();
    const std::vector<WorksheetRow> rows = WorksheetRows(run, 2, 5, {});
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t sample = 4 * r; // t = 0, 2, 4
        EXPECT_EQ(rows[r].sample, sample);
        EXPECT_EQ(rows[r].t, run.samples[sample].t);
        EXPECT_EQ(rows[r].N, run.samples[sample].N);
        EXPECT_FALSE(rows[r].hasReading);
    }
    EXPECT_EQ(WorksheetRowCount(run, 2, 5), 3u);
    EXPECT_EQ(WorksheetRowCount(run, 1, 5), 6u);
    EXPECT_EQ(WorksheetRowCount(TaskRun{}, 1, 5), 0u);
    EXPECT_TRUE(WorksheetRows(TaskRun{}, 1, 5, std::vector{At(0)}).empty());
}

TEST(WorksheetRowsTest, AGridCoarserThanTheStepShowsEachSampleOnce) {
    TaskRun run;
    for (const double t : {0.0, 3.0, 6.0})
        run.samples.push_back(TaskSample{t, {t, 0}});
    const std::vector<WorksheetRow> rows = WorksheetRows(run, 1, 6, {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].t, 3.0);
    EXPECT_EQ(rows[2].t, 6.0);
}

struct PlacementCase {
    const char* name;
    std::vector<WorksheetReading> readings;
    // Per row at t = 0, 1, ..., 5 (step 1): the time of the reading placed there, if any.
    std::vector<std::optional<double>> placed;
};

class ReadingPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ReadingPlacementTest, GoesBesideTheNearestRowWithinHalfAStep) {
    const PlacementCase& c = GetParam();
    const std::vector<WorksheetRow> rows = WorksheetRows(HalfSteps(), 1, 5, c.readings);
    ASSERT_EQ(rows.size(), c.placed.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(rows[r].hasReading, c.placed[r].has_value());
        if (rows[r].hasReading && c.placed[r]) {
            EXPECT_EQ(rows[r].readingTime, *c.placed[r]);
        }
    }
}

const std::optional<double> no;

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadingPlacementTest,
    ::testing::Values(
        PlacementCase{"OnTheRowsTimes", {At(0), At(3)}, {0.0, no, no, 3.0, no, no}},
        PlacementCase{"BetweenRowsToTheNearer", {At(1.4), At(3.6)}, {no, 1.4, no, no, 3.6, no}},
        PlacementCase{"HalfwayToTheEarlier", {At(1.5)}, {no, 1.5, no, no, no, no}},
        PlacementCase{
            "HalfAStepBeyondTheEndsStillPlaced", {At(-0.5), At(5.5)}, {-0.5, no, no, no, no, 5.5}},
        PlacementCase{"FartherBeyondTheEndsLeftOut", {At(-0.6), At(5.6)}, {no, no, no, no, no, no}},
        PlacementCase{"OfTwoForARowTheNearer", {At(1.8), At(2.1)}, {no, no, 2.1, no, no, no}},
        PlacementCase{"OfTwoEquallyNearTheEarlier", {At(1.9), At(2.1)}, {no, no, 1.9, no, no, no}},
        PlacementCase{"TheNearestOfThreeWhereverItComes",
                      {At(1.6), At(1.9), At(2.3), At(3.0)},
                      {no, no, 1.9, 3.0, no, no}}),
    CaseName{});

TEST(WorksheetRowsTest, AReadingKeepsItsValuesAndItsMissingSpecies) {
    const std::vector<WorksheetRow> rows =
        WorksheetRows(HalfSteps(), 1, 5, std::vector{At(2.2, 42.5, kNone)});
    ASSERT_TRUE(rows[2].hasReading);
    EXPECT_EQ(rows[2].reading[0], 42.5);
    EXPECT_TRUE(std::isnan(rows[2].reading[1]));
    EXPECT_EQ(rows[2].N, (std::array<double, 2>{40, 96})); // the sample's, not the reading's
}

} // namespace
} // namespace pop
