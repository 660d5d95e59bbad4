// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the claims' rules on small hand-made runs: each kind true, false, at its edges.
#include "claim_check.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

// Samples at t = 0, 1, 2, ...
TaskRun Growth(const std::vector<double>& n) {
    TaskRun run;
    run.model = TaskModel::LimitedDensityDependent;
    for (std::size_t i = 0; i < n.size(); ++i) {
        run.samples.push_back({static_cast<double>(i), {n[i], 0}});
    }
    return run;
}

TaskRun Pair(const std::vector<double>& n1, const std::vector<double>& n2) {
    TaskRun run;
    run.model = TaskModel::Predation;
    for (std::size_t i = 0; i < n1.size(); ++i) {
        run.samples.push_back({static_cast<double>(i), {n1[i], n2[i]}});
    }
    return run;
}

// The first largest value 9 is at t = 2; 9 comes back at t = 5; the curve dies at t = 8.
const TaskRun kHill = Growth({3, 5, 9, 9, 8, 9, 4, 2, 0, 0});

struct CheckCase {
    const char* name;
    TaskRun run;
    Claim claim;
    std::optional<bool> expected;
};

class CheckClaimTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckClaimTest, DecidesByTheRule) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(CheckClaim(c.claim, c.run), c.expected);
}

using K = ClaimKind;

