// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of poprun's command line: what is accepted, and what is refused with which message.
#include "poprun_args.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

// Runs command lines through ParsePoprunArgs and checks the three possible outcomes: a command, a
// refusal or a help request. Accepted rows carry a whole expected PoprunCommand, built by the
// small helpers below, and refused rows carry pieces of text the message must contain. Separate
// tests go through each engine's fields for the hundredths hint and check the help flags and the
// usage text. Expected names and flags are written out by hand, not taken from the parser's
// tables, so an error in a table shows up as a failure.
PoprunArgs Parse(const std::vector<std::string_view>& args) {
    return ParsePoprunArgs(args);
}

struct AcceptedCase {
    const char* name;
    std::vector<std::string_view> args;
    PoprunCommand command;
};

// Without params the expected command keeps the initial values, which is what the parser must
// deliver when no field is given. The growth half also stays at its defaults.
PoprunCommand Interaction(InteractionKind kind, InteractionParams params = {}) {
    PoprunCommand command;
    command.engine = PoprunEngine::Interaction;
    command.interactionKind = kind;
    command.interactionParams = params;
    return command;
}

// Differs from the interaction command in the engine alone, just as the parser treats equilibria
// as interaction with another engine value.
PoprunCommand Equilibria(InteractionKind kind, InteractionParams params = {}) {
    PoprunCommand command = Interaction(kind, params);
    command.engine = PoprunEngine::Equilibria;
    return command;
}

PoprunCommand Growth(GrowthKind kind, GrowthParams params = {}) {
    PoprunCommand command;
    command.engine = PoprunEngine::Growth;
    command.growthKind = kind;
    command.growthParams = params;
    return command;
}

class AcceptedArgsTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedArgsTest, GivesTheRun) {
    const AcceptedCase& c = GetParam();
    const PoprunArgs parsed = Parse(c.args);
    // Stops the row here on a refusal, since the optional is dereferenced below, and prints the
    // reason.
    ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.help);
    const PoprunCommand& got = *parsed.command;
    EXPECT_EQ(got.engine, c.command.engine);
    // Only the half that belongs to the engine is compared; the kind and params of the other half
    // are not checked by this test.
    if (got.engine != PoprunEngine::Growth) {
        EXPECT_EQ(got.interactionKind, c.command.interactionKind);
        EXPECT_EQ(got.interactionParams, c.command.interactionParams);
    } else {
        EXPECT_EQ(got.growthKind, c.command.growthKind);
        EXPECT_EQ(got.growthParams, c.command.growthParams);
    }
}

