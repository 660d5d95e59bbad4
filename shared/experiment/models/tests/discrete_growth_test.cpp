// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the discrete growth schemes: hand-computed tables, the step grid, the Verhulst
// scheme's swings, extinction, the exact solutions, the harvest's markers and the errors.
#include "discrete_growth.h"
#include "testing/case_name.h"
#include "testing/run_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

using Scheme = DiscreteScheme;
using Harvest = DiscreteHarvest;
using Params = DiscreteParams;
using Trace = RunTrace<DiscreteStep, DiscreteResult>;

Trace Record(Scheme scheme, const Params& params) {
    return RecordRun<DiscreteStep>(
        [&](auto consumer) { return RunDiscrete(scheme, params, consumer); });
}

std::vector<double> Populations(const Trace& trace) {
    std::vector<double> n;
    for (const DiscreteStep& s : trace.samples) {
        n.push_back(s.N);
    }
    return n;
}

// --- Hand-computed tables ----------------------------------------------------------------------

// Cells chosen so that every value is a binary fraction: the tables hold exactly what a pupil's
// spreadsheet gives, whatever the order of operations.
struct TableCase {
    const char* name;
    Scheme scheme;
    Params params;
    std::vector<double> N;
    std::optional<std::int64_t> extinction;
};

class DiscreteTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(DiscreteTableTest, StepsMatchTheHandComputedTable) {
    const TableCase& c = GetParam();
    const Trace trace = Record(c.scheme, c.params);
    ASSERT_EQ(trace.error, "");
    ASSERT_EQ(trace.samples.size(), c.N.size());
    for (std::size_t i = 0; i < c.N.size(); ++i) {
        const DiscreteStep& s = trace.samples[i];
        EXPECT_EQ(s.i, static_cast<std::int64_t>(i));
        EXPECT_EQ(s.t, static_cast<double>(i) * c.params.DT / 100) << "step " << i;
        EXPECT_EQ(s.N, c.N[i]) << "step " << i;
        EXPECT_FALSE(std::signbit(s.N)) << "step " << i;
    }
    EXPECT_EQ(trace.samples[0].exact, c.params.N01);
    ASSERT_EQ(trace.result->extinction.has_value(), c.extinction.has_value());
    if (c.extinction) {
        const DiscreteStep& at = *trace.result->extinction;
        EXPECT_EQ(at.i, *c.extinction);
        EXPECT_EQ(std::memcmp(&at, &trace.samples[at.i], sizeof(DiscreteStep)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DiscreteTableTest,
    ::testing::Values(
        TableCase{"unlimited_doubles_each_step",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 4, .DT = 100},
                  {10, 20, 40, 80, 160},
                  {}},
        TableCase{"unlimited_half_steps",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 2, .DT = 50},
                  {10, 15, 22.5, 33.75, 50.625},
                  {}},
        TableCase{"unlimited_fixed_catch_empties",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 4, .DT = 100, .harvest = Harvest::Fixed, .H = 15},
                  {10, 5, 0, 0, 0},
                  2},
        // h·Δt = 7.5 a half step: 10 + 5 − 7.5, 7.5 + 3.75 − 7.5, ...
        TableCase{"unlimited_fixed_catch_half_steps",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 3, .DT = 50, .harvest = Harvest::Fixed, .H = 15},
                  {10, 7.5, 3.75, 0, 0, 0, 0},
                  3},
        TableCase{
            "unlimited_proportional_catch",
            Scheme::Unlimited,
            {.N01 = 16, .R1 = 100, .Tmax = 3, .DT = 100, .harvest = Harvest::Proportional, .H = 50},
            {16, 24, 36, 54},
            {}},
        // A catch of a whole population per step and more: gone at once.
        TableCase{"unlimited_proportional_takes_all",
                  Scheme::Unlimited,
                  {.N01 = 16,
                   .R1 = 100,
                   .Tmax = 2,
                   .DT = 100,
                   .harvest = Harvest::Proportional,
                   .H = 250},
                  {16, 0, 0},
                  1},
        TableCase{"verhulst",
                  Scheme::Verhulst,
                  {.N01 = 16, .K1 = 64, .R1 = 50, .Tmax = 3, .DT = 100},
                  {16, 22, 29.21875, 4870415.0 / 131072},
                  {}},
        TableCase{"verhulst_half_steps",
                  Scheme::Verhulst,
                  {.N01 = 16, .K1 = 64, .R1 = 100, .Tmax = 1, .DT = 50},
                  {16, 22, 29.21875},
                  {}},
        TableCase{"verhulst_fixed_catch",
                  Scheme::Verhulst,
                  {.N01 = 32,
                   .K1 = 64,
                   .R1 = 100,
                   .Tmax = 3,
                   .DT = 100,
                   .harvest = Harvest::Fixed,
                   .H = 8},
                  {32, 40, 47, 51.484375},
                  {}},
        // E = r/2 holds the population at K(1 − E/r) = 32.
        TableCase{"verhulst_proportional_catch_at_rest",
                  Scheme::Verhulst,
                  {.N01 = 32,
                   .K1 = 64,
                   .R1 = 100,
                   .Tmax = 3,
                   .DT = 100,
                   .harvest = Harvest::Proportional,
                   .H = 50},
                  {32, 32, 32, 32},
                  {}},
        // An overcrowded start is thrown below 0 in one step: 128 + 2·128·(1 − 2) < 0.
        TableCase{"verhulst_overcrowded_start",
                  Scheme::Verhulst,
                  {.N01 = 128, .K1 = 64, .R1 = 200, .Tmax = 2, .DT = 100},
                  {128, 0, 0},
                  1},
        // H = 0 is no harvest whichever kind is chosen.
        TableCase{"fixed_catch_of_nothing",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 2, .DT = 100, .harvest = Harvest::Fixed, .H = 0},
                  {10, 20, 40},
                  {}},
        // N0 = 0: nothing to lose, so no extinction.
        TableCase{"no_population",
                  Scheme::Verhulst,
                  {.N01 = 0, .Tmax = 2, .DT = 100, .harvest = Harvest::Fixed, .H = 5},
                  {0, 0, 0},
                  {}},
        TableCase{
            "zero_duration_keeps_the_start", Scheme::Verhulst, {.N01 = 10, .Tmax = 0}, {10}, {}}),
    pop::CaseName{});

