// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV parser and the built-in data sets: columns, filters, missing readings, scale, origin.
#include "experiment_data.h"

#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

TEST(ParseCsv, ReadsHeaderAndRowsSkippingBlankLinesAndCarriageReturns) {
    const CsvTable table = ParseCsv("a,b\r\n1,2\r\n\r\n3,\n");
    ASSERT_EQ(table.header, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"3", ""}));
}

TEST(ParseCsv, RefusesARowOfAnotherLengthNamingItsLine) {
    try {
        ParseCsv("a,b\n1,2\n\n1,2,3\n");
        FAIL() << "no error";
    } catch (const CsvError& error) {
        EXPECT_STREQ(error.what(), "line 4 has 3 fields, the header 2");
    }
    EXPECT_THROW(ParseCsv("a,b\n1\n"), CsvError);
}

TEST(ReadingsFromTable, FiltersRowsShiftsTimeAndReadsMissingAsNaN) {
    const CsvTable table =
        ParseCsv("Year,Kind,Count\n1900,x,5\n1901,y,7\n1902,x,None\n1903,x,NA\n1904,x,2.5\n");
    const std::vector<TimedValue> series =
        ReadingsFromTable(table, "Year", "Count", {{"Kind", "x"}}, 1900);
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].t, 0);
    EXPECT_EQ(series[0].value, 5);
    EXPECT_EQ(series[1].t, 2);
    EXPECT_TRUE(std::isnan(series[1].value));
    EXPECT_TRUE(std::isnan(series[2].value));
    EXPECT_EQ(series[3].t, 4);
    EXPECT_EQ(series[3].value, 2.5);
}

TEST(ReadingsFromTable, RefusesAnUnknownColumnAndABadNumber) {
    const CsvTable table = ParseCsv("t,v\n0,1x\n");
    EXPECT_THROW(ReadingsFromTable(table, "t", "w", {}, 0), CsvError);
    EXPECT_THROW(ReadingsFromTable(table, "t", "v", {{"k", "x"}}, 0), CsvError);
    EXPECT_THROW(ReadingsFromTable(table, "t", "v", {}, 0), CsvError);
    EXPECT_THROW(ReadingsFromTable(ParseCsv("t,v\nNone,1\n"), "t", "v", {}, 0), CsvError);
}

struct SetCase {
    const char* name;
    ExperimentModel model;
    int speciesCount;
    double scale;
    std::size_t readings;
    double firstTime;
    double lastTime;
    std::int32_t duration;
    std::int32_t n01;
    std::int32_t n02;
    double largest;            // in the cells' units
    std::int32_t calendarYear; // the year at t = 0; 0 for a set timed from its experiment's start
};

class BuiltInSet : public testing::TestWithParam<SetCase> {};

TEST_P(BuiltInSet, HasTheTablesReadingsInModelTime) {
    const SetCase& c = GetParam();
    const ExperimentSet* set = FindExperimentSet(c.name);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->model, c.model);
    EXPECT_EQ(set->speciesCount, c.speciesCount);
    EXPECT_EQ(set->scale, c.scale);
    ASSERT_EQ(set->readings.size(), c.readings);
    EXPECT_EQ(set->readings.front().t, c.firstTime);
    EXPECT_EQ(set->readings.back().t, c.lastTime);
    EXPECT_EQ(CoveringDuration(*set), c.duration);
    EXPECT_EQ(FirstReadingCell(*set, 0), c.n01);
    EXPECT_EQ(FirstReadingCell(*set, 1), c.n02);
    EXPECT_DOUBLE_EQ(LargestScaledReading(*set), c.largest);
    EXPECT_EQ(set->calendarYear.value_or(0), c.calendarYear);
    for (std::size_t i = 1; i < set->readings.size(); ++i) {
        EXPECT_LT(set->readings[i - 1].t, set->readings[i].t) << "reading " << i;
    }
    EXPECT_FALSE(set->caption.empty());
    EXPECT_FALSE(set->title.empty());
}

