// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' own table: what is read from typed and pasted text, what is refused by row, and
// that the fit takes the result as it takes a built-in set.
#include "own_data.h"

#include "experiment_fit.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pop {
namespace {

// Stands for an empty cell, both in the expected rows and in what the parser returns for a gap.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// One expected row of the table. The default for n2 lets a growth case list only time and count:
// {0, 10} also demands that the parser leave the second value as NaN rather than zero.
struct Row {
    double t;
    double n1;
    double n2 = kNone;
};

// Text for failure messages only. std::to_string prints six decimals, so two readings that differ
// by less than that look alike here although Same tells them apart.
std::string Shown(const std::vector<ExperimentReading>& readings) {
    std::string text;
    for (const ExperimentReading& r : readings) {
        text += std::to_string(r.t) + ":" + std::to_string(r.value[0]) + "/" +
                std::to_string(r.value[1]) + " ";
    }
    return text;
}

// Compares exactly, without a tolerance: a cell has to be read as the very double that the literal
// in the case gives. The sizes are checked first, because the loop indexes both vectors by the
// length of rows.
bool Same(const std::vector<ExperimentReading>& readings, const std::vector<Row>& rows) {
    if (readings.size() != rows.size()) {
        return false;
    }
    // NaN is unequal to itself, so a plain == would fail every row with a gap. Two NaNs count as
    // equal here, while a NaN against a number still differs.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!same(readings[i].t, rows[i].t) || !same(readings[i].value[0], rows[i].n1) ||
            !same(readings[i].value[1], rows[i].n2)) {
            return false;
        }
    }
    return true;
}

struct AcceptedCase {
    const char* name;
    ExperimentModel model;
    std::string text;
    std::vector<Row> rows;
};

class OwnDataAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(OwnDataAccepted, ReadsTheRows) {
    const AcceptedCase& c = GetParam();
    const OwnDataResult result = ParseOwnData(c.text, c.model);
    // ASSERT leaves the test at once on failure, so the dereferences of result.set below are
    // reached only when there is a set.
    ASSERT_TRUE(result.set) << result.error.message;
    EXPECT_TRUE(Same(result.set->readings, c.rows)) << Shown(result.set->readings);
    // What the table shows again reads back the same.
    const OwnDataResult again = ParseOwnData(OwnDataText(*result.set), c.model);
    ASSERT_TRUE(again.set) << again.error.message << "\n" << OwnDataText(*result.set);
    // The second reading is held against the expected rows, not against the first reading, so a
    // value lost in OwnDataText shows up here, a gap turned into a number included.
    EXPECT_TRUE(Same(again.set->readings, c.rows)) << OwnDataText(*result.set);
}

constexpr auto kGrowth = ExperimentModel::Growth;
constexpr auto kCompetition = ExperimentModel::Competition;
constexpr auto kPredation = ExperimentModel::Predation;

