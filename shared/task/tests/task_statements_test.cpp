// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the statements a run allows: each one's truth against the claim's own rule, the
// margins that keep false ones clearly false, and what is never offered.
#include "task_statements.h"

#include "claim_check.h"
#include "random_runs.h"
#include "task_margins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace pop {
namespace {

const std::array<std::string, 2> kNames{"вида 1", "вида 2"};

std::vector<TaskStatement> Statements(const TaskRun& run, int variant = 1) {
    TaskRandom random(run, variant);
    return SafeStatements(run, kNames, random).statements;
}

std::vector<TaskStatement> OfKind(const std::vector<TaskStatement>& statements, ClaimKind kind) {
    std::vector<TaskStatement> found;
    std::copy_if(statements.begin(), statements.end(), std::back_inserter(found),
                 [kind](const TaskStatement& s) { return s.claim.kind == kind; });
    return found;
}

// 1001 samples over t = 0 … 50, each species from its own function of t.
TaskRun Curves(
    TaskModel model, const std::function<double(double)>& n1,
    const std::function<double(double)>& n2 = [](double) { return 0.0; }) {
    TaskRun run;
    run.model = model;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i * 0.05;
        run.samples.push_back({t, {std::floor(n1(t)), std::floor(n2(t))}});
    }
    return run;
}

double Hill(double t, double top, double at, double width) {
    return top * std::exp(-(t - at) * (t - at) / (2 * width * width));
}

const std::vector<TaskRun>& Runs() {
    static const std::vector<TaskRun> runs = RandomRuns(40, 2718);
    return runs;
}

// What the statement says, checked through its claim's JSON, as from outside.
TEST(SafeStatementsTest, EveryStatementIsWhatItsClaimsRuleSays) {
    int statements = 0;
    for (const TaskRun& run : Runs()) {
        for (const int variant : {1, 2}) {
            for (const TaskStatement& s : Statements(run, variant)) {
                std::string error;
                const std::optional<Claim> claim = ParseClaim(ClaimJson(s.claim), &error);
                ASSERT_TRUE(claim) << error;
                EXPECT_EQ(CheckClaim(*claim, run), std::optional<bool>(s.isTrue))
                    << s.text << " " << ClaimJson(s.claim);
                EXPECT_FALSE(s.text.empty());
                EXPECT_FALSE(s.why.empty());
                ++statements;
            }
        }
    }
    EXPECT_GT(statements, 2000);
}

// A false statement stays false when its numbers move by less than the margins: a value by one
// individual less than the value margin, a time by half the time margin, a factor by 10 %. (The
// stated times of a value, a change or a ratio are round times a pupil reads the curve at.)
TEST(SafeStatementsTest, FalseStatementsStayFalseWithinTheMargins) {
    int probed = 0;
    for (const TaskRun& run : Runs()) {
        const double halfTime = TimeMargin(run) / 2;
        for (const TaskStatement& s : Statements(run)) {
            if (s.isTrue) {
                continue;
            }
            double largest = 0;
            for (const TaskSample& sample : run.samples) {
                largest =
                    std::max(largest, sample.N[static_cast<std::size_t>(s.claim.species - 1)]);
            }
            const double nudge = std::ceil(ValueMargin(largest)) - 1;
            std::vector<Claim> probes;
            const auto probe = [&](auto change) {
                Claim claim = s.claim;
                change(claim);
                probes.push_back(claim);
            };
            for (const double sign : {-1.0, 1.0}) {
                switch (s.claim.kind) {
                case ClaimKind::Max:
                    probe([&](Claim& c) { c.value += sign * nudge; });
                    break;
                case ClaimKind::ValueAt:
                    probe([&](Claim& c) { c.value += sign * nudge; });
                    probe([&](Claim& c) { c.t += sign * halfTime; });
                    probe([&](Claim& c) { c.value += sign * nudge, c.t -= sign * halfTime; });
                    break;
                case ClaimKind::MaxTime:
                    probe([&](Claim& c) { c.t += sign * halfTime; });
                    break;
                case ClaimKind::FirstReaches:
                    if (s.claim.level > largest) {
                        probe([&](Claim& c) { c.level -= nudge; });
                    } else {
                        probe([&](Claim& c) { c.t += sign * halfTime; });
                    }
                    break;
                case ClaimKind::Ratio:
                    probe([&](Claim& c) { c.factor *= sign > 0 ? 1.1 : 1 / 1.1; });
                    probe([&](Claim& c) { c.t1 += sign * halfTime, c.t2 -= sign * halfTime; });
                    break;
                case ClaimKind::Difference:
                    probe([&](Claim& c) { c.change += sign * nudge; });
                    probe([&](Claim& c) { c.t1 += sign * halfTime, c.t2 += sign * halfTime; });
                    break;
                case ClaimKind::Extinct:
                    probe([&](Claim& c) { c.by += sign * halfTime; });
                    break;
                default:
                    break;
                }
            }
            for (const Claim& claim : probes) {
                EXPECT_EQ(CheckClaim(claim, run), std::optional<bool>(false))
                    << s.text << " probed as " << ClaimJson(claim);
                ++probed;
            }
        }
    }
    EXPECT_GT(probed, 500);
}