INSTANTIATE_TEST_SUITE_P(
    Values, CheckClaimTest,
    ::testing::Values(
        CheckCase{"max_is_the_largest", kHill, {.kind = K::Max, .value = 9}, true},
        CheckCase{"max_is_not_another_value", kHill, {.kind = K::Max, .value = 8}, false},
        CheckCase{"value_at_a_sample", kHill, {.kind = K::ValueAt, .t = 4, .value = 8}, true},
        CheckCase{
            "value_at_reads_the_nearest", kHill, {.kind = K::ValueAt, .t = 3.6, .value = 8}, true},
        CheckCase{"value_at_half_way_reads_the_earlier",
                  kHill,
                  {.kind = K::ValueAt, .t = 3.5, .value = 9},
                  true},
        CheckCase{"value_at_another_value", kHill, {.kind = K::ValueAt, .t = 4, .value = 9}, false},
        CheckCase{"difference_down",
                  kHill,
                  {.kind = K::Difference, .t1 = 2, .t2 = 7, .change = -7},
                  true},
        CheckCase{"difference_sign_matters",
                  kHill,
                  {.kind = K::Difference, .t1 = 2, .t2 = 7, .change = 7},
                  false}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Times, CheckClaimTest,
    ::testing::Values(
        CheckCase{"max_time_at_the_first_largest", kHill, {.kind = K::MaxTime, .t = 2}, true},
        CheckCase{"max_time_one_step_early", kHill, {.kind = K::MaxTime, .t = 1}, true},
        CheckCase{"max_time_one_step_late", kHill, {.kind = K::MaxTime, .t = 3}, true},
        CheckCase{"max_time_two_steps_late", kHill, {.kind = K::MaxTime, .t = 4}, false},
        CheckCase{"max_time_at_a_later_equal_maximum", kHill, {.kind = K::MaxTime, .t = 5}, false},
        CheckCase{"first_reaches_at_its_sample",
                  kHill,
                  {.kind = K::FirstReaches, .t = 2, .level = 9},
                  true},
        CheckCase{"first_reaches_one_step_off",
                  kHill,
                  {.kind = K::FirstReaches, .t = 1, .level = 6},
                  true},
        CheckCase{"first_reaches_counts_the_level_itself",
                  kHill,
                  {.kind = K::FirstReaches, .t = 1, .level = 5},
                  true},
        CheckCase{"first_reaches_two_steps_off",
                  kHill,
                  {.kind = K::FirstReaches, .t = 4, .level = 9},
                  false},
        CheckCase{"first_reaches_a_level_never_reached",
                  kHill,
                  {.kind = K::FirstReaches, .t = 2, .level = 10},
                  false},
        CheckCase{"extinct_from_the_first_zero", kHill, {.kind = K::Extinct, .by = 8}, true},
        CheckCase{"extinct_reads_the_nearest", kHill, {.kind = K::Extinct, .by = 7.6}, true},
        CheckCase{"extinct_too_early", kHill, {.kind = K::Extinct, .by = 7}, false},
        CheckCase{"extinct_needs_every_later_sample_zero",
                  Growth({5, 0, 0, 1, 0}),
                  {.kind = K::Extinct, .by = 1},
                  false}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Ratios, CheckClaimTest,
    ::testing::Values(
        CheckCase{"ratio_exact", kHill, {.kind = K::Ratio, .t1 = 0, .t2 = 2, .factor = 3}, true},
        CheckCase{"ratio_within_two_percent",
                  kHill,
                  {.kind = K::Ratio, .t1 = 0, .t2 = 2, .factor = 3.06},
                  true},
        CheckCase{"ratio_beyond_two_percent",
                  kHill,
                  {.kind = K::Ratio, .t1 = 0, .t2 = 2, .factor = 3.07},
                  false},
        CheckCase{"ratio_below_within_two_percent_of_the_factor",
                  kHill,
                  {.kind = K::Ratio, .t1 = 0, .t2 = 2, .factor = 2.95},
                  true},
        CheckCase{"ratio_below_beyond_two_percent_of_the_factor",
                  kHill,
                  {.kind = K::Ratio, .t1 = 0, .t2 = 2, .factor = 2.94},
                  false},
        CheckCase{"ratio_of_a_fall",
                  kHill,
                  {.kind = K::Ratio, .t1 = 2, .t2 = 7, .factor = 2.0 / 9},
                  true},
        CheckCase{"ratio_from_a_single_individual",
                  Growth({1, 3}),
                  {.kind = K::Ratio, .t1 = 0, .t2 = 1, .factor = 3},
                  true},
        CheckCase{"ratio_from_zero_is_false",
                  kHill,
                  {.kind = K::Ratio, .t1 = 8, .t2 = 9, .factor = 1},
                  false},
        CheckCase{"proportional_exact",
                  Pair({1, 4, 9, 0}, {2, 8, 18, 0}),
                  {.kind = K::Proportional},
                  true},
        CheckCase{"proportional_within_two_percent",
                  Pair({100, 100}, {200, 203.9}),
                  {.kind = K::Proportional},
                  true},
        CheckCase{"proportional_beyond_two_percent",
                  Pair({100, 100}, {200, 204.1}),
                  {.kind = K::Proportional},
                  false},
        CheckCase{"proportional_from_the_first_non_zero",
                  Pair({0, 10, 20}, {0, 5, 10}),
                  {.kind = K::Proportional},
                  true},
        CheckCase{"proportional_needs_zero_with_zero",
                  Pair({10, 0, 20}, {5, 1, 10}),
                  {.kind = K::Proportional},
                  false},
        CheckCase{"proportional_needs_a_non_zero_first",
                  Pair({0, 0}, {0, 0}),
                  {.kind = K::Proportional},
                  false}),
    CaseName{});

// Species 1 climbs with a pause (whole numbers repeat) and peaks at t = 4; species 2 peaks on a
// plateau starting at t = 6.
const TaskRun kPeaks = Pair({1, 2, 2, 3, 5, 4, 3, 2, 2}, {0, 0, 1, 2, 3, 4, 6, 6, 5});

INSTANTIATE_TEST_SUITE_P(
    Peaks, CheckClaimTest,
    ::testing::Values(
        CheckCase{"peak_order_first_before_second",
                  kPeaks,
                  {.kind = K::PeakOrder, .first = 1, .second = 2},
                  true},
        CheckCase{
            "peak_order_reversed", kPeaks, {.kind = K::PeakOrder, .first = 2, .second = 1}, false},
        CheckCase{"a_pause_in_a_climb_is_no_peak",
                  Pair({1, 2, 2, 3, 5}, {1, 1, 2, 1, 1}),
                  {.kind = K::PeakOrder, .first = 1, .second = 2},
                  false},
        CheckCase{"peak_order_needs_both_peaks",
                  Pair({1, 2, 1}, {1, 2, 3}),
                  {.kind = K::PeakOrder, .first = 1, .second = 2},
                  false},
        CheckCase{"a_plateau_at_the_end_is_no_peak",
                  Pair({1, 3, 1}, {1, 2, 2}),
                  {.kind = K::PeakOrder, .first = 1, .second = 2},
                  false},
        CheckCase{"peaks_together_one_step_apart",
                  Pair({1, 3, 1, 1}, {1, 2, 3, 1}),
                  {.kind = K::PeaksTogether},
                  true},
        CheckCase{"peaks_together_two_steps_apart", kPeaks, {.kind = K::PeaksTogether}, false}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Stretches, CheckClaimTest,
    ::testing::Values(CheckCase{"monotonic_up_with_a_pause",
                                kHill,
                                {.kind = K::Monotonic, .from = 0, .to = 3, .up = true},
                                true},
                      CheckCase{"monotonic_up_broken_by_a_fall",
                                kHill,
                                {.kind = K::Monotonic, .from = 0, .to = 4, .up = true},
                                false},
                      CheckCase{"monotonic_down",
                                kHill,
                                {.kind = K::Monotonic, .from = 5, .to = 8, .up = false},
                                true},
                      CheckCase{"monotonic_needs_a_change",
                                kHill,
                                {.kind = K::Monotonic, .from = 8, .to = 9, .up = false},
                                false},
                      CheckCase{"monotonic_needs_from_before_to",
                                kHill,
                                {.kind = K::Monotonic, .from = 8, .to = 5, .up = false},
                                false},
                      CheckCase{"monotonic_wrong_direction",
                                kHill,
                                {.kind = K::Monotonic, .from = 0, .to = 2, .up = false},
                                false},
                      CheckCase{"above_over_the_stretch",
                                kPeaks,
                                {.kind = K::Above, .first = 1, .second = 2, .from = 0, .to = 3},
                                true},
                      CheckCase{"above_fails_on_a_tie",
                                kPeaks,
                                {.kind = K::Above, .first = 1, .second = 2, .from = 0, .to = 5},
                                false},
                      CheckCase{"above_the_other_way",
                                kPeaks,
                                {.kind = K::Above, .first = 2, .second = 1, .from = 6, .to = 8},
                                true},
                      CheckCase{"above_needs_from_not_after_to",
                                kPeaks,
                                {.kind = K::Above, .first = 2, .second = 1, .from = 8, .to = 6},
                                false}),
    CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Applicable, CheckClaimTest,
    ::testing::Values(
        CheckCase{"not_in_data_is_always_false", kHill, {.kind = K::NotInData}, false},
        CheckCase{"growth_has_no_species_2",
                  kHill,
                  {.kind = K::Max, .species = 2, .value = 0},
                  std::nullopt},
        CheckCase{"growth_has_no_peak_order",
                  kHill,
                  {.kind = K::PeakOrder, .first = 1, .second = 2},
                  std::nullopt},
        CheckCase{"growth_has_no_proportion", kHill, {.kind = K::Proportional}, std::nullopt},
        CheckCase{"a_species_against_itself",
                  kPeaks,
                  {.kind = K::Above, .first = 1, .second = 1, .from = 0, .to = 3},
                  std::nullopt},
        CheckCase{"species_2_of_a_pair", kPeaks, {.kind = K::Max, .species = 2, .value = 6}, true},
        CheckCase{"a_run_without_samples", Growth({}), {.kind = K::Max, .value = 0}, false}),
    CaseName{});

} // namespace
} // namespace pop