// The separator decides what a comma means. With semicolons "1,5;4,25;3" gives 1.5, 4.25 and 3;
// with commas alone "1,4.5," gives 1, 4.5 and a gap; quotes keep "1,5" one cell even then. A line
// of empty cells is skipped, but "2;;" has a time and stays as a row of gaps. The digit groups are
// split by UTF-8 no-break spaces, and those literals are broken after the escape because a hex
// escape would swallow the digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Rows, OwnDataAccepted,
    ::testing::Values(
        AcceptedCase{"spreadsheet_tabs_without_header",
                     kGrowth,
                     "0\t10\n1\t15\n2\t22\n",
                     {{0, 10}, {1, 15}, {2, 22}}},
        AcceptedCase{"semicolons_header_decimal_commas",
                     kCompetition,
                     "Сутки;Вид 1;Вид 2\n0;2;2\n1,5;4,25;3\n",
                     {{0, 2, 2}, {1.5, 4.25, 3}}},
        AcceptedCase{"decimal_points",
                     kPredation,
                     "0\t1.5\t2\n0.5\t3.25\t2.5\n",
                     {{0, 1.5, 2}, {0.5, 3.25, 2.5}}},
        AcceptedCase{"commas_only_means_comma_separated",
                     kCompetition,
                     "t,N1,N2\n0,2,3\n1,4.5,\n",
                     {{0, 2, 3}, {1, 4.5, kNone}}},
        AcceptedCase{"gaps_are_missing_readings",
                     kCompetition,
                     "0;;3\n1;4\n2;;\n3;5;6\n",
                     {{0, kNone, 3}, {1, 4, kNone}, {2, kNone, kNone}, {3, 5, 6}}},
        AcceptedCase{"blank_lines_crlf_and_spaces_around_cells",
                     kGrowth,
                     "\r\n 0 ; 10 \r\n\r\n;\r\n1;20\r\n",
                     {{0, 10}, {1, 20}}},
        AcceptedCase{"digit_groups_split_by_spaces",
                     kGrowth,
                     "0\t1 234,5\n1\t12\xC2\xA0"
                     "345\n2\t1\xE2\x80\xAF"
                     "000\xC2\xA0"
                     "000\n",
                     {{0, 1234.5}, {1, 12345}, {2, 1000000}}},
        AcceptedCase{
            "quoted_cells_of_a_csv", kGrowth, "\"Время, сут\",\"N\"\n0,\"1,5\"\n", {{0, 1.5}}},
        AcceptedCase{"exponents", kGrowth, "0;1,5E+03\n1;2e3\n", {{0, 1500}, {1, 2000}}},
        AcceptedCase{
            "empty_columns_past_the_table", kGrowth, "0\t5\t\t\n1\t6\t\t\n", {{0, 5}, {1, 6}}},
        AcceptedCase{"header_over_the_time_column_empty", kGrowth, "\tN\n0\t5\n", {{0, 5}}},
        AcceptedCase{"header_of_small_latin_letters", kGrowth, "time;count\n0;5\n", {{0, 5}}},
        AcceptedCase{"first_reading_of_a_species_later",
                     kPredation,
                     "0;5;\n1;6;10\n2;7;20000\n",
                     {{0, 5, kNone}, {1, 6, 10}, {2, 7, 20000}}}),
    CaseName{});

struct RefusedCase {
    const char* name;
    ExperimentModel model;
    std::string text;
    // Counted from 1 over the lines of the text, header and blank lines included, so "\n\n0;x"
    // fails at row 3. Zero means that the error belongs to the text as a whole, as when no reading
    // is found.
    std::size_t row;
    const char* says; // a part of the message
};

class OwnDataRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(OwnDataRefused, NamesTheRow) {
    const RefusedCase& c = GetParam();
    const OwnDataResult result = ParseOwnData(c.text, c.model);
    ASSERT_FALSE(result.set);
    EXPECT_EQ(result.error.row, c.row) << result.error.message;
    EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.message;
    // Errors of the whole text have row 0 and no line to name, so the prefix is required only for
    // the others.
    if (c.row > 0) {
        // rfind with position 0 can match only at the very start, which makes this a test of the
        // prefix.
        EXPECT_EQ(result.error.message.rfind("Строка " + std::to_string(c.row) + ": ", 0), 0u)
            << result.error.message;
    }
}