// In every_interaction_field each cell gets its own number from 1 to 16, so two swapped member
// pointers in the table would be noticed. Its expected params are filled by position, so the row
// also depends on the order in which InteractionParams declares its members. dependent_every_field
// names the fields in reverse order to show that order does not matter, and the zero and 9999
// values sit on the two ends of the allowed range.
INSTANTIATE_TEST_SUITE_P(
    Accepted, AcceptedArgsTest,
    ::testing::Values(
        AcceptedCase{"competition_with_initial_cells",
                     {"interaction", "Competition"},
                     Interaction(InteractionKind::Competition)},
        AcceptedCase{
            "predation", {"interaction", "Predation"}, Interaction(InteractionKind::Predation)},
        AcceptedCase{"symbiosis_coefficients",
                     {"interaction", "Symbiosis", "A1_2=150", "A2_2=150"},
                     Interaction(InteractionKind::Symbiosis, {.A1_2 = 150, .A2_2 = 150})},
        AcceptedCase{"every_interaction_field",
                     {"interaction", "Competition", "N01=1", "N02=2", "K1=3", "K2=4", "X1=5",
                      "X2=6", "R1=7", "R2=8", "A1_1=9", "A2_1=10", "A1_2=11", "A2_2=12", "P1=13",
                      "P2=14", "D=15", "Tmax=16"},
                     Interaction(InteractionKind::Competition,
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
        AcceptedCase{"equilibria_of_symbiosis",
                     {"equilibria", "Symbiosis", "X2=7", "A2_2=150"},
                     Equilibria(InteractionKind::Symbiosis, {.X2 = 7, .A2_2 = 150})},
        AcceptedCase{"unlimited", {"growth", "Unlimited"}, Growth(GrowthKind::Unlimited)},
        AcceptedCase{"independent_longest",
                     {"growth", "LimitedDensityIndependent", "Tmax=9999"},
                     Growth(GrowthKind::LimitedDensityIndependent, {.Tmax = 9999})},
        AcceptedCase{"dependent_every_field",
                     {"growth", "LimitedDensityDependent", "Tmax=1", "R1=9999", "K1=0", "N01=7"},
                     Growth(GrowthKind::LimitedDensityDependent,
                            {.N01 = 7, .K1 = 0, .R1 = 9999, .Tmax = 1})},
        AcceptedCase{"leading_zeros_as_in_a_cell",
                     {"growth", "Unlimited", "Tmax=0050", "R1=00000"},
                     Growth(GrowthKind::Unlimited, {.R1 = 0, .Tmax = 50})},
        AcceptedCase{"zero_and_largest",
                     {"interaction", "Predation", "Tmax=0", "K2=9999"},
                     Interaction(InteractionKind::Predation, {.K2 = 9999, .Tmax = 0})}),
    pop::CaseName{});

struct RefusedCase {
    const char* name;
    std::vector<std::string_view> args;
    std::vector<const char*> mentions; // every one appears in the message
};

class RefusedArgsTest : public ::testing::TestWithParam<RefusedCase> {};

// A refusal must leave both other outcomes unset: no command and no help request.
TEST_P(RefusedArgsTest, NamesTheArgumentAndWhatIsAllowed) {
    const RefusedCase& c = GetParam();
    const PoprunArgs parsed = Parse(c.args);
    EXPECT_FALSE(parsed.command.has_value());
    EXPECT_FALSE(parsed.help);
    // An empty message ends the row at once, as the searches below would then fail one by one
    // without adding anything.
    ASSERT_NE(parsed.error, "");
    // The header promises a refusal of one line, so no message may contain a line break.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    for (const char* mention : c.mentions) {
        EXPECT_NE(parsed.error.find(mention), std::string::npos)
            << "'" << mention << "' not in: " << parsed.error;
    }
}

// The mentions are mostly the offending word in quotes plus something from the list of what is
// allowed. In equilibria_with_a_growth_field N01=3 passes, since both engines have that field, and
// the refusal comes from K1, which lacks a '='. The number rows cover both ways to exceed the
// limit: 0010000 passes its zeros and is refused at its last digit, where the value reaches 10000,
// while the twenty nines are refused at the fifth, long before a 32-bit value could overflow.
// Signs, blanks, commas, points and the x of 0x10 fail as non-digits.
INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedArgsTest,
    ::testing::Values(
        RefusedCase{"nothing", {}, {"ENGINE", "interaction", "growth", "equilibria"}},
        RefusedCase{"equilibria_of_a_growth_model",
                    {"equilibria", "Unlimited"},
                    {"'Unlimited'", "Competition", "Symbiosis"}},
        RefusedCase{"equilibria_with_a_growth_field",
                    {"equilibria", "Predation", "N01=3", "K1"},
                    {"'K1'", "FIELD=VALUE"}},
        RefusedCase{"equilibria_value_too_large",
                    {"equilibria", "Competition", "A1_1=10000"},
                    {"'10000'", "hundredths"}},
        RefusedCase{"unknown_engine", {"growht", "Unlimited"}, {"'growht'", "interaction"}},
        RefusedCase{"engine_in_other_case", {"Growth", "Unlimited"}, {"'Growth'"}},
        RefusedCase{"missing_model", {"growth"}, {"MODEL", "LimitedDensityDependent"}},
        RefusedCase{"unknown_model",
                    {"interaction", "Mutualism"},
                    {"'Mutualism'", "Competition", "Predation", "Symbiosis"}},
        RefusedCase{
            "model_of_the_other_engine", {"growth", "Predation"}, {"'Predation'", "Unlimited"}},
        RefusedCase{"model_in_lower_case", {"interaction", "competition"}, {"'competition'"}},
        RefusedCase{
            "not_an_assignment", {"growth", "Unlimited", "Tmax"}, {"'Tmax'", "FIELD=VALUE"}},
        RefusedCase{
            "unknown_field", {"interaction", "Competition", "K3=5"}, {"'K3'", "N01", "Tmax"}},
        RefusedCase{"empty_field_name", {"interaction", "Competition", "=5"}, {"'=5'"}},
        RefusedCase{"field_of_the_other_engine",
                    {"growth", "Unlimited", "K2=5"},
                    {"'K2'", "interaction", "N01, K1, R1 and Tmax"}},
        RefusedCase{"field_in_lower_case", {"growth", "Unlimited", "tmax=5"}, {"'tmax'"}},
        RefusedCase{
            "field_given_twice", {"growth", "Unlimited", "Tmax=5", "Tmax=5"}, {"'Tmax'", "twice"}},
        RefusedCase{"empty_value", {"growth", "Unlimited", "Tmax="}, {"''", "0 to 9999"}},
        RefusedCase{"above_9999",
                    {"growth", "Unlimited", "Tmax=10000"},
                    {"'10000'", "'Tmax'", "0 to 9999"}},
        RefusedCase{
            "above_9999_behind_zeros", {"growth", "Unlimited", "N01=0010000"}, {"'0010000'"}},
        RefusedCase{"huge",
                    {"growth", "Unlimited", "N01=99999999999999999999"},
                    {"'99999999999999999999'"}},
        RefusedCase{"plus_sign", {"growth", "Unlimited", "Tmax=+5"}, {"'+5'"}},
        RefusedCase{"minus_sign", {"interaction", "Symbiosis", "X1=-1"}, {"'-1'"}},
        RefusedCase{"blank_inside", {"growth", "Unlimited", "Tmax= 5"}, {"' 5'"}},
        RefusedCase{"trailing_blank", {"growth", "Unlimited", "Tmax=5 "}, {"'5 '"}},
        RefusedCase{"decimal_comma",
                    {"growth", "Unlimited", "R1=1,00"},
                    {"'1,00'", "hundredths", "100 means 1,00"}},
        RefusedCase{
            "decimal_point", {"interaction", "Predation", "D=0.3"}, {"'0.3'", "hundredths"}},
        RefusedCase{"hexadecimal", {"growth", "Unlimited", "Tmax=0x10"}, {"'0x10'"}},
        RefusedCase{"bad_value_after_good_ones",
                    {"interaction", "Competition", "N01=5", "Tmax=5x"},
                    {"'5x'", "'Tmax'"}}),
    pop::CaseName{});