const SetCase kSetCases[] = {
    {"gause-aurelia", ExperimentModel::Growth, 1, 1, 26, 0, 25, 25, 2, 0, 610, 0},
    {"gause-caudatum", ExperimentModel::Growth, 1, 1, 26, 0, 25, 25, 2, 0, 234, 0},
    {"gause-yeast", ExperimentModel::Growth, 1, 100, 9, 6.29, 73.564, 74, 16, 0, 900.7, 0},
    {"gause-mixture", ExperimentModel::Competition, 2, 1, 26, 0, 25, 25, 2, 2, 387, 0},
    {"gause-didinium", ExperimentModel::Predation, 2, 1, 14, 0, 13, 13, 25, 5, 55.4, 0},
    {"hudson-bay", ExperimentModel::Predation, 2, 1, 21, 0, 20, 20, 30, 4, 77.4, 1900},
};

INSTANTIATE_TEST_SUITE_P(ExperimentSets, BuiltInSet, testing::ValuesIn(kSetCases),
                         [](const testing::TestParamInfo<SetCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(BuiltInSets, KeepTheMissingReadingsAsNaN) {
    // Table 3 has no count on day 1, in every culture.
    for (const char* name : {"gause-aurelia", "gause-caudatum", "gause-mixture"}) {
        const ExperimentSet& set = *FindExperimentSet(name);
        EXPECT_EQ(set.readings[1].t, 1) << name;
        for (int species = 0; species < set.speciesCount; ++species) {
            EXPECT_TRUE(std::isnan(set.readings[1].value[static_cast<std::size_t>(species)]))
                << name;
        }
        EXPECT_FALSE(std::isnan(set.readings[2].value[0])) << name;
    }
}

TEST(BuiltInSets, JoinTheSpeciesOfOneDay) {
    const ExperimentSet& mixture = *FindExperimentSet("gause-mixture");
    EXPECT_EQ(mixture.readings[9].t, 9);
    EXPECT_EQ(mixture.readings[9].value[0], 293); // P. aurelia, Mixture, day 9
    EXPECT_EQ(mixture.readings[9].value[1], 93);  // P. caudatum, Mixture, day 9
    const ExperimentSet& hudson = *FindExperimentSet("hudson-bay");
    EXPECT_EQ(hudson.readings[3].value[0], 77.4); // hares in 1903
    EXPECT_EQ(hudson.readings[3].value[1], 35.2); // lynx in 1903
    const ExperimentSet& didinium = *FindExperimentSet("gause-didinium");
    EXPECT_EQ(didinium.readings[0].value[0], 25.1); // day 4
    EXPECT_EQ(didinium.readings[0].value[1], 4.8);
}

TEST(BuiltInSets, ScaleTurnsTheYeastVolumesIntoTheCellsUnits) {
    const ExperimentSet& yeast = *FindExperimentSet("gause-yeast");
    EXPECT_EQ(yeast.readings[0].value[0], 0.163);
    EXPECT_DOUBLE_EQ(ScaledReading(yeast, yeast.readings[0], 0), 16.3);
    EXPECT_NE(yeast.caption.find("× 100"), std::string::npos);
    for (const ExperimentSet& set : ExperimentSets()) {
        if (set.scale == 1) {
            EXPECT_EQ(set.caption.find("× "), std::string::npos) << set.name;
        }
    }
}

TEST(BuiltInSets, AreFoundByNameOnly) {
    EXPECT_EQ(FindExperimentSet("gause"), nullptr);
    EXPECT_EQ(FindExperimentSet(""), nullptr);
    EXPECT_EQ(ExperimentSetNames(), "gause-aurelia, gause-caudatum, gause-yeast, gause-mixture, "
                                    "gause-didinium, hudson-bay");
}

} // namespace
} // namespace pop
