// SPDX-License-Identifier: GPL-3.0-or-later
// Fits of the models to the built-in data sets: known answers, grid optimality, missing
// readings, the scale, the verdict on competition.
#include "experiment_fit.h"

#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo; // table rows show their names in test listings

// Turns a null lookup into an exception that carries the name, so a misspelt set fails its test
// with a readable message and the callers can use the reference directly.
const ExperimentSet& Set(const char* name) {
    const ExperimentSet* set = FindExperimentSet(name);
    if (set == nullptr) {
        throw std::invalid_argument(name);
    }
    return *set;
}

// ---- known answers: the least-squares figures gathered with the tables ----

struct KnownAnswerCase {
    const char* name;
    const char* set;
    // The slack is the allowed distance either side in whole cells: 79 with slack 2 accepts R1
    // from 77 to 81, which is a rate of 0.77 to 0.81.
    std::int32_t r1, r1Slack; // hundredths
    std::int32_t k1, k1Slack;
    double r2AtLeast;
};

class LogisticFit : public testing::TestWithParam<KnownAnswerCase> {};

TEST_P(LogisticFit, MatchesTheKnownAnswerWithinTheGrid) {
    const KnownAnswerCase& c = GetParam();
    const ExperimentSet& set = Set(c.set);
    // The empty braces pass default cells as the current ones, so improved also says that the fit
    // has a smaller sum of squares than the defaults.
    const GrowthFit fit = FitGrowth(GrowthKind::LimitedDensityDependent, set, {});
    EXPECT_TRUE(fit.improved);
    EXPECT_EQ(fit.params.N01, FirstReadingCell(set, 0));
    EXPECT_EQ(fit.params.Tmax, CoveringDuration(set));
    EXPECT_NEAR(fit.params.R1, c.r1, c.r1Slack);
    EXPECT_NEAR(fit.params.K1, c.k1, c.k1Slack);
    EXPECT_GE(fit.r2, c.r2AtLeast);
    // Exact equality is intended: the reported sum has to be the one GrowthSse gives for the
    // returned cells, not a value left over from another step of the search.
    EXPECT_EQ(fit.sse, GrowthSse(GrowthKind::LimitedDensityDependent, set, fit.params));
    EXPECT_EQ(fit.r2, RSquared(set, fit.sse));
}

// Aurelia r ≈ 0,79, K ≈ 543; caudatum r ≈ 0,66, K ≈ 202; yeast r ≈ 0,20 per hour, K ≈ 8,8
// volume units (880 at the set's scale of 100). R² ≈ 0,97, 0,97 and 0,99.
const KnownAnswerCase kKnownAnswers[] = {
    {"aurelia", "gause-aurelia", 79, 2, 543, 6, 0.97},
    {"caudatum", "gause-caudatum", 66, 2, 202, 6, 0.965},
    {"yeast", "gause-yeast", 20, 1, 880, 15, 0.985},
};

INSTANTIATE_TEST_SUITE_P(Gause1934, LogisticFit, testing::ValuesIn(kKnownAnswers), CaseName{});

TEST(CompetitionFit, TakesRAndKFromTheMonoculturesAndExcludesCaudatumAsGauseFound) {
    const ExperimentSet& mixture = Set("gause-mixture");
    const InteractionFit fit = FitInteraction(InteractionKind::Competition, mixture, {});
    // The two monocultures are fitted here separately with the logistic model, and the competition
    // fit must arrive at exactly the same cells. This works without a tolerance because the fit is
    // deterministic.
    const GrowthFit aurelia =
        FitGrowth(GrowthKind::LimitedDensityDependent, Set("gause-aurelia"), {});
    const GrowthFit caudatum =
        FitGrowth(GrowthKind::LimitedDensityDependent, Set("gause-caudatum"), {});
    EXPECT_TRUE(fit.improved);
    EXPECT_EQ(fit.params.R1, aurelia.params.R1);
    EXPECT_EQ(fit.params.K1, aurelia.params.K1);
    // A growth fit has only one species and puts its result in R1 and K1; for P. caudatum, species
    // 2 of the mixture, these become R2 and K2.
    EXPECT_EQ(fit.params.R2, caudatum.params.R1);
    EXPECT_EQ(fit.params.K2, caudatum.params.K1);
    EXPECT_EQ(fit.params.N01, 2);
    EXPECT_EQ(fit.params.N02, 2);
    EXPECT_EQ(fit.params.Tmax, 25);
    EXPECT_EQ(CompetitionVerdict(fit.params), CompetitionOutcome::Species1Wins);
    EXPECT_GT(fit.r2, 0.8);
}