TEST(FieldHintTest, OnlyHundredthsFieldsGetTheHundredthsHint) {
    // Every field refused with the same bad value: the rate and coefficient cells say that
    // they are in hundredths, the whole-number cells do not.
    struct Field {
        std::string_view engine;
        std::string_view model;
        std::string_view name;
        bool hundredths;
    };
    // Lists the four growth and sixteen interaction fields by hand. A field added to the parser's
    // tables is not covered until it gets a row here.
    const Field fields[] = {
        {"growth", "Unlimited", "N01", false},        {"growth", "Unlimited", "K1", false},
        {"growth", "Unlimited", "R1", true},          {"growth", "Unlimited", "Tmax", false},
        {"interaction", "Competition", "N01", false}, {"interaction", "Competition", "N02", false},
        {"interaction", "Competition", "K1", false},  {"interaction", "Competition", "K2", false},
        {"interaction", "Competition", "X1", false},  {"interaction", "Competition", "X2", false},
        {"interaction", "Competition", "R1", true},   {"interaction", "Competition", "R2", true},
        {"interaction", "Competition", "A1_1", true}, {"interaction", "Competition", "A2_1", true},
        {"interaction", "Competition", "A1_2", true}, {"interaction", "Competition", "A2_2", true},
        {"interaction", "Competition", "P1", true},   {"interaction", "Competition", "P2", true},
        {"interaction", "Competition", "D", true},    {"interaction", "Competition", "Tmax", false},
    };
    for (const Field& field : fields) {
        // The value "1,5" fails at the comma whatever the field is, so the messages can differ
        // only by field. The string is a named local because Parse receives a view into it.
        const std::string assignment = std::string(field.name) + "=1,5";
        const PoprunArgs parsed = Parse({field.engine, field.model, assignment});
        // An accepted value ends the whole test, whereas a wrong hint below is reported and the
        // loop goes on to the next field.
        ASSERT_FALSE(parsed.command.has_value()) << assignment;
        // Compares two truth values, so the hint is required for flagged fields and forbidden for
        // the others. N01=1,5 must not mention hundredths, R1=1,5 must.
        EXPECT_EQ(parsed.error.find("hundredths") != std::string::npos, field.hundredths)
            << parsed.error;
    }
}

TEST(HelpArgsTest, AsksForTheUsage) {
    // Each flag is passed as the only word, since the parser looks for help in first place only.
    for (std::string_view flag : {"--help", "-h"}) {
        const PoprunArgs parsed = Parse({flag});
        EXPECT_TRUE(parsed.help);
        EXPECT_FALSE(parsed.command.has_value());
    }
    // The usage text is fetched separately because a help request only sets a flag. Both searches
    // need the full list joined by '|', so a missing, renamed or reordered model fails.
    const std::string usage = PoprunUsage();
    EXPECT_NE(usage.find("Competition|Predation|Symbiosis"), std::string::npos);
    EXPECT_NE(usage.find("Unlimited|LimitedDensityIndependent|LimitedDensityDependent"),
              std::string::npos);
}

} // namespace
} // namespace pop