// The same run replayed step by step in the order the header fixes, for cells whose values are
// no binary fractions: every double agrees, so a reordered sum or product would show.
TEST(DiscreteOrderTest, EachStepInTheDocumentedOrder) {
    const Params cases[] = {
        {.N01 = 13, .K1 = 91, .R1 = 137, .Tmax = 20, .DT = 10},
        {.N01 = 13, .K1 = 91, .R1 = 137, .Tmax = 20, .DT = 5, .harvest = Harvest::Fixed, .H = 3},
        {.N01 = 77,
         .K1 = 91,
         .R1 = 263,
         .Tmax = 20,
         .DT = 50,
         .harvest = Harvest::Proportional,
         .H = 41},
        {.N01 = 3, .K1 = 7, .R1 = 9, .Tmax = 3, .DT = 1, .harvest = Harvest::Fixed, .H = 1},
    };
    for (Scheme scheme : {Scheme::Unlimited, Scheme::Verhulst}) {
        for (const Params& p : cases) {
            const Trace trace = Record(scheme, p);
            ASSERT_EQ(trace.error, "");
            const double r = p.R1 * 0.01;
            const double dt = p.DT * 0.01;
            const double rdt = r * dt;
            const double hdt = p.H * dt;
            const double edt = p.H * 0.01 * dt;
            double n = p.N01;
            ASSERT_EQ(trace.samples.size(), static_cast<std::size_t>(100 * p.Tmax / p.DT + 1));
            for (std::size_t i = 1; i < trace.samples.size(); ++i) {
                double g = rdt * n;
                if (scheme == Scheme::Verhulst) {
                    g = g * (1 - n / p.K1);
                }
                double next = n + g;
                next = p.harvest == Harvest::Fixed ? next - hdt : next - edt * n;
                n = next > 0 ? next : 0;
                ASSERT_EQ(trace.samples[i].N, n) << "step " << i;
            }
        }
    }
}