// The fits the searches must reach, for the two-cell models the best point of the whole grid
// (found once by bench/fit_full_scan, which evaluates all 10^8 points).
struct GridBestCase {
    const char* name;
    const char* set;
    bool growth;
    std::int32_t first, second; // K1 and R1, or A1_1 and A2_1
    double sse;
};

class SearchedFit : public testing::TestWithParam<GridBestCase> {};

TEST_P(SearchedFit, IsTheBestPointOfTheWholeGrid) {
    const GridBestCase& c = GetParam();
    const ExperimentSet& set = Set(c.set);
    if (c.growth) {
        const GrowthFit fit = FitGrowth(GrowthKind::LimitedDensityIndependent, set, {});
        EXPECT_EQ(fit.params.K1, c.first);
        EXPECT_EQ(fit.params.R1, c.second);
        EXPECT_DOUBLE_EQ(fit.sse, c.sse);
    } else {
        const InteractionFit fit = FitInteraction(InteractionKind::Competition, set, {});
        EXPECT_EQ(fit.params.A1_1, c.first);
        EXPECT_EQ(fit.params.A2_1, c.second);
        EXPECT_DOUBLE_EQ(fit.sse, c.sse);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gause1934, SearchedFit,
    testing::Values(GridBestCase{"step_growth_aurelia", "gause-aurelia", true, 535, 66, 40132},
                    GridBestCase{"step_growth_caudatum", "gause-caudatum", true, 201, 55, 4372},
                    GridBestCase{"step_growth_yeast", "gause-yeast", true, 865, 15, 28358.07},
                    GridBestCase{"competition_mixture", "gause-mixture", false, 236, 40, 48638}),
    CaseName{});

TEST(PredationFit, StartsFromTheFirstCountsAndFollowsTheValleyOfKAndP1) {
    // The old search stopped at R² 0,35 and 0,50; the valley where K1 and P1 grow together
    // (P1 several times K1) holds far closer fits.
    const struct {
        const char* name;
        double r2AtLeast;
    } sets[] = {{"gause-didinium", 0.84}, {"hudson-bay", 0.59}};
    for (const auto& [name, r2AtLeast] : sets) {
        const ExperimentSet& set = Set(name);
        const InteractionFit fit = FitInteraction(InteractionKind::Predation, set, {});
        EXPECT_TRUE(fit.improved) << name;
        EXPECT_EQ(fit.params.N01, FirstReadingCell(set, 0)) << name;
        EXPECT_EQ(fit.params.N02, FirstReadingCell(set, 1)) << name;
        EXPECT_EQ(fit.params.Tmax, CoveringDuration(set)) << name;
        EXPECT_GT(fit.r2, r2AtLeast) << name;
        EXPECT_GT(fit.params.P1, 3 * fit.params.K1) << name;
    }
}

TEST(PredationFit, TheValleyGoesOnPastTheCellsLimit) {
    // What the help says of the predation fits: with K1 and P1 beyond what the cells hold (the
    // engine takes any whole number), the curves come closer still. Points a search over a
    // range widened to 40 000 found.
    const struct {
        const char* name;
        InteractionParams beyond;
    } sets[] = {
        {"gause-didinium", {25, 5, 2162, 100, 100, 100, 179, 100, 30, 30, 30, 30, 13884, 2, 5, 13}},
        {"hudson-bay", {30, 4, 4527, 100, 100, 100, 78, 100, 30, 30, 30, 30, 21323, 1, 27, 20}}};
    for (const auto& [name, beyond] : sets) {
        const ExperimentSet& set = Set(name);
        const InteractionFit fit = FitInteraction(InteractionKind::Predation, set, {});
        EXPECT_LT(fit.params.P1, beyond.P1) << name;
        EXPECT_LT(InteractionSse(InteractionKind::Predation, set, beyond), fit.sse) << name;
    }
}

// ---- every fit: no better neighbour ----

struct OptimumCase {
    // The growth flag selects which of the two kinds is used; the other one in the row is ignored
    // but still has to be filled in.
    const char* name;
    const char* set;
    bool growth;
    GrowthKind growthKind;
    InteractionKind interactionKind;
};

class FitOptimum : public testing::TestWithParam<OptimumCase> {};

// Every move of one fitted cell by ±1, and of two fitted cells together by ±1 each, inside the
// range, run by the engine itself.
template <class Params, class Sse>
void ExpectNoNeighbourIsBetter(const Params& params, double sse,
                               const std::vector<FitCell<Params>>& cells, Sse sseOf) {
    ASSERT_FALSE(cells.empty());
    auto inRange = [](std::int32_t value) { return value >= 0 && value <= 9999; };
    auto name = [](const FitCell<Params>& cell, int step) {
        return std::string(cell.name) + (step > 0 ? " + 1" : " - 1");
    };
    int neighbours = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const int di : {+1, -1}) {
            Params single = params;
            single.*(cells[i].member) += di;
            if (!inRange(single.*(cells[i].member))) {
                continue;
            }
            EXPECT_GE(sseOf(single), sse) << name(cells[i], di);
            ++neighbours;
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                for (const int dj : {+1, -1}) {
                    Params pair = single;
                    pair.*(cells[j].member) += dj;
                    if (inRange(pair.*(cells[j].member))) {
                        EXPECT_GE(sseOf(pair), sse)
                            << name(cells[i], di) << ", " << name(cells[j], dj);
                        ++neighbours;
                    }
                }
            }
        }
    }
    EXPECT_GT(neighbours, 0);
}