// Gives a header and count rows with times 0, 1, 2 and so on. Times rise and every reading is 5,
// so the number of rows is the only thing left to refuse.
std::string ManyRows(int count) {
    std::string text = "t;N\n";
    for (int i = 0; i < count; ++i) {
        text += std::to_string(i) + ";5\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OwnDataRefused,
    ::testing::Values(
        RefusedCase{"a_word_among_the_readings", kGrowth, "0;10\n1;abc\n", 2, "«abc» — не число"},
        RefusedCase{"a_long_word_quoted_briefly", kGrowth,
                    "0;1\n1;" + std::string(5000, 'x') + "\n", 2,
                    "«xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…» — не число"},
        RefusedCase{"quote_inside_a_quoted_cell", kGrowth, "0,\"1\"\"5\"\n", 1,
                    "«1\"5» — не число"},
        RefusedCase{"spaces_for_columns", kGrowth, "0 10\n1 20\n", 1,
                    "разделяются табуляцией или точкой с запятой"},
        RefusedCase{"comma_and_point_in_one_number", kGrowth, "0;1,234.5\n", 1,
                    "«1,234.5» — не число"},
        RefusedCase{"digit_groups_not_of_three", kGrowth, "0;12 34\n", 1, "«12 34» — не число"},
        RefusedCase{"a_second_header", kGrowth, "t;N\nt;N\n0;1\n", 2, "«t» — не число"},
        RefusedCase{"rows_counted_with_blank_lines", kGrowth, "\n\n0;x\n", 3, "«x»"},
        RefusedCase{"no_time", kGrowth, "0;10\n;20\n", 2, "не указано время"},
        RefusedCase{"time_going_back", kGrowth, "0;10\n2;12\n1;14\n", 3,
                    "время 1 не больше, чем в строке выше (2)"},
        RefusedCase{"time_repeated", kGrowth, "1;10\n1;11\n", 2, "не больше, чем в строке выше"},
        RefusedCase{"time_below_zero", kGrowth, "-1;10\n", 1, "время -1 меньше нуля"},
        RefusedCase{"time_past_the_longest_run", kGrowth, "0;1\n10000;5\n", 2,
                    "время 10000 больше 9999"},
        RefusedCase{"reading_below_zero", kCompetition, "0;5;-5\n", 1,
                    "численность вида 2 (-5) меньше нуля"},
        RefusedCase{"reading_too_large", kGrowth, "0;5\n1;2000000\n", 2, "больше 1 000 000"},
        RefusedCase{"reading_beyond_a_double", kGrowth, "0;5\n1;1e400\n", 2, "больше 1 000 000"},
        RefusedCase{"first_reading_past_a_cell", kGrowth, "0;12000\n", 1, "ячейка N01"},
        RefusedCase{"first_reading_of_species_two_past_a_cell", kPredation, "0;5;\n1;6;10000\n", 2,
                    "ячейка N02"},
        RefusedCase{"a_third_column_for_growth", kGrowth, "0;1;2\n", 1,
                    "«2» в столбце 3, а столбцов два"},
        RefusedCase{"a_fourth_column_for_two_species", kPredation, "0;1;2;3\n", 1,
                    "«3» в столбце 4, а столбцов три"},
        RefusedCase{"only_a_header", kGrowth, "t;N\n", 0, "нет ни одной численности"},
        RefusedCase{"times_without_readings", kCompetition, "0;;\n1\n", 0,
                    "нет ни одной численности"},
        RefusedCase{"nothing", kGrowth, "", 0, "нет ни одной численности"},
        RefusedCase{"more_rows_than_a_table_holds", kGrowth, ManyRows(1001), 1002, "больше 1000"}),
    CaseName{});

// What the table dialog shows and copies: a header naming the columns, tabs, decimal commas.
TEST(OwnData, IsShownAsATableText) {
    const OwnDataResult growth = ParseOwnData("0;2\n1,5;\n3;12,25\n", kGrowth);
    ASSERT_TRUE(growth.set);
    EXPECT_EQ(OwnDataText(*growth.set), "Время\tЧисленность\n0\t2\n1,5\t\n3\t12,25\n");
    // 9999 and 1000000 are the largest time and reading accepted, and they have to come out in
    // full, without an exponent or digit groups. The gap in the first row keeps its tab, so the
    // columns stay in line.
    const OwnDataResult two = ParseOwnData("0;3;\n9999;1000000;0,001\n", kPredation);
    ASSERT_TRUE(two.set);
    EXPECT_EQ(OwnDataText(*two.set), "Время\tВид 1\tВид 2\n0\t3\t\n9999\t1000000\t0,001\n");
}

TEST(OwnData, ThousandRowsAreEnough) {
    // The header does not count towards the limit: this text has 1001 lines and is accepted.
    EXPECT_TRUE(ParseOwnData(ManyRows(1000), kGrowth).set);
}

TEST(OwnData, IsNamedAsAPupilsSetWithoutCultures) {
    const OwnDataResult result = ParseOwnData("0;2;3\n1;4;5\n", kCompetition);
    ASSERT_TRUE(result.set);
    const ExperimentSet& set = *result.set;
    EXPECT_TRUE(IsOwnData(set));
    EXPECT_EQ(set.name, "own");
    EXPECT_EQ(set.title, "Свои данные");
    EXPECT_EQ(set.caption, "Свои данные");
    EXPECT_EQ(set.model, kCompetition);
    EXPECT_EQ(set.speciesCount, 2);
    EXPECT_EQ(set.scale, 1);
    // Lower case, unlike the column header "Вид 1", since the name is put inside sentences such as
    // the competition verdict.
    EXPECT_EQ(set.species[0], "вид 1");
    EXPECT_TRUE(set.monocultures[0].empty());
    // The counterpart: a built-in set must not be taken for a pupil's own.
    EXPECT_FALSE(IsOwnData(ExperimentSets().front()));
}

// A curve the model draws itself, as a pupil would type it: every fiftieth sample.
template <class Run> std::string Typed(Run run, int species) {
    // The header names three columns even when the rows below have two, so the growth test also
    // relies on a header wider than its table being accepted.
    std::string text = "t;N1;N2\n";
    // Captured by reference: the callers take the callback by value, and each copy still has to
    // advance this one counter and append to the same text.
    int index = 0;
    run([&](double t, double n1, double n2) {
        // Keeps samples 0, 50, 100 and so on; the first is always kept, so the typed table begins
        // where the run does.
        if (index++ % 50 == 0) {
            text += std::to_string(t) + ";" + std::to_string(n1);
            if (species == 2) {
                text += ";" + std::to_string(n2);
            }
            text += "\n";
        }
    });
    return text;
}

TEST(OwnData, IsFittedAsABuiltInSet) {
    // The curve is drawn from known parameters, so the fit can be judged by whether it finds them
    // again. Only the six decimals of std::to_string and the thinning to every fiftieth sample
    // stand between the model and the table.
    GrowthParams truth;
    truth.N01 = 5;
    truth.K1 = 400;
    truth.R1 = 60;
    truth.Tmax = 30;
    const std::string text = Typed(
        [&](auto add) {
            // Growth has one species; the zero fills the third argument, which Typed leaves out of
            // the text when species is 1.
            RunGrowth(GrowthKind::LimitedDensityDependent, truth,
                      [&](const GrowthSample& s) { add(s.t, s.N, 0); });
        },
        1);
    const OwnDataResult own = ParseOwnData(text, kGrowth);
    ASSERT_TRUE(own.set) << own.error.message;
    // Nothing from truth is passed on, so the fit has to find K1 from the table alone.
    const GrowthFit fit = FitGrowth(GrowthKind::LimitedDensityDependent, *own.set, {});
    EXPECT_TRUE(fit.improved);
    EXPECT_GT(fit.r2, 0.999);
    // Within one percent of the K1 that drew the curve.
    EXPECT_NEAR(fit.params.K1, 400, 4);
}

TEST(OwnData, CompetitionIsFittedWithTheCellsRAndK) {
    InteractionParams truth;
    truth.N01 = 5;
    truth.N02 = 5;
    truth.K1 = 300;
    truth.K2 = 250;
    truth.R1 = 80;
    truth.R2 = 60;
    truth.A1_1 = 150;
    truth.A2_1 = 50;
    truth.Tmax = 40;
    const std::string text = Typed(
        [&](auto add) {
            RunInteraction(InteractionKind::Competition, truth,
                           [&](const TrajectorySample& s) { add(s.t, s.N1, s.N2); });
        },
        2);
    const OwnDataResult own = ParseOwnData(text, kCompetition);
    ASSERT_TRUE(own.set) << own.error.message;
    // K and R start at their true values and have to stay there, so only the two coefficients
    // changed below are off.
    InteractionParams current = truth;
    // Both are moved away from the true 150 and 50; starting from truth itself would leave the fit
    // next to nothing to improve.
    current.A1_1 = current.A2_1 = 30;
    const InteractionFit fit = FitInteraction(InteractionKind::Competition, *own.set, current);
    EXPECT_TRUE(fit.improved);
    EXPECT_EQ(fit.params.K1, 300); // the cells' own, with no cultures to fit them to
    EXPECT_EQ(fit.params.R2, 60);
    EXPECT_GT(fit.r2, 0.99);
    // The verdict is made from the fitted parameters and the set's own species names, so it checks
    // that the fit leads to the right outcome and not just to a close curve.
    const std::string verdict = CompetitionVerdictText(fit.params, own.set->species);
    EXPECT_NE(verdict.find("вид 1 вытесняется"), std::string::npos) << verdict;
}

} // namespace
} // namespace pop