// --- The step grid ------------------------------------------------------------------------------

struct GridCase {
    const char* name;
    std::int32_t dt;
    std::int32_t tmax;
    std::size_t steps;
};

class DiscreteGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(DiscreteGridTest, WholeCountAndExactWholeTimes) {
    const GridCase& c = GetParam();
    const Params p{.R1 = 0, .Tmax = c.tmax, .DT = c.dt};
    const Trace trace = Record(Scheme::Unlimited, p);
    ASSERT_EQ(trace.samples.size(), c.steps);
    EXPECT_EQ(DiscreteStepCount(p), static_cast<std::int64_t>(c.steps));
    const std::int64_t perUnit = 100 / c.dt;
    for (const DiscreteStep& s : trace.samples) {
        if (s.i % perUnit == 0) {
            ASSERT_EQ(s.t, static_cast<double>(s.i / perUnit)) << "step " << s.i;
        }
    }
    EXPECT_EQ(trace.samples.back().t, c.tmax);
    // The step the scheme multiplies by is the same double as the step between the times.
    EXPECT_EQ(c.dt * 0.01, c.dt / 100.0);
    if (trace.samples.size() > 1) {
        EXPECT_EQ(trace.samples[1].t, c.dt * 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, DiscreteGridTest,
                         ::testing::Values(GridCase{"one", 100, 7, 8}, GridCase{"half", 50, 7, 15},
                                           GridCase{"tenth", 10, 7, 71},
                                           GridCase{"twentieth", 5, 7, 141},
                                           GridCase{"hundredth", 1, 7, 701},
                                           GridCase{"longest", 1, 9999, 999901},
                                           GridCase{"zero_duration", 10, 0, 1}),
                         pop::CaseName{});

TEST(DiscreteGridTest, NegativeDurationDeliversNoStep) {
    // Not even the start: a caller that reserves by the count and one that counts the steps agree.
    for (const std::int32_t dt : {1, 100}) {
        const Params p{.Tmax = -1, .DT = dt};
        EXPECT_EQ(DiscreteStepCount(p), 0) << "DT " << dt;
        EXPECT_TRUE(Record(Scheme::Verhulst, p).samples.empty()) << "DT " << dt;
    }
}

TEST(DiscreteGridTest, StepBelowOneHundredthIsRefused) {
    EXPECT_THROW(DiscreteStepCount(Params{.DT = 0}), std::invalid_argument);
    EXPECT_THROW(RunDiscrete(Scheme::Verhulst, Params{.DT = -5}, [](const DiscreteStep&) {}),
                 std::invalid_argument);
}

// --- The Verhulst scheme's swings ---------------------------------------------------------------

enum class Swing { Monotone, DampedOvershoot, TwoCycle, FourCycle, Chaos, DiesOut };

struct SwingCase {
    const char* name;
    std::int32_t r1;
    std::int32_t dt;
    Swing swing;
};

class VerhulstSwingTest : public ::testing::TestWithParam<SwingCase> {};

// The late values of the scheme from N0 = 10 towards K = 100, by r·Δt.
TEST_P(VerhulstSwingTest, ByTheProductOfRateAndStep) {
    const SwingCase& c = GetParam();
    const Params p{.N01 = 10, .K1 = 100, .R1 = c.r1, .Tmax = 400 * c.dt / 100, .DT = c.dt};
    const Trace trace = Record(Scheme::Verhulst, p);
    ASSERT_EQ(trace.error, "");
    const std::vector<double> n = Populations(trace);
    ASSERT_EQ(n.size(), 401u);
    const double rho = c.r1 * 0.01 * (c.dt * 0.01);
    const double highest = *std::max_element(n.begin(), n.end());
    const auto last = [&](std::size_t back) { return n[n.size() - 1 - back]; };
    switch (c.swing) {
    case Swing::Monotone:
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
        EXPECT_LE(highest, 100);
        EXPECT_NEAR(last(0), 100, 1e-9);
        break;
    case Swing::DampedOvershoot:
        EXPECT_GT(highest, 100);
        EXPECT_NEAR(last(0), 100, 1e-6);
        break;
    case Swing::TwoCycle: {
        // The cycle of N + ρN(1 − N/K): K·((ρ + 2) ± √(ρ² − 4))/(2ρ).
        const double root = std::sqrt(rho * rho - 4);
        const double high = 100 * (rho + 2 + root) / (2 * rho);
        const double low = 100 * (rho + 2 - root) / (2 * rho);
        EXPECT_NEAR(std::max(last(0), last(1)), high, 1e-6);
        EXPECT_NEAR(std::min(last(0), last(1)), low, 1e-6);
        EXPECT_NEAR(last(0), last(2), 1e-6);
        break;
    }
    case Swing::FourCycle:
        EXPECT_NEAR(last(0), last(4), 1e-6);
        EXPECT_GT(std::abs(last(0) - last(2)), 1);
        break;
    case Swing::Chaos:
        // No period up to 16 in the last 64 steps, yet bounded by the map's peak K(1 + ρ)²/(4ρ).
        for (std::size_t period = 1; period <= 16; ++period) {
            double largest = 0;
            for (std::size_t back = 0; back < 64; ++back) {
                largest = std::max(largest, std::abs(last(back) - last(back + period)));
            }
            EXPECT_GT(largest, 1) << "period " << period;
        }
        EXPECT_LE(highest, 100 * (1 + rho) * (1 + rho) / (4 * rho));
        EXPECT_GT(*std::min_element(n.begin(), n.end()), 0);
        break;
    case Swing::DiesOut:
        ASSERT_TRUE(trace.result->extinction.has_value());
        EXPECT_TRUE(std::all_of(n.begin() + trace.result->extinction->i, n.end(),
                                [](double v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(n.begin(), n.begin() + trace.result->extinction->i,
                                [](double v) { return v > 0; }));
        break;
    }
    if (c.swing != Swing::DiesOut) {
        EXPECT_FALSE(trace.result->extinction.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    RateTimesStep, VerhulstSwingTest,
    ::testing::Values(SwingCase{"half", 50, 100, Swing::Monotone},
                      SwingCase{"one_from_small_steps", 1000, 10, Swing::Monotone},
                      SwingCase{"one_and_a_half", 150, 100, Swing::DampedOvershoot},
                      SwingCase{"just_below_two", 390, 50, Swing::DampedOvershoot},
                      SwingCase{"just_above_two", 205, 100, Swing::TwoCycle},
                      SwingCase{"two_point_two_half_steps", 440, 50, Swing::TwoCycle},
                      SwingCase{"two_and_a_half", 250, 100, Swing::FourCycle},
                      SwingCase{"two_point_eight", 280, 100, Swing::Chaos},
                      SwingCase{"above_three", 310, 100, Swing::DiesOut},
                      SwingCase{"largest_rate", 9999, 100, Swing::DiesOut}),
    pop::CaseName{});

// --- The exact solutions ------------------------------------------------------------------------

// dN/dt of the scheme's differential equation.
double Slope(Scheme scheme, const Params& p, double n) {
    const double r = p.R1 * 0.01;
    double slope = scheme == Scheme::Verhulst ? r * n * (1 - n / p.K1) : r * n;
    if (p.harvest == Harvest::Fixed) {
        slope -= p.H;
    } else if (p.harvest == Harvest::Proportional) {
        slope -= p.H * 0.01 * n;
    }
    return slope;
}

// Fourth-order Runge–Kutta on a fine step, 0 from the moment the population reaches 0: an
// independent reference for every closed form, advanced from one step's time to the next.
class Integrated {
public:
    Integrated(Scheme scheme, const Params& p) : scheme_(scheme), p_(p), n_(p.N01) {}

    double At(double t) {
        const long target = std::lround(t * kPerUnit);
        for (; done_ < target && n_ > 0; ++done_) {
            const double k1 = Slope(scheme_, p_, n_);
            const double k2 = Slope(scheme_, p_, n_ + kStep / 2 * k1);
            const double k3 = Slope(scheme_, p_, n_ + kStep / 2 * k2);
            const double k4 = Slope(scheme_, p_, n_ + kStep * k3);
            n_ += kStep / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        return std::max(n_, 0.0);
    }

private:
    static constexpr long kPerUnit = 4000;
    static constexpr double kStep = 1.0 / kPerUnit;
    Scheme scheme_;
    Params p_;
    double n_;
    long done_ = 0;
};

struct ExactCase {
    const char* name;
    Scheme scheme;
    Params params;
    bool reachesZero;
};

class DiscreteExactTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(DiscreteExactTest, ClosedFormFollowsTheEquation) {
    const ExactCase& c = GetParam();
    const Trace trace = Record(c.scheme, c.params);
    ASSERT_EQ(trace.error, "");
    double largest = 0;
    for (const DiscreteStep& s : trace.samples) {
        largest = std::max(largest, s.exact);
    }
    bool zero = false;
    Integrated integrated(c.scheme, c.params);
    for (const DiscreteStep& s : trace.samples) {
        const double reference = integrated.At(s.t);
        // The crash is steep but finite (dN/dt = −h at N = 0): a step of the reference off.
        const double slack = 1e-7 * largest + (reference == 0 || s.exact == 0 ? 1e-3 : 0);
        ASSERT_NEAR(s.exact, reference, slack) << "t = " << s.t;
        ASSERT_GE(s.exact, 0);
        if (zero) {
            ASSERT_EQ(s.exact, 0) << "back from 0 at t = " << s.t;
        }
        zero = zero || s.exact == 0;
    }
    EXPECT_EQ(zero, c.reachesZero);
}

constexpr Harvest kFixed = Harvest::Fixed;
constexpr Harvest kShare = Harvest::Proportional;

INSTANTIATE_TEST_SUITE_P(
    Forms, DiscreteExactTest,
    ::testing::Values(
        ExactCase{"unlimited", Scheme::Unlimited, {.Tmax = 5, .DT = 10}, false},
        ExactCase{"unlimited_share_below_r",
                  Scheme::Unlimited,
                  {.R1 = 100, .Tmax = 5, .DT = 10, .harvest = kShare, .H = 30},
                  false},
        ExactCase{"unlimited_share_above_r",
                  Scheme::Unlimited,
                  {.R1 = 100, .Tmax = 5, .DT = 10, .harvest = kShare, .H = 170},
                  false},
        ExactCase{"unlimited_catch_below_growth",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 5, .DT = 10, .harvest = kFixed, .H = 4},
                  false},
        ExactCase{"unlimited_catch_equals_growth",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 30, .Tmax = 5, .DT = 10, .harvest = kFixed, .H = 3},
                  false},
        ExactCase{"unlimited_catch_above_growth",
                  Scheme::Unlimited,
                  {.N01 = 10, .R1 = 100, .Tmax = 5, .DT = 10, .harvest = kFixed, .H = 13},
                  true},
        ExactCase{"catch_without_growth",
                  Scheme::Verhulst,
                  {.N01 = 10, .R1 = 0, .Tmax = 5, .DT = 10, .harvest = kFixed, .H = 3},
                  true},
        ExactCase{"logistic", Scheme::Verhulst, {.Tmax = 10, .DT = 10}, false},
        ExactCase{
            "logistic_from_above", Scheme::Verhulst, {.N01 = 400, .Tmax = 10, .DT = 10}, false},
        ExactCase{"logistic_share_below_r",
                  Scheme::Verhulst,
                  {.R1 = 100, .Tmax = 10, .DT = 10, .harvest = kShare, .H = 40},
                  false},
        ExactCase{"logistic_share_equals_r",
                  Scheme::Verhulst,
                  {.N01 = 80, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kShare, .H = 100},
                  false},
        ExactCase{"logistic_share_above_r",
                  Scheme::Verhulst,
                  {.N01 = 80, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kShare, .H = 150},
                  false},
        ExactCase{"logistic_no_growth", Scheme::Verhulst, {.R1 = 0, .Tmax = 5, .DT = 10}, false},
        // K = 100, r = 1: rK/4 = 25; the levels of a catch of 16 are 20 and 80.
        ExactCase{"catch_from_above_the_upper_level",
                  Scheme::Verhulst,
                  {.N01 = 150, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 16},
                  false},
        ExactCase{"catch_between_the_levels",
                  Scheme::Verhulst,
                  {.N01 = 30, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 16},
                  false},
        ExactCase{"catch_below_the_lower_level",
                  Scheme::Verhulst,
                  {.N01 = 15, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 16},
                  true},
        ExactCase{"largest_sustainable_catch_from_above",
                  Scheme::Verhulst,
                  {.N01 = 90, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 25},
                  false},
        ExactCase{"largest_sustainable_catch_from_below",
                  Scheme::Verhulst,
                  {.N01 = 40, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 25},
                  true},
        ExactCase{"catch_above_the_largest",
                  Scheme::Verhulst,
                  {.N01 = 90, .R1 = 100, .Tmax = 10, .DT = 10, .harvest = kFixed, .H = 30},
                  true},
        // R1·K1 − 400·H = ±1: the catch a hair's breadth either side of rK/4.
        ExactCase{"catch_a_hair_below_the_largest",
                  Scheme::Verhulst,
                  {.N01 = 1, .K1 = 1, .R1 = 401, .Tmax = 30, .DT = 10, .harvest = kFixed, .H = 1},
                  false},
        ExactCase{"catch_a_hair_above_the_largest",
                  Scheme::Verhulst,
                  {.N01 = 1, .K1 = 1, .R1 = 399, .Tmax = 40, .DT = 10, .harvest = kFixed, .H = 1},
                  true},
        ExactCase{"catch_just_above_the_largest",
                  Scheme::Verhulst,
                  {.N01 = 100, .R1 = 100, .Tmax = 30, .DT = 10, .harvest = kFixed, .H = 26},
                  true}),
    pop::CaseName{});

// Without a harvest the exact values are the two closed forms in their own order: e^(rt)·N0 as
// the unlimited model takes it, and the logistic K·N0 / (N0 + (K − N0)·e^(−rt)).
TEST(DiscreteExactTest, WithoutHarvestTheTextbookForms) {
    const Params p{.N01 = 13, .K1 = 91, .R1 = 137, .Tmax = 9, .DT = 5};
    const double r = 1.37;
    for (const DiscreteStep& s : Record(Scheme::Unlimited, p).samples) {
        ASSERT_EQ(s.exact, std::exp(r * s.t) * 13) << s.t;
    }
    for (const DiscreteStep& s : Record(Scheme::Verhulst, p).samples) {
        ASSERT_EQ(s.exact, 91.0 * 13 / (13 + (91.0 - 13) * std::exp(-(r * s.t)))) << s.t;
    }
}

// A catch equal to the growth holds the population for ever, in the scheme and exactly, long
// after e^(rt) would have left the doubles.
TEST(DiscreteExactTest, CatchEqualToGrowthHoldsForever) {
    const Trace trace = Record(
        Scheme::Unlimited, Params{.N01 = 10, .R1 = 100, .Tmax = 9999, .harvest = kFixed, .H = 10});
    ASSERT_EQ(trace.error, "");
    ASSERT_EQ(trace.samples.size(), 10000u);
    for (const DiscreteStep& s : trace.samples) {
        ASSERT_EQ(s.N, 10);
        ASSERT_EQ(s.exact, 10);
    }
}

// The logistic needs no e^(rt): its exact value stays at K long after e^(rt) overflows.
TEST(DiscreteExactTest, LogisticNeverOverflows) {
    const Trace trace =
        Record(Scheme::Verhulst, Params{.N01 = 9999, .K1 = 1, .R1 = 9999, .Tmax = 9999, .DT = 1});
    ASSERT_EQ(trace.error, "");
    EXPECT_EQ(trace.samples.back().exact, 1);
    EXPECT_EQ(trace.result->axisMaximum, 9999 * 1.01);
}

// --- Markers ------------------------------------------------------------------------------------

struct MarkerCase {
    const char* name;
    Params params;
    std::optional<SustainableCatch> maximumCatch;
    std::optional<double> level;
    bool schemeSettles; // the scheme comes to rest at the level
};

class DiscreteMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(DiscreteMarkerTest, VerhulstHarvestMarkers) {
    const MarkerCase& c = GetParam();
    const Trace trace = Record(Scheme::Verhulst, c.params);
    ASSERT_EQ(trace.error, "");
    const DiscreteResult& result = *trace.result;
    ASSERT_EQ(result.maximumCatch.has_value(), c.maximumCatch.has_value());
    if (c.maximumCatch) {
        EXPECT_EQ(result.maximumCatch->rate, c.maximumCatch->rate);
        EXPECT_EQ(result.maximumCatch->level, c.maximumCatch->level);
    }
    ASSERT_EQ(result.harvestedLevel.has_value(), c.level.has_value());
    if (c.level) {
        EXPECT_EQ(*result.harvestedLevel, *c.level);
    }
    if (c.schemeSettles) {
        EXPECT_NEAR(trace.samples.back().N, *c.level, 1e-9);
        EXPECT_NEAR(trace.samples.back().exact, *c.level, 1e-9);
    }
    // The unlimited scheme has no capacity, so neither line nor markers.
    const Trace unlimited = Record(Scheme::Unlimited, c.params);
    EXPECT_FALSE(unlimited.result->line.has_value());
    EXPECT_FALSE(unlimited.result->maximumCatch.has_value());
    EXPECT_FALSE(unlimited.result->harvestedLevel.has_value());
}

// K = 64 and r = 1: rK/4 = 16 at K/2 = 32; a catch of 12 settles at 32·(1 + √(1 − 12/16)) = 48.
INSTANTIATE_TEST_SUITE_P(
    Harvests, DiscreteMarkerTest,
    ::testing::Values(
        MarkerCase{"fixed_below_the_largest",
                   {.N01 = 40, .K1 = 64, .Tmax = 100, .DT = 10, .harvest = kFixed, .H = 12},
                   SustainableCatch{16, 32},
                   48,
                   true},
        MarkerCase{"fixed_at_the_largest",
                   {.N01 = 40, .K1 = 64, .Tmax = 1, .DT = 10, .harvest = kFixed, .H = 16},
                   SustainableCatch{16, 32},
                   32,
                   false},
        MarkerCase{"fixed_above_the_largest",
                   {.N01 = 40, .K1 = 64, .Tmax = 50, .DT = 10, .harvest = kFixed, .H = 17},
                   SustainableCatch{16, 32},
                   {},
                   false},
        MarkerCase{"fixed_of_nothing",
                   {.N01 = 40, .K1 = 64, .Tmax = 100, .DT = 10, .harvest = kFixed, .H = 0},
                   SustainableCatch{16, 32},
                   64,
                   true},
        MarkerCase{"share_of_a_quarter",
                   {.N01 = 10, .K1 = 64, .Tmax = 100, .DT = 10, .harvest = kShare, .H = 25},
                   {},
                   48,
                   true},
        // r = 2 and a share of one half: K(1 − E/r) = 64·(1 − 1/4) = 48.
        MarkerCase{
            "share_of_half_at_double_r",
            {.N01 = 10, .K1 = 64, .R1 = 200, .Tmax = 100, .DT = 10, .harvest = kShare, .H = 50},
            {},
            48,
            true},
        MarkerCase{"share_equal_to_r",
                   {.N01 = 10, .K1 = 64, .Tmax = 5, .DT = 10, .harvest = kShare, .H = 100},
                   {},
                   0,
                   false},
        MarkerCase{"share_above_r",
                   {.N01 = 10, .K1 = 64, .Tmax = 100, .DT = 10, .harvest = kShare, .H = 170},
                   {},
                   0,
                   true},
        MarkerCase{"share_without_growth",
                   {.N01 = 10, .K1 = 64, .R1 = 0, .Tmax = 5, .DT = 10, .harvest = kShare, .H = 25},
                   {},
                   {},
                   false},
        MarkerCase{"no_harvest", {.N01 = 10, .K1 = 64, .Tmax = 5, .DT = 10}, {}, {}, false}),
    pop::CaseName{});

// --- Line, axis and errors ----------------------------------------------------------------------

TEST(DiscreteResultTest, LineAtKAndAxisAboveEverythingDrawn) {
    const Trace verhulst = Record(Scheme::Verhulst, Params{});
    ASSERT_TRUE(verhulst.result->line.has_value());
    EXPECT_EQ(verhulst.result->line->level, 100);
    EXPECT_EQ(verhulst.result->line->duration, 50);
    EXPECT_EQ(verhulst.result->axisMaximum, 100 * 1.01);
    // An overshoot above K lifts the axis to it.
    const Trace overshoot = Record(Scheme::Verhulst, Params{.R1 = 180});
    double highest = 0;
    for (const DiscreteStep& s : overshoot.samples) {
        highest = std::max(highest, s.N);
    }
    EXPECT_GT(highest, 100);
    EXPECT_EQ(overshoot.result->axisMaximum, highest * 1.01);
    // The unlimited scheme's exact curve, e^(rt)·N0, outgrows its steps: the axis follows it.
    const Trace unlimited = Record(Scheme::Unlimited, Params{});
    EXPECT_EQ(unlimited.samples.back().N, 10 * std::pow(2.0, 50));
    EXPECT_EQ(unlimited.result->axisMaximum, std::exp(50.0) * 10 * 1.01);
}

struct ErrorCase {
    const char* name;
    Scheme scheme;
    Params params;
    const char* error;
    std::size_t delivered;
};

class DiscreteErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DiscreteErrorTest, FailsWhereTheValueLeavesTheDoubles) {
    const ErrorCase& c = GetParam();
    const Trace trace = Record(c.scheme, c.params);
    EXPECT_EQ(trace.error, c.error);
    EXPECT_EQ(trace.result.has_value(), c.error[0] == '\0');
    EXPECT_EQ(trace.samples.size(), c.delivered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscreteErrorTest,
    ::testing::Values(
        // e^708·10 leaves the doubles while 10·2^708 still fits.
        ErrorCase{"unlimited_exact_first", Scheme::Unlimited, {.Tmax = 9999}, "EOverflow", 708},
        // 99.99 × 7 ≈ 699.9 fits, 99.99 × 8 does not.
        ErrorCase{"unlimited_largest_rate",
                  Scheme::Unlimited,
                  {.R1 = 9999, .Tmax = 9999},
                  "EOverflow",
                  8},
        ErrorCase{
            "unlimited_no_population", Scheme::Unlimited, {.N01 = 0, .Tmax = 9999}, "", 10000},
        ErrorCase{"verhulst_zero_K", Scheme::Verhulst, {.K1 = 0}, "EZeroDivide", 1},
        ErrorCase{"verhulst_zero_K_and_N0", Scheme::Verhulst, {.N01 = 0, .K1 = 0}, "EInvalidOp", 1},
        ErrorCase{"verhulst_zero_K_zero_duration", Scheme::Verhulst, {.K1 = 0, .Tmax = 0}, "", 1},
        ErrorCase{"verhulst_largest_cells",
                  Scheme::Verhulst,
                  {.N01 = 9999,
                   .K1 = 9999,
                   .R1 = 9999,
                   .Tmax = 9999,
                   .DT = 100,
                   .harvest = kFixed,
                   .H = 9999},
                  "",
                  10000}),
    pop::CaseName{});

} // namespace
} // namespace pop