TEST_P(FitOptimum, NoFittedCellMovedByOneAloneOrWithAnotherLowersTheSumOfSquares) {
    const OptimumCase& c = GetParam();
    const ExperimentSet& set = Set(c.set);
    if (c.growth) {
        const GrowthFit fit = FitGrowth(c.growthKind, set, {});
        ExpectNoNeighbourIsBetter(
            fit.params, fit.sse, GrowthFittedCells(c.growthKind),
            [&](const GrowthParams& p) { return GrowthSse(c.growthKind, set, p); });
    } else {
        const InteractionFit fit = FitInteraction(c.interactionKind, set, {});
        ExpectNoNeighbourIsBetter(
            fit.params, fit.sse, InteractionFittedCells(c.interactionKind),
            [&](const InteractionParams& p) { return InteractionSse(c.interactionKind, set, p); });
    }
}

constexpr auto kU = GrowthKind::Unlimited;
constexpr auto kLdi = GrowthKind::LimitedDensityIndependent;
constexpr auto kLdd = GrowthKind::LimitedDensityDependent;
constexpr auto kC = InteractionKind::Competition;
constexpr auto kP = InteractionKind::Predation;

// In the growth rows kC is only a filler, as is kLdd in the interaction rows.
const OptimumCase kOptimumCases[] = {
    {"aurelia_unlimited", "gause-aurelia", true, kU, kC},
    {"aurelia_density_independent", "gause-aurelia", true, kLdi, kC},
    {"aurelia_logistic", "gause-aurelia", true, kLdd, kC},
    {"caudatum_unlimited", "gause-caudatum", true, kU, kC},
    {"caudatum_density_independent", "gause-caudatum", true, kLdi, kC},
    {"caudatum_logistic", "gause-caudatum", true, kLdd, kC},
    {"yeast_unlimited", "gause-yeast", true, kU, kC},
    {"yeast_density_independent", "gause-yeast", true, kLdi, kC},
    {"yeast_logistic", "gause-yeast", true, kLdd, kC},
    {"mixture_competition", "gause-mixture", false, kLdd, kC},
    {"didinium_predation", "gause-didinium", false, kLdd, kP},
    {"hudson_bay_predation", "hudson-bay", false, kLdd, kP},
};

INSTANTIATE_TEST_SUITE_P(AllSets, FitOptimum, testing::ValuesIn(kOptimumCases), CaseName{});

// ---- the sum of squares itself ----

// A set of hand-made readings against a flat model (r = 0 keeps N0 at every sample).
ExperimentSet Flat(double scale, std::vector<ExperimentReading> readings) {
    // The model and the species count keep their defaults, which suit a growth set; a test with
    // two species sets speciesCount itself.
    ExperimentSet set;
    set.name = "flat";
    set.scale = scale;
    set.readings = std::move(readings);
    return set;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SumOfSquares, LeavesMissingReadingsOut) {
    GrowthParams flat;
    flat.N01 = 10;
    flat.R1 = 0;
    flat.Tmax = 4;
    const ExperimentSet set =
        Flat(1, {{0, {10, kNaN}}, {1, {kNaN, kNaN}}, {2, {13, kNaN}}, {4, {6, kNaN}}});
    // The model stays at 10, so the readings 10, 13 and 6 give 0 + 9 + 16, and the reading at t =
    // 1 is left out. One NaN let into the sum would make all of it NaN.
    EXPECT_EQ(GrowthSse(kU, set, flat), 9 + 16);
    // About the mean 29/3 of the three readings taken: 1/9 + 100/9 + 121/9.
    EXPECT_NEAR(RSquared(set, 25), 1 - 25 / (222.0 / 9), 1e-12);
}