// A wrong time is a misreading near the true one: from one to three time margins away (the
// written time may differ from its sample's by a rounding of the last digit).
TEST(SafeStatementsTest, WrongTimesLieNearTheTrueOnes) {
    int checked = 0;
    for (const TaskRun& run : Runs()) {
        const double margin = TimeMargin(run);
        const double slack = 1e-6 * run.samples.back().t + 1e-9;
        for (const TaskStatement& s : Statements(run)) {
            const std::size_t species = static_cast<std::size_t>(s.claim.species - 1);
            std::optional<double> truth;
            if (s.claim.kind == ClaimKind::MaxTime && SpeciesCount(run.model) == 1) {
                const auto largest = std::max_element(
                    run.samples.begin(), run.samples.end(),
                    [](const TaskSample& a, const TaskSample& b) { return a.N[0] < b.N[0]; });
                truth = largest->t;
            } else if (s.claim.kind == ClaimKind::FirstReaches) {
                for (const TaskSample& sample : run.samples) {
                    if (sample.N[species] >= s.claim.level) {
                        truth = sample.t;
                        break;
                    }
                }
            }
            if (s.isTrue || !truth) {
                continue;
            }
            const double distance = std::fabs(s.claim.t - *truth);
            EXPECT_GE(distance, margin - slack) << s.text;
            EXPECT_LE(distance, 3 * margin + slack) << s.text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// A true factor is within half the rule, and a true extinction holds from half a time margin
// earlier: neither rests on the last digit.
TEST(SafeStatementsTest, TrueRatiosAndExtinctionsHoldWithRoomToSpare) {
    int probed = 0;
    for (const TaskRun& run : Runs()) {
        for (const TaskStatement& s : Statements(run)) {
            if (!s.isTrue) {
                continue;
            }
            Claim claim = s.claim;
            if (claim.kind == ClaimKind::Ratio) {
                for (const double scale : {1.009, 1 / 1.009}) {
                    claim.factor = s.claim.factor * scale;
                    EXPECT_EQ(CheckClaim(claim, run), std::optional<bool>(true)) << s.text;
                    ++probed;
                }
            } else if (claim.kind == ClaimKind::Extinct) {
                claim.by -= TimeMargin(run) / 2;
                EXPECT_EQ(CheckClaim(claim, run), std::optional<bool>(true)) << s.text;
                ++probed;
            }
        }
    }
    EXPECT_GT(probed, 50);
}

// Two hills, the prey's before the predator's, and a predator that dies out: a run that has
// something true and something clearly false to say of every kind.
TEST(SafeStatementsTest, ARichRunOffersEveryKindBothWays) {
    const TaskRun run = Curves(
        TaskModel::Predation, [](double t) { return 50 + Hill(t, 100, 10, 2); },
        [](double t) { return t < 40 ? 40 + Hill(t, 150, 14, 2) - t : 0.0; });
    using K = ClaimKind;
    std::set<std::pair<ClaimKind, bool>> anyVariant;
    for (int variant = 1; variant <= 5; ++variant) {
        std::set<std::pair<ClaimKind, bool>> offered;
        for (const TaskStatement& s : Statements(run, variant)) {
            offered.insert({s.claim.kind, s.isTrue});
        }
        anyVariant.insert(offered.begin(), offered.end());
        // Each variant: whatever stretch it happens to pick, these come both ways.
        for (const K kind : {K::Max, K::MaxTime, K::ValueAt, K::FirstReaches, K::Ratio,
                             K::Difference, K::PeakOrder, K::Extinct}) {
            EXPECT_TRUE(offered.count({kind, true})) << ClaimKindName(kind) << " " << variant;
            EXPECT_TRUE(offered.count({kind, false})) << ClaimKindName(kind) << " " << variant;
        }
        for (const K kind :
             {K::Monotonic, K::Above, K::PeaksTogether, K::Proportional, K::NotInData}) {
            EXPECT_TRUE(offered.count({kind, false})) << ClaimKindName(kind) << " " << variant;
        }
    }
    // A stretch is true only for some of the stretches a variant picks.
    EXPECT_TRUE(anyVariant.count({K::Monotonic, true}));
    EXPECT_TRUE(anyVariant.count({K::Above, true}));
}

// Values, changes and ratios are read at times a pupil finds on the axis: multiples of 1, 2 or
// 5 times a power of ten, about a tenth of the run apart.
TEST(SafeStatementsTest, ReadsAtRoundTimesOfTheAxis) {
    struct Case {
        GrowthParams params;
        double unit;
    };
    for (const Case& c : {Case{{.Tmax = 1}, 0.1}, Case{{.Tmax = 30}, 5}, Case{{.Tmax = 50}, 5},
                          Case{{.Tmax = 200}, 20}}) {
        const TaskRun run = RunForTask(GrowthKind::LimitedDensityDependent, c.params);
        int read = 0;
        for (const TaskStatement& s : Statements(run)) {
            std::vector<double> times;
            if (s.claim.kind == ClaimKind::ValueAt) {
                times = {s.claim.t};
            } else if (s.claim.kind == ClaimKind::Ratio || s.claim.kind == ClaimKind::Difference) {
                times = {s.claim.t1, s.claim.t2};
            }
            for (const double t : times) {
                EXPECT_NEAR(t / c.unit, std::round(t / c.unit), 1e-9) << s.text;
                ++read;
            }
        }
        EXPECT_GT(read, 0) << c.params.Tmax;
    }
}

TEST(SafeStatementsTest, WordsStatementsAndReasonsFromTheRun) {
    // Two equal species with one hill, 112 individuals at t = 4,3.
    const auto hill = [](double t) { return 12 + Hill(t, 100, 4.3, 1); };
    const std::vector<TaskStatement> statements =
        Statements(Curves(TaskModel::Competition, hill, hill));
    const auto find = [&](ClaimKind kind, int species, bool isTrue) {
        for (const TaskStatement& s : statements) {
            if (s.claim.kind == kind && s.isTrue == isTrue &&
                (s.claim.species == species || kind == ClaimKind::Proportional)) {
                return s;
            }
        }
        ADD_FAILURE() << ClaimKindName(kind) << " " << species << " " << isTrue;
        return TaskStatement{};
    };
    const TaskStatement max = find(ClaimKind::Max, 1, true);
    EXPECT_EQ(max.text, "Наибольшая численность вида 1 составила 112 особей.");
    EXPECT_EQ(max.why, "наибольшая численность вида 1 — 112 особей при t = 4,3");
    const TaskStatement time = find(ClaimKind::MaxTime, 2, true);
    EXPECT_EQ(time.text, "Численность вида 2 достигла наибольшего значения при t = 4,3.");
    EXPECT_EQ(time.claim.t, 4.3);
    const TaskStatement same = find(ClaimKind::Proportional, 0, true);
    EXPECT_EQ(same.text, "Численность вида 2 прямо пропорциональна численности вида 1.");
    EXPECT_EQ(same.why, "отношение численности вида 2 к численности вида 1 всё время 1");
}

// A false change by a factor is a plausible misreading: beyond every ratio that readings within
// the time margin of both times give, but no more than about twice as far.
TEST(SafeStatementsTest, AFalseRatioStaysNearWhatTheCurveShows) {
    int checked = 0;
    for (const TaskRun& run : Runs()) {
        const double margin = TimeMargin(run);
        // The least and the largest reading of the species within the margin of time t.
        const auto readings = [&run, margin](int species, double t) {
            double low = 1e300, high = -1e300;
            for (const TaskSample& sample : run.samples) {
                if (std::fabs(sample.t - t) <= margin + 1e-9) {
                    const double n = sample.N[static_cast<std::size_t>(species - 1)];
                    low = std::min(low, n);
                    high = std::max(high, n);
                }
            }
            return std::pair{low, high};
        };
        for (const int variant : {1, 2}) {
            for (const TaskStatement& s : OfKind(Statements(run, variant), ClaimKind::Ratio)) {
                if (s.isTrue)
                    continue;
                const auto [low1, high1] = readings(s.claim.species, s.claim.t1);
                const auto [low2, high2] = readings(s.claim.species, s.claim.t2);
                const double least = low2 / high1;
                const double most = high2 / low1;
                // A quarter beyond, at most half as far again, and rounded as written.
                EXPECT_TRUE(s.claim.factor <= 2 * most * 1.06 &&
                            s.claim.factor >= least / 1.875 / 1.06)
                    << s.text << " " << least << " … " << most;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(SafeStatementsTest, ASmallRiseIsDeniedByALargerOne) {
    // Slow rises only a little past their margin, where a false change below the true one would
    // come out under one individual: the false statement says a larger rise, and the claim's
    // own rule finds it false.
    int checked = 0;
    for (const double slope : {0.25, 0.3, 0.4, 0.5}) {
        const TaskRun run =
            Curves(TaskModel::Competition, [slope](double t) { return 100 + slope * t; });
        for (int variant = 1; variant <= 12; ++variant) {
            for (const TaskStatement& s : OfKind(Statements(run, variant), ClaimKind::Difference)) {
                EXPECT_EQ(CheckClaim(s.claim, run), std::optional<bool>(s.isTrue)) << s.text;
                if (!s.isTrue) {
                    EXPECT_GT(s.claim.change, 0) << s.text;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 10);
}

TEST(SafeStatementsTest, OneTrueAndOneFalseChangePerSpecies) {
    // A task offers each change of a species once as true and once as false, not a list of them.
    for (const TaskRun& run : Runs()) {
        for (const ClaimKind kind : {ClaimKind::Difference, ClaimKind::Ratio}) {
            std::map<std::pair<int, bool>, int> made;
            for (const TaskStatement& s : OfKind(Statements(run), kind))
                ++made[{s.claim.species, s.isTrue}];
            for (const auto& [which, count] : made)
                EXPECT_EQ(count, 1) << ClaimKindName(kind) << " species " << which.first
                                    << (which.second ? " true" : " false");
        }
    }
}

TEST(SafeStatementsTest, TheLargestStatedFactorIsStillStated) {
    // A jump from 10 to 9 999 990 individuals: a change by 999 999 times, the largest number a
    // statement writes, is still offered.
    const TaskRun run =
        Curves(TaskModel::Competition, [](double t) { return t < 25 ? 10.0 : 9999990.0; });
    bool stated = false;
    for (const int variant : {1, 2, 3}) {
        for (const TaskStatement& s : OfKind(Statements(run, variant), ClaimKind::Ratio)) {
            stated = stated || (s.isTrue && s.claim.factor == 999999);
        }
    }
    EXPECT_TRUE(stated);
}

TEST(SafeStatementsTest, AFalseLeadNamesBothSpeciesAtTheStatedTime) {
    // Species 1 stays at 100 while species 2 climbs a hill from 12 to 112: either species can be
    // denied the lead, and the reason gives each species' own number at the time it names.
    const TaskRun run = Curves(
        TaskModel::Competition, [](double) { return 100.0; },
        [](double t) { return 12 + Hill(t, 100, 20, 2); });
    const std::regex reason("при t = ([0-9,]+) численность (вида [12]) — ([0-9]+) особ\\S*, а "
                            "численность (вида [12]) — ([0-9]+) особ\\S*");
    int checked = 0;
    for (const int variant : {1, 2, 3, 4}) {
        for (const TaskStatement& s : OfKind(Statements(run, variant), ClaimKind::Above)) {
            if (s.isTrue)
                continue;
            std::smatch m;
            ASSERT_TRUE(std::regex_match(s.why, m, reason)) << s.why;
            std::string time = m[1];
            std::replace(time.begin(), time.end(), ',', '.');
            const auto sample =
                std::find_if(run.samples.begin(), run.samples.end(), [&](const TaskSample& x) {
                    return std::fabs(x.t - std::stod(time)) < 1e-9;
                });
            ASSERT_NE(sample, run.samples.end()) << s.why;
            const std::size_t first = m[2] == "вида 1" ? 0 : 1;
            EXPECT_NE(m[2], m[4]) << s.why;
            EXPECT_EQ(std::stod(m[3]), sample->N[first]) << s.why;
            EXPECT_EQ(std::stod(m[5]), sample->N[1 - first]) << s.why;
            // The species denied the lead is the one behind at that time.
            EXPECT_EQ(s.claim.first, static_cast<int>(first) + 1) << s.why;
            EXPECT_LT(sample->N[first], sample->N[1 - first]) << s.why;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SafeStatementsTest, AClimbDeniesAFallButNoExtinction) {
    const TaskRun run = RunForTask(GrowthKind::LimitedDensityDependent, GrowthParams{.Tmax = 10});
    bool deniesFall = false;
    for (const TaskStatement& s : OfKind(Statements(run), ClaimKind::Monotonic)) {
        deniesFall = deniesFall || (!s.isTrue && !s.claim.up && s.claim.from == 0);
    }
    EXPECT_TRUE(deniesFall);
    // Dying out is no wrong reading a pupil could make of a curve that never falls.
    EXPECT_TRUE(OfKind(Statements(run), ClaimKind::Extinct).empty());
}

TEST(SafeStatementsTest, AFalseExtinctionOnlyForACurveThatFallsToHalfItsLargest) {
    const TaskRun toTwoFifths = Curves(TaskModel::LimitedDensityDependent,
                                       [](double t) { return 40 + Hill(t, 60, 10, 2); });
    const TaskRun toThreeFifths = Curves(TaskModel::LimitedDensityDependent,
                                         [](double t) { return 60 + Hill(t, 40, 10, 2); });
    for (int variant = 1; variant <= 3; ++variant) {
        const std::vector<TaskStatement> falls =
            OfKind(Statements(toTwoFifths, variant), ClaimKind::Extinct);
        ASSERT_EQ(falls.size(), 1u);
        EXPECT_FALSE(falls[0].isTrue);
        EXPECT_TRUE(OfKind(Statements(toThreeFifths, variant), ClaimKind::Extinct).empty());
    }
}

TEST(SafeStatementsTest, PlausibleBiologyNamesTheModelsSpecies) {
    const TaskRun run = Curves(
        TaskModel::Predation, [](double t) { return 50 + Hill(t, 100, 10, 2); },
        [](double t) { return 40 + Hill(t, 150, 14, 2); });
    std::set<std::string> texts;
    for (int variant = 1; variant <= 40; ++variant) {
        for (const TaskStatement& s : OfKind(Statements(run, variant), ClaimKind::NotInData)) {
            texts.insert(s.text);
        }
    }
    EXPECT_TRUE(texts.count("В популяции вида 2 происходит внутривидовая конкуренция за пищу."));
    EXPECT_TRUE(texts.count("Рацион вида 2 состоит только из особей вида 1."));
}

TEST(SafeStatementsTest, AFlatCurveGivesNothing) {
    // 9 individuals apart is below the flat range.
    const TaskRun run =
        Curves(TaskModel::LimitedDensityDependent, [](double t) { return 100 + 9 * t / 50; });
    TaskRandom random(run, 1);
    const SafeStatementList list = SafeStatements(run, kNames, random);
    EXPECT_TRUE(list.flat);
    EXPECT_TRUE(list.statements.empty());
    const TaskRun moving =
        Curves(TaskModel::LimitedDensityDependent, [](double t) { return 100 + 10 * t / 50; });
    EXPECT_FALSE(Statements(moving).empty());
}

TEST(SafeStatementsTest, AMaximumTimeOnlyForAMaximumThatStandsOut) {
    const TaskRun hill =
        Curves(TaskModel::LimitedDensityDependent, [](double t) { return Hill(t, 200, 20, 4); });
    const std::vector<TaskStatement> atHill = OfKind(Statements(hill), ClaimKind::MaxTime);
    ASSERT_EQ(atHill.size(), 2u);
    EXPECT_TRUE(atHill[0].isTrue);
    EXPECT_EQ(atHill[0].claim.t, 20);
    EXPECT_FALSE(atHill[1].isTrue);
    EXPECT_GE(std::fabs(atHill[1].claim.t - 20), TimeMargin(hill));
    // A curve that levels off: its first largest sample is a matter of rounding.
    const TaskRun plateau = Curves(TaskModel::LimitedDensityDependent,
                                   [](double t) { return 200 / (1 + 19 * std::exp(-t)); });
    EXPECT_TRUE(OfKind(Statements(plateau), ClaimKind::MaxTime).empty());
}

TEST(SafeStatementsTest, AThresholdOnlyWhereTheCurveCrossesItBriskly) {
    // Climbing 200 individuals over the whole run, the curve takes 50 steps to cross the band
    // of ±10 around a level: more than the time margin.
    const TaskRun slow = Curves(TaskModel::LimitedDensityDependent, [](double t) { return 4 * t; });
    for (const TaskStatement& s : OfKind(Statements(slow), ClaimKind::FirstReaches)) {
        EXPECT_FALSE(s.isTrue) << s.text;
        EXPECT_GT(s.claim.level, 200) << s.text; // only a level it never reaches
    }
    const TaskRun brisk = Curves(TaskModel::LimitedDensityDependent,
                                 [](double t) { return 200 / (1 + 199 * std::exp(-t)); });
    const std::vector<TaskStatement> reached = OfKind(Statements(brisk), ClaimKind::FirstReaches);
    ASSERT_FALSE(reached.empty());
    EXPECT_TRUE(reached.front().isTrue);
}

TEST(SafeStatementsTest, PeakOrderOnlyForPeaksThatStandOutAndLieApart) {
    const auto peaksAt = [](double second, double wiggle) {
        return Curves(
            TaskModel::Predation,
            [wiggle](double t) { return 50 + Hill(t, 100, 10, 2) + Hill(t, wiggle, 2, 0.3); },
            [second](double t) { return 40 + Hill(t, 150, second, 2); });
    };
    const std::vector<TaskStatement> apart =
        OfKind(Statements(peaksAt(14, 0)), ClaimKind::PeakOrder);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_TRUE(apart[0].isTrue);
    EXPECT_EQ(apart[0].claim.first, 1);
    EXPECT_EQ(apart[0].claim.second, 2);
    EXPECT_FALSE(apart[1].isTrue);
    // Half a time margin apart: a pupil could not tell which comes first.
    EXPECT_TRUE(OfKind(Statements(peaksAt(10.7, 0)), ClaimKind::PeakOrder).empty());
    // Species 1's first peak is a wiggle of 3 individuals, below its value margin: no peak of
    // it is stated, though its big one comes clearly first.
    EXPECT_TRUE(OfKind(Statements(peaksAt(14, 3.5)), ClaimKind::PeakOrder).empty());
}

TEST(SafeStatementsTest, NoTrueChangeWhereReadingsNearItsTimesDisagreeOnItsDirection) {
    // A swing of ±30 each time unit over a rise of 20 in the whole run: a reading a little to
    // either side of any two times can show a rise or a fall.
    const TaskRun run = Curves(TaskModel::LimitedDensityIndependent, [](double t) {
        return 100 + 30 * std::sin(2 * 3.141592653589793 * t) + 0.4 * t;
    });
    for (int variant = 1; variant <= 5; ++variant) {
        const std::vector<TaskStatement> statements = Statements(run, variant);
        for (const ClaimKind kind : {ClaimKind::Difference, ClaimKind::Ratio}) {
            for (const TaskStatement& s : OfKind(statements, kind)) {
                EXPECT_FALSE(s.isTrue) << s.text;
            }
        }
        EXPECT_FALSE(OfKind(statements, ClaimKind::Difference).empty());
    }
}

TEST(SafeStatementsTest, ADipOfOneIndividualNeitherMakesNorBreaksAClimb) {
    // A climb with one sample a single individual low: "only rose" is false by the rule, but
    // by too little to be offered as false; and it cannot be offered as true.
    TaskRun run = Curves(TaskModel::LimitedDensityDependent, [](double t) { return 10 + 2 * t; });
    run.samples[500].N[0] -= 2; // 59, 58, 60
    for (const TaskStatement& s : OfKind(Statements(run), ClaimKind::Monotonic)) {
        if (s.claim.up && s.claim.from == 0 && s.claim.to == 50) {
            ADD_FAILURE() << s.text;
        }
    }
}

TEST(SafeStatementsTest, NamesTheSpeciesAsGiven) {
    const TaskRun run = Curves(
        TaskModel::Predation, [](double t) { return 50 + Hill(t, 100, 10, 2); },
        [](double t) { return 40 + Hill(t, 150, 14, 2); });
    TaskRandom random(run, 3);
    bool hare = false;
    bool lynx = false;
    for (const TaskStatement& s : SafeStatements(run, {"зайцев", "рысей"}, random).statements) {
        hare = hare || s.text.find("зайцев") != std::string::npos;
        lynx = lynx || s.text.find("рысей") != std::string::npos;
        EXPECT_EQ(s.text.find("вида"), std::string::npos) << s.text;
    }
    EXPECT_TRUE(hare);
    EXPECT_TRUE(lynx);
}

} // namespace
} // namespace pop
