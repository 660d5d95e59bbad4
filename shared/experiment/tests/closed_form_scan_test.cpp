// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-form scans against a plain scan of the engine's runs over the same grid.
#include "closed_form_scan.h"

#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pop::fit {
namespace {

using pop::PrintTo; // table rows show their names in test listings

// Counts that jump from 2 to 500 within the first sample step and stay there: the steeper the
// curve, the better it fits, so that the best points lie where the first form of the logistic
// overflows and the engine takes the second.
const ExperimentSet& Jump() {
    static const ExperimentSet jump = [] {
        ExperimentSet set;
        set.name = "jump";
        set.readings.push_back({0, {2, 0}});
        set.readings.push_back({0.025, {500, 0}});
        for (int day = 1; day <= 25; ++day) {
            set.readings.push_back({static_cast<double>(day), {500, 0}});
        }
        return set;
    }();
    return jump;
}

// Counts that start from none, as a pupil's own table may.
const ExperimentSet& FromNothing() {
    static const ExperimentSet nothing = [] {
        ExperimentSet set;
        set.name = "from_nothing";
        set.readings = {{0, {0, 0}}, {1, {3, 0}}, {2, {8, 0}}};
        return set;
    }();
    return nothing;
}

const ExperimentSet& Set(const char* name) {
    if (std::string_view(name) == "jump") {
        return Jump();
    }
    if (std::string_view(name) == "from_nothing") {
        return FromNothing();
    }
    const ExperimentSet* set = FindExperimentSet(name);
    if (set == nullptr) {
        throw std::invalid_argument(name);
    }
    return *set;
}

GrowthParams Base(const ExperimentSet& set) {
    GrowthParams base;
    base.N01 = FirstReadingCell(set, 0);
    base.Tmax = CoveringDuration(set);
    return base;
}

// Every point of the box run by the engine, the best kept by the fit's order.
Scored PlainScan(GrowthKind kind, const ExperimentSet& set, ScanRange k1, ScanRange r1) {
    Scored best;
    for (std::int32_t k = k1.low; k <= k1.high; ++k) {
        for (std::int32_t r = r1.low; r <= r1.high; ++r) {
            GrowthParams params = Base(set);
            params.K1 = k;
            params.R1 = r;
            const Scored candidate{kind == GrowthKind::Unlimited ? Cells{r} : Cells{k, r},
                                   GrowthSse(kind, set, params)};
            if (Better(candidate, best)) {
                best = candidate;
            }
        }
    }
    return best;
}

TEST(UnlimitedScan, IsTheEnginesBestOverTheWholeRange) {
    const FitProgress none;
    for (const char* name : {"gause-aurelia", "gause-caudatum", "gause-yeast"}) {
        const ExperimentSet& set = Set(name);
        FitControl control(none);
        const Scored scanned = ScanUnlimited(set, Base(set), control, 1);
        const Scored plain = PlainScan(GrowthKind::Unlimited, set, {100, 100}, {0, 9999});
        EXPECT_EQ(scanned.cells, plain.cells) << name;
        EXPECT_EQ(scanned.sse, plain.sse) << name;
    }
}

TEST(LogisticScanProgress, CountsTheRowsOfTheBox) {
    // 142 rates from 79 to 220, reported every 64 rows: the share done is the rows done of the
    // box's own rows, whatever rate the box starts at.
    const ExperimentSet& set = Set("gause-aurelia");
    std::vector<double> reported;
    const FitProgress progress = [&reported](double done) {
        reported.push_back(done);
        return true;
    };
    FitControl control(progress);
    ScanLogistic(set, Base(set), control, 1, {543, 640}, {79, 220});
    EXPECT_EQ(reported, (std::vector<double>{64.0 / 142, 128.0 / 142}));
}

struct BoxCase {
    const char* name;
    const char* set;
    ScanRange k1, r1;
};

class LogisticScan : public testing::TestWithParam<BoxCase> {};

TEST_P(LogisticScan, IsTheEnginesBestOverTheSameBox) {
    const BoxCase& c = GetParam();
    const ExperimentSet& set = Set(c.set);
    const FitProgress none;
    FitControl control(none);
    const Scored scanned = ScanLogistic(set, Base(set), control, 1, c.k1, c.r1);
    const Scored plain = PlainScan(GrowthKind::LimitedDensityDependent, set, c.k1, c.r1);
    EXPECT_EQ(scanned.cells, plain.cells);
    EXPECT_EQ(scanned.sse, plain.sse);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LogisticScan,
    testing::Values(
        // Around the best fit, an odd number of capacities; then with the best at the first
        // capacity and rate of the box, and at the last.
        BoxCase{"around_the_fit", "gause-aurelia", {521, 571}, {60, 100}},
        BoxCase{"best_at_the_first_cells", "gause-aurelia", {543, 640}, {79, 220}},
        BoxCase{"best_at_the_last_cells", "gause-aurelia", {450, 543}, {5, 79}},
        // Small capacities with K = 0 (which always fails): many equal sums, the smaller
        // cells win.
        BoxCase{"small_capacities_equal_sums", "gause-caudatum", {0, 30}, {0, 60}},
        // The rates where the first form leaves the doubles at the last samples, for the
        // largest capacities first, then for all.
        BoxCase{"where_the_first_form_overflows", "gause-aurelia", {9960, 9999}, {2660, 2845}},
        BoxCase{"scaled_readings", "gause-yeast", {860, 900}, {10, 30}},
        // No population at the first reading: every curve is 0, every sum the same.
        BoxCase{"no_population", "from_nothing", {0, 40}, {0, 40}},
        // The best fit among the steepest curves, past the first form's overflow.
        BoxCase{"best_past_the_first_forms_overflow", "jump", {480, 520}, {2780, 2845}},
        BoxCase{"steepest_rates", "jump", {495, 505}, {9900, 9999}}),
    CaseName{});

} // namespace
} // namespace pop::fit