TEST(SumOfSquares, RSquaredCountsOnlyTheSpreadOfEachSpeciesAboutItsOwnMean) {
    // One reading has no spread: R² is not defined.
    EXPECT_TRUE(std::isnan(RSquared(Flat(1, {{3, {40, kNaN}}}), 0)));
    // Species 1 spreads 5 either side of 15; species 2's single reading adds nothing.
    ExperimentSet two = Flat(1, {{0, {10, kNaN}}, {1, {20, 30}}});
    two.speciesCount = 2;
    // SST is 25 + 25 = 50 from species 1 and 0 from species 2, so R² is 0.5. One mean of 20 for
    // all three readings would give SST = 200 and R² = 0.875.
    EXPECT_DOUBLE_EQ(RSquared(two, 25), 1 - 25 / 50.0);
}

TEST(SumOfSquares, ComparesTheScaledReadings) {
    GrowthParams flat;
    flat.N01 = 20;
    flat.R1 = 0;
    flat.Tmax = 2;
    const ExperimentSet scaled = Flat(100, {{0, {0.2, kNaN}}, {2, {0.17, kNaN}}});
    // The readings become 20 and 17 against a constant 20, so the sum is 0 + 9. The small
    // tolerance covers the rounding in 0.17 × 100.
    EXPECT_NEAR(GrowthSse(kU, scaled, flat), 9, 1e-9);
    EXPECT_EQ(FirstReadingCell(scaled, 0), 20);
}

TEST(SumOfSquares, UsesTheSampleNearestEachReading) {
    // Unlimited with Tmax 1000 samples at t = 0, 1, 2, ...; r = 0,01: N = floor(10·e^(0,01t)).
    GrowthParams params;
    params.N01 = 10;
    // The cell holds hundredths, so 1 is a rate of 0.01.
    params.R1 = 1;
    params.Tmax = 1000;
    // 100,4 is nearest to t = 100 (floor(10·e) = 27), 100,6 to t = 101 (floor(10·e^1,01) = 27),
    // 200 to t = 200 (floor(10·e²) = 73).
    const ExperimentSet set =
        Flat(1, {{100.4, {27, kNaN}}, {150.6, {45, kNaN}}, {200, {73, kNaN}}});
    // t = 151: floor(10·e^1,51) = 45.
    EXPECT_EQ(GrowthSse(kU, set, params), 0);
    // The counterpart of the 150.6 reading above: 150.4 belongs to the sample at 150, where the
    // model has 44, so a reading of 45 leaves an error of 1. Always taking the later sample would
    // give 0 here, and always the earlier one would give 1 above.
    const ExperimentSet shifted = Flat(1, {{150.4, {45, kNaN}}});
    // t = 150: floor(10·e^1,5) = 44.
    EXPECT_EQ(GrowthSse(kU, shifted, params), 1);
}

TEST(SumOfSquares, IsInfiniteForARunThatFails) {
    GrowthParams failing; // K = 0: the logistic form divides 0 by 0 at its first sample
    failing.K1 = 0;
    // Infinity is greater than every finite sum, so cells that make the run fail lose any
    // comparison with cells that work.
    EXPECT_TRUE(std::isinf(GrowthSse(kLdd, Set("gause-aurelia"), failing)));
}

// ---- what the fit leaves alone ----

TEST(Fit, ChangesNothingWhenTheCurrentCellsAreAlreadyAsGood) {
    const ExperimentSet& aurelia = Set("gause-aurelia");
    const GrowthFit first = FitGrowth(kLdd, aurelia, {});
    GrowthParams tuned = first.params;
    // The second fit finds the same cells again, and an equal sum does not count as smaller, so
    // the current cells are returned and improved stays false.
    const GrowthFit again = FitGrowth(kLdd, aurelia, tuned);
    EXPECT_FALSE(again.improved);
    EXPECT_EQ(again.params, tuned);
    EXPECT_EQ(again.sse, first.sse);

    const ExperimentSet& mixture = Set("gause-mixture");
    const InteractionFit competition = FitInteraction(kC, mixture, {});
    InteractionParams settled = competition.params;
    // The value 7 marks the current cells: the comparison of the whole struct below fails if the
    // fit returns its own cells in place of the ones passed in.
    settled.X1 = 7; // a cell the model does not read stays as it is
    const InteractionFit repeated = FitInteraction(kC, mixture, settled);
    EXPECT_FALSE(repeated.improved);
    EXPECT_EQ(repeated.params, settled);
}

