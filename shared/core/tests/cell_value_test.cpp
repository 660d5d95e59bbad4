// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the cell value logic: texts, parses, steps and the refused texts.
#include "cell_value.h"
#include "exceptions.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

constexpr CellKind kInt = CellKind::IntegerCell;
constexpr CellKind kHund = CellKind::HundredthsCell;

struct FormatCase {
    const char* name;
    CellKind kind;
    std::int32_t value;
    const char* text;
};

class FormatCellValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCellValueTest, WritesTheShownText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatCellValue(c.kind, c.value), c.text);
    // Every shown text reads back as its value.
    EXPECT_EQ(ParseCellText(c.kind, c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatCellValueTest,
                         ::testing::Values(FormatCase{"integer_zero", kInt, 0, "0000"},
                                           FormatCase{"integer_seven", kInt, 7, "0007"},
                                           FormatCase{"integer_hundred", kInt, 100, "0100"},
                                           FormatCase{"integer_max", kInt, 9999, "9999"},
                                           FormatCase{"hundredths_zero", kHund, 0, "00,00"},
                                           FormatCase{"hundredths_thirty", kHund, 30, "00,30"},
                                           FormatCase{"hundredths_one", kHund, 100, "01,00"},
                                           FormatCase{"hundredths_mixed", kHund, 1234, "12,34"},
                                           FormatCase{"hundredths_max", kHund, 9999, "99,99"}),
                         pop::CaseName{});

struct ParseCase {
    const char* name;
    CellKind kind;
    const char* text;
    std::int32_t value;
};

class ParseCellTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCellTextTest, ReadsBlanksAsZeros) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseCellText(c.kind, c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseCellTextTest,
    ::testing::Values(ParseCase{"stored_ten", kInt, "  1 ", 10},
                      ParseCase{"stored_fifty", kInt, "  5 ", 50},
                      ParseCase{"stored_hundred", kInt, " 1  ", 100},
                      ParseCase{"all_blank_integer", kInt, "    ", 0},
                      ParseCase{"stored_thirty_hundredths", kHund, "  ,3 ", 30},
                      ParseCase{"stored_one_hundredths", kHund, " 1,  ", 100},
                      ParseCase{"shown_fifty_three", kHund, "00,53", 53},
                      ParseCase{"shown_two_ten", kHund, "02,10", 210},
                      ParseCase{"comma_is_not_read_as_a_digit", kHund, "99,99", 9999}),
    pop::CaseName{});

struct RefusedCase {
    const char* name;
    CellKind kind;
    const char* text;
    const char* message;
};

class ParseCellTextRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ParseCellTextRefusedTest, FailsWithTheConvertMessage) {
    const RefusedCase& c = GetParam();
    try {
        ParseCellText(c.kind, c.text);
        FAIL() << "no failure for '" << c.text << "'";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseCellTextRefusedTest,
    ::testing::Values(
        RefusedCase{"letter_in_integer", kInt, "12a4", "'12a4' is not a valid integer value"},
        RefusedCase{"blanks_shown_as_zeros", kInt, " x  ", "'0x00' is not a valid integer value"},
        RefusedCase{"minus_sign", kInt, "-001", "'-001' is not a valid integer value"},
        RefusedCase{"letter_in_hundredths", kHund, "1q,00",
                    "'1q,00' is not a valid floating point value"},
        RefusedCase{"point_in_digit_position", kHund, " .,3 ",
                    "'0.,30' is not a valid floating point value"},
        RefusedCase{"too_short", kInt, "12", "'12' is not a valid integer value"}),
    pop::CaseName{});

struct StepCase {
    const char* name;
    CellKind kind;
    std::int32_t value;
    StepDirection direction;
    std::int32_t expected;
};

class StepCellValueTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCellValueTest, FollowsTheKindRule) {
    const StepCase& c = GetParam();
    EXPECT_EQ(StepCellValue(c.kind, c.value, c.direction), c.expected);
}

constexpr StepDirection kUp = StepDirection::Up;
constexpr StepDirection kDown = StepDirection::Down;

INSTANTIATE_TEST_SUITE_P(
    Cases, StepCellValueTest,
    ::testing::Values(StepCase{"integer_down_from_ten", kInt, 10, kDown, 9},
                      StepCase{"integer_down_stops_at_one", kInt, 1, kDown, 1},
                      StepCase{"integer_typed_zero_stays_on_down", kInt, 0, kDown, 0},
                      StepCase{"integer_up_from_zero", kInt, 0, kUp, 1},
                      StepCase{"integer_up_to_max", kInt, 9998, kUp, 9999},
                      StepCase{"integer_up_at_max", kInt, 9999, kUp, 9999},
                      StepCase{"hundredths_down_from_five", kHund, 5, kDown, 0},
                      StepCase{"hundredths_down_from_ten", kHund, 10, kDown, 0},
                      StepCase{"hundredths_down_from_eleven", kHund, 11, kDown, 1},
                      StepCase{"hundredths_down_at_zero", kHund, 0, kDown, 0},
                      StepCase{"hundredths_up_from_zero", kHund, 0, kUp, 10},
                      StepCase{"hundredths_up_from_9985", kHund, 9985, kUp, 9995},
                      StepCase{"hundredths_up_from_9988", kHund, 9988, kUp, 9998},
                      StepCase{"hundredths_up_from_9989", kHund, 9989, kUp, 9999},
                      StepCase{"hundredths_up_from_9990", kHund, 9990, kUp, 9999},
                      StepCase{"hundredths_up_at_max", kHund, 9999, kUp, 9999},
                      StepCase{"hundredths_up_from_1234", kHund, 1234, kUp, 1244}),
    pop::CaseName{});

TEST(StepCellValue, TenStepsUpFromTwoGiveThree) {
    std::int32_t value = 200;
    for (int i = 0; i < 10; ++i)
        value = StepCellValue(kHund, value, kUp);
    EXPECT_EQ(FormatCellValue(kHund, value), "03,00");
}

} // namespace
} // namespace pop
