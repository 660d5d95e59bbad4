// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the standard error box text.
#include "error_text.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

struct Case {
    const char* name;
    const char* message;
    const char* text;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(ErrorBoxTextTest, AppendsAFullStopOnlyAfterAHigherCode) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxTextTest,
    ::testing::Values(Case{"letter_gets_a_stop", "Invalid floating point operation",
                           "Invalid floating point operation."},
                      Case{"empty_stays_empty", "", ""},
                      Case{"full_stop_not_doubled", "Done.", "Done."},
                      Case{"lower_code_gets_none", "Stop!", "Stop!"},
                      Case{"comma_gets_none", "a,", "a,"}, Case{"slash_gets_a_stop", "a/", "a/."},
                      Case{"convert_error_gets_a_stop", "'12a4' is not a valid integer value",
                           "'12a4' is not a valid integer value."},
                      Case{"digit_gets_a_stop", "Tmax 0", "Tmax 0."},
                      Case{"cyrillic_gets_a_stop",
                           "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0",
                           "\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0."}),
    pop::CaseName{});

} // namespace
} // namespace pop