TEST(Fit, ReachesTheEdgeOfTheGrid) {
    // A population that does not change: the best rate is 0, the lowest value a cell takes.
    // Flat readings have no spread, so R² is not defined.
    const ExperimentSet flat = Flat(1, {{0, {10, kNaN}}, {50, {10, kNaN}}, {100, {10, kNaN}}});
    const GrowthFit fit = FitGrowth(kU, flat, {});
    EXPECT_EQ(fit.params.R1, 0);
    EXPECT_EQ(fit.params.N01, 10);
    EXPECT_EQ(fit.params.Tmax, 100);
    EXPECT_EQ(fit.sse, 0);
    EXPECT_TRUE(std::isnan(fit.r2));
    ASSERT_EQ(fit.limits.size(), 1u);
    EXPECT_EQ(fit.limits[0].value, 0);
}

TEST(Fit, RefusesADataSetOfAnotherModel) {
    EXPECT_THROW(FitGrowth(kLdd, Set("gause-mixture"), {}), std::invalid_argument);
    EXPECT_THROW(FitInteraction(kP, Set("gause-mixture"), {}), std::invalid_argument);
    EXPECT_THROW(FitInteraction(kC, Set("hudson-bay"), {}), std::invalid_argument);
    // Interaction sets are for competition or predation only, so symbiosis is refused whichever
    // set is given.
    EXPECT_THROW(FitInteraction(InteractionKind::Symbiosis, Set("hudson-bay"), {}),
                 std::invalid_argument);
    EXPECT_THROW(FitInteraction(kC, Set("gause-aurelia"), {}), std::invalid_argument);
}

// ---- progress, cancelling ----

TEST(FitProgress, RisesToOneAndChangesNothingTheFitFinds) {
    const ExperimentSet& set = Set("gause-didinium");
    std::vector<double> reported;
    const InteractionFit watched = FitInteraction(kP, set, {}, [&](double done) {
        reported.push_back(done);
        return true;
    });
    const InteractionFit plain = FitInteraction(kP, set, {});
    EXPECT_EQ(watched.params, plain.params);
    EXPECT_EQ(watched.sse, plain.sse);
    ASSERT_GE(reported.size(), 10u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GE(reported.front(), 0);
    EXPECT_LE(reported.back(), 1);
    EXPECT_GT(reported.back(), 0.5);
    // It never runs ahead of the work: no report before the last says the fit is all but done.
    EXPECT_LT(*std::prev(reported.end(), 2), 0.999);
}

TEST(FitProgress, AFitStoppedKeepsTheCurrentCells) {
    InteractionParams current;
    current.K1 = 321;
    int calls = 0;
    const auto stopAtThird = [&calls](double) { return ++calls < 3; };
    const ExperimentSet& didinium = Set("gause-didinium");
    const InteractionFit predation = FitInteraction(kP, didinium, current, stopAtThird);
    EXPECT_TRUE(predation.cancelled);
    EXPECT_FALSE(predation.improved);
    EXPECT_EQ(predation.params, current);
    EXPECT_EQ(predation.sse, InteractionSse(kP, didinium, current));
    EXPECT_EQ(calls, 3);
    // Every kind of search stops: the scans, the two-cell searches and the monocultures' fits.
    for (const GrowthKind kind : {kU, kLdi, kLdd}) {
        calls = 0;
        const GrowthFit growth = FitGrowth(kind, Set("gause-yeast"), {}, stopAtThird);
        EXPECT_TRUE(growth.cancelled);
        EXPECT_EQ(growth.params, GrowthParams{});
    }
    calls = 0;
    EXPECT_TRUE(FitInteraction(kC, Set("gause-mixture"), {}, stopAtThird).cancelled);
}

// ---- cells at the ends of their range ----

struct LimitTextCase {
    const char* name;
    FitLimit limit;
    const char* text;
};

class LimitText : public testing::TestWithParam<LimitTextCase> {};

TEST_P(LimitText, NamesTheParameterAndItsValueAsTheCellHoldsIt) {
    EXPECT_EQ(FitLimitText(GetParam().limit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cells, LimitText,
                         testing::Values(LimitTextCase{"hundredths_at_the_top",
                                                       {"P1", "p1", CellKind::HundredthsCell, 9999},
                                                       "p1 на границе допустимого: 99,99"},
                                         LimitTextCase{"hundredths_at_zero",
                                                       {"R1", "r", CellKind::HundredthsCell, 0},
                                                       "r на границе допустимого: 0,00"},
                                         LimitTextCase{"capacity_at_the_top",
                                                       {"K1", "K1", CellKind::IntegerCell, 9999},
                                                       "K1 на границе допустимого: 9999"}),
                         CaseName{});

TEST(FitLimits, NameTheFittedCellsThatEndAtTheEndsOfTheirRange) {
    // Growth faster than r = 99,99 allows: from 10 to 10^46 in one unit of time.
    const ExperimentSet fast = Flat(1, {{0, {10, kNaN}}, {1, {1e46, kNaN}}});
    const GrowthFit steep = FitGrowth(kU, fast, {});
    EXPECT_EQ(steep.params.R1, 9999);
    ASSERT_EQ(steep.limits.size(), 1u);
    EXPECT_EQ(steep.limits[0].name, "R1");
    EXPECT_EQ(FitLimitText(steep.limits[0]), "r на границе допустимого: 99,99");
    // Nothing at a limit: nothing said.
    EXPECT_TRUE(FitGrowth(kLdd, Set("gause-aurelia"), {}).limits.empty());
}

// ---- Gause's verdict ----

struct VerdictCase {
    // k1 and k2 are whole numbers, a12 and a21 hundredths: 229 is α12 = 2.29.
    const char* name;
    std::int32_t k1, k2, a12, a21;
    CompetitionOutcome outcome;
    const char* text;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, ComparesEachCapacityWithTheOthersOverItsCoefficient) {
    const VerdictCase& c = GetParam();
    InteractionParams params;
    params.K1 = c.k1;
    params.K2 = c.k2;
    params.A1_1 = c.a12;
    params.A2_1 = c.a21;
    EXPECT_EQ(CompetitionVerdict(params), c.outcome);
    // The whole line is compared, so the rounding, the signs and the choice of species name are
    // all checked. For the first row K2/α21 = 205 / 0.39 = 525.6 is shown as 526, and K1/α12 = 543
    // / 2.29 = 237.1 as 237.
    EXPECT_EQ(CompetitionVerdictText(params, {"P. aurelia", "P. caudatum"}), c.text);
}

const VerdictCase kVerdicts[] = {
    {"species_2_excluded", 543, 205, 229, 39, CompetitionOutcome::Species1Wins,
     "Вывод по модели: P. caudatum вытесняется (K1 = 543 > K2/α21 = 526; "
     "K2 = 205 < K1/α12 = 237)"},
    {"species_1_excluded", 100, 300, 50, 50, CompetitionOutcome::Species2Wins,
     "Вывод по модели: P. aurelia вытесняется (K1 = 100 < K2/α21 = 600; "
     "K2 = 300 > K1/α12 = 200)"},
    {"coexistence", 100, 100, 30, 30, CompetitionOutcome::Coexistence,
     "Вывод по модели: виды сосуществуют (K1 = 100 < K2/α21 = 333; "
     "K2 = 100 < K1/α12 = 333)"},
    {"no_effect_on_species_2", 100, 100, 0, 0, CompetitionOutcome::Coexistence,
     "Вывод по модели: виды сосуществуют (K1 = 100 < K2/α21 = ∞; "
     "K2 = 100 < K1/α12 = ∞)"},
    {"depends_on_start", 100, 100, 200, 200, CompetitionOutcome::DependsOnStart,
     "Вывод по модели: вытесняет тот вид, которого вначале больше (K1 = 100 > K2/α21 = 50; "
     "K2 = 100 > K1/α12 = 50)"},
    // Equality is not exclusion: K1 = K2/α21 exactly.
    {"on_the_border", 200, 100, 10, 50, CompetitionOutcome::Coexistence,
     "Вывод по модели: виды сосуществуют (K1 = 200 = K2/α21 = 200; "
     "K2 = 100 < K1/α12 = 2000)"},
};

INSTANTIATE_TEST_SUITE_P(Gause, Verdict, testing::ValuesIn(kVerdicts), CaseName{});

} // namespace
} // namespace pop
