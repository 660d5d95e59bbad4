// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the phase plane: equilibria and their types per model, isoclines, random cells.
#include "equilibria.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace pop {

// Failures name the type as poprun prints it.
void PrintTo(EquilibriumType type, std::ostream* os) {
    *os << EquilibriumTypeName(type);
}

namespace {

using pop::PrintTo; // table rows show their names in test listings

using Kind = InteractionKind;
using Params = InteractionParams;
using Type = EquilibriumType;

// --- The equilibria of chosen cells ---------------------------------------------------------

struct Expected {
    // Coordinates are written as the formula that yields them, such as 70 / 0.91, so the expected
    // value carries no rounding from a shortened decimal.
    double N1;
    double N2;
    Type type;
};

// One row of the table: start from default Params, let cells change a few of them, then compare
// the whole answer of FindEquilibria with points and continuum.
struct ModelCase {
    // The rows keep to letters, digits and underscores, the characters gtest accepts in the name
    // of a parameterised test.
    const char* name;
    Kind kind;
    // Edits a freshly built Params in place, so a row states just its differences from the
    // defaults and nothing carries over to the next row.
    std::function<void(Params&)> cells;
    // Listed in the order FindEquilibria must return them, ascending by N1 and then by N2, because
    // the test compares by index.
    std::vector<Expected> points;
    // True where a whole line of equilibria exists besides the listed points, as when both
    // isoclines coincide or one species has a zero rate.
    bool continuum;
};

// The parameterised cases are registered under the prefix Cells/, so the plain TESTs further down
// can share the suite name without mixing two fixture classes in one suite.
class EquilibriaTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(EquilibriaTest, ListsEveryEquilibriumWithItsType) {
    const ModelCase& c = GetParam();
    Params params;
    c.cells(params);
    const EquilibriaResult result = FindEquilibria(c.kind, params);
    // An ASSERT, because the loop indexes result.points by the expected count; a shorter list
    // would otherwise be read past its end.
    ASSERT_EQ(result.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& expected = c.points[i];
        // The tolerance is relative for large coordinates and absolute below 1: 1e-5 for a
        // coordinate of 10000, and still 1e-9 for one of 0, where a purely relative bound would
        // demand exact equality.
        EXPECT_NEAR(result.points[i].N1, expected.N1, 1e-9 * std::max(1.0, expected.N1));
        EXPECT_NEAR(result.points[i].N2, expected.N2, 1e-9 * std::max(1.0, expected.N2));
        EXPECT_EQ(result.points[i].type, expected.type);
    }
    EXPECT_EQ(result.continuum, c.continuum);
}

// For the rows that test the default cells as they are.
const auto kInitial = [](Params&) {};

// The competition rows follow from N1 = (K1 − α12·K2) / (1 − α12·α21). The defaults give 70 /
// 0.91, about 76.9; α = 1.5 on both sides gives −50 / −1.25 = 40, a saddle between two stable axis
// points. With K1 = 30 the numerator is 0, so the crossing falls on the axis point (0; 100), which
// is listed once and becomes degenerate. Symbiosis flips the sign of the interaction, hence 130 /
// 0.91.
INSTANTIATE_TEST_SUITE_P(
    Cells, EquilibriaTest,
    ::testing::Values(
        ModelCase{"competition_initial_cells_coexist",
                  Kind::Competition,
                  kInitial,
                  {{0, 0, Type::UnstableNode},
                   {0, 100, Type::Saddle},
                   {70 / 0.91, 70 / 0.91, Type::StableNode},
                   {100, 0, Type::Saddle}},
                  false},
        ModelCase{"competition_unstable_either_wins",
                  Kind::Competition,
                  [](Params& p) { p.A1_1 = p.A2_1 = 150; },
                  {{0, 0, Type::UnstableNode},
                   {0, 100, Type::StableNode},
                   {40, 40, Type::Saddle},
                   {100, 0, Type::StableNode}},
                  false},
        ModelCase{"competition_species_1_wins_isoclines_do_not_cross",
                  Kind::Competition,
                  [](Params& p) { p.A2_1 = 150; },
                  {{0, 0, Type::UnstableNode}, {0, 100, Type::Saddle}, {100, 0, Type::StableNode}},
                  false},
        ModelCase{"competition_species_2_wins",
                  Kind::Competition,
                  [](Params& p) { p.K1 = 20; },
                  {{0, 0, Type::UnstableNode}, {0, 100, Type::StableNode}, {20, 0, Type::Saddle}},
                  false},
        ModelCase{"competition_crossing_on_the_axis_is_degenerate",
                  Kind::Competition,
                  [](Params& p) { p.K1 = 30; },
                  {{0, 0, Type::UnstableNode}, {0, 100, Type::Degenerate}, {30, 0, Type::Saddle}},
                  false},
        ModelCase{"competition_crossing_on_the_other_axis",
                  Kind::Competition,
                  [](Params& p) { p.K2 = 30; },
                  {{0, 0, Type::UnstableNode}, {0, 30, Type::Saddle}, {100, 0, Type::Degenerate}},
                  false},
        ModelCase{"competition_parallel_isoclines",
                  Kind::Competition,
                  [](Params& p) {
                      // Both slopes are now equal: the isoclines are N1 + N2 = 100 and N1 + N2 =
                      // 50, which do not meet, and the determinant 1 − α12·α21 is exactly 0.
                      p.A1_1 = p.A2_1 = 100;
                      p.K2 = 50;
                  },
                  {{0, 0, Type::UnstableNode}, {0, 50, Type::Saddle}, {100, 0, Type::StableNode}},
                  false},
        ModelCase{
            "competition_coinciding_isoclines_are_all_equilibria",
            Kind::Competition,
            [](Params& p) {
                // N1 + 0.5·N2 = 100 and 2·N1 + N2 = 200 are the same line, so all three changes
                // are needed together; with another K2 the lines would be parallel and continuum
                // false.
                p.A1_1 = 50;
                p.A2_1 = 200;
                p.K2 = 200;
            },
            {{0, 0, Type::UnstableNode}, {0, 200, Type::Degenerate}, {100, 0, Type::Degenerate}},
            true},
        ModelCase{"competition_zero_rate",
                  Kind::Competition,
                  [](Params& p) { p.R2 = 0; },
                  {{0, 0, Type::Degenerate},
                   {0, 100, Type::Degenerate},
                   {70 / 0.91, 70 / 0.91, Type::Degenerate},
                   {100, 0, Type::Degenerate}},
                  true},
        ModelCase{"competition_without_interaction",
                  Kind::Competition,
                  [](Params& p) { p.A1_1 = p.A2_1 = 0; },
                  {{0, 0, Type::UnstableNode},
                   {0, 100, Type::Saddle},
                   {100, 0, Type::Saddle},
                   {100, 100, Type::StableNode}},
                  false},
        ModelCase{
            "competition_zero_capacity", Kind::Competition, [](Params& p) { p.K2 = 0; }, {}, false},
        ModelCase{"predation_initial_cells_damped_cycles",
                  Kind::Predation,
                  kInitial,
                  {{50 / 3.0, 2500 / 9.0, Type::StableFocus}, {100, 0, Type::Saddle}},
                  false},
        ModelCase{"predation_prey_not_limited_by_predator",
                  Kind::Predation,
                  [](Params& p) { p.P1 = 0; },
                  {{100, 0, Type::Saddle}, {100, 10000, Type::StableNode}},
                  false},
        ModelCase{"predation_without_mortality_no_crossing",
                  Kind::Predation,
                  [](Params& p) { p.D = 0; },
                  {{100, 0, Type::Saddle}},
                  false},
        ModelCase{"predation_predator_inert",
                  Kind::Predation,
                  [](Params& p) { p.P2 = p.D = 0; },
                  {{100, 0, Type::Degenerate}},
                  true},
        ModelCase{"predation_ignores_k2",
                  Kind::Predation,
                  [](Params& p) { p.K2 = 0; },
                  {{50 / 3.0, 2500 / 9.0, Type::StableFocus}, {100, 0, Type::Saddle}},
                  false},
        ModelCase{
            "predation_zero_capacity", Kind::Predation, [](Params& p) { p.K1 = 0; }, {}, false},
        ModelCase{"symbiosis_initial_cells_bounded",
                  Kind::Symbiosis,
                  kInitial,
                  {{0, 0, Type::UnstableNode},
                   {0, 100, Type::Saddle},
                   {100, 0, Type::Saddle},
                   {130 / 0.91, 130 / 0.91, Type::StableNode}},
                  false},
        ModelCase{"symbiosis_product_one_unbounded",
                  Kind::Symbiosis,
                  [](Params& p) { p.A1_2 = 50, p.A2_2 = 200; },
                  {{0, 0, Type::UnstableNode}, {0, 100, Type::Saddle}, {100, 0, Type::Saddle}},
                  false},
        ModelCase{"symbiosis_product_above_one_unbounded",
                  Kind::Symbiosis,
                  [](Params& p) { p.A1_2 = p.A2_2 = 150; },
                  {{0, 0, Type::UnstableNode}, {0, 100, Type::Saddle}, {100, 0, Type::Saddle}},
                  false},
        ModelCase{"symbiosis_zero_rate",
                  Kind::Symbiosis,
                  [](Params& p) { p.R1 = 0; },
                  {{0, 0, Type::Degenerate},
                   {0, 100, Type::Degenerate},
                   {100, 0, Type::Degenerate},
                   {130 / 0.91, 130 / 0.91, Type::Degenerate}},
                  true},
        ModelCase{
            "symbiosis_zero_density", Kind::Symbiosis, [](Params& p) { p.X2 = 0; }, {}, false}),
    CaseName{});

// Checks the numbers behind the types against hand-derived Jacobians. The indices into points rely
// on the ascending order: the competition crossing is third, after (0; 0) and (0; 100).
TEST(EquilibriaTest, InitialCellsEigenvaluesInClosedForm) {
    // Competition's crossing: trace −2·N*/K, determinant (N*/K)²·(1 − α²), α = 0,3.
    const Equilibrium coexist = FindEquilibria(Kind::Competition, Params{}).points[2];
    const double n = 70 / 0.91 / 100;
    EXPECT_NEAR(coexist.eigenvalues[0].re, -n * 1.3, 1e-12);
    EXPECT_NEAR(coexist.eigenvalues[1].re, -n * 0.7, 1e-12);
    // The predator-prey focus: J = [[−1/6, −1/20], [500/3, −5]].
    const Equilibrium focus = FindEquilibria(Kind::Predation, Params{}).points[0];
    // Trace −31/6 and determinant 55/6 give a negative discriminant, so the pair is complex: real
    // part about −2.583, imaginary parts about ±1.579.
    const double trace = -1.0 / 6 - 5;
    const double determinant = 5.0 / 6 + 25.0 / 3;
    EXPECT_NEAR(focus.eigenvalues[0].re, trace / 2, 1e-12);
    // The eigenvalue with the positive imaginary part comes first.
    EXPECT_NEAR(focus.eigenvalues[0].im, std::sqrt(determinant - trace * trace / 4), 1e-12);
    // Exact equality holds the two to being conjugates, with no separate rounding for each.
    EXPECT_EQ(focus.eigenvalues[1].im, -focus.eigenvalues[0].im);
    // An axis point's eigenvalues are the diagonal, ascending, and exactly zero when zero.
    Params touching;
    // With K1 = 30 the first species' growth factor at (0; 100) is 30 − 0.3·100 = 0, while the
    // second species keeps its own eigenvalue of −1.
    touching.K1 = 30;
    const Equilibrium onAxis = FindEquilibria(Kind::Competition, touching).points[1];
    EXPECT_EQ(onAxis.eigenvalues[0], (Eigenvalue{-1, 0}));
    EXPECT_EQ(onAxis.eigenvalues[1], (Eigenvalue{0, 0}));
    // Needed besides the equality above, since −0.0 == 0.0 holds for doubles and a negative zero
    // would pass it.
    EXPECT_FALSE(std::signbit(onAxis.eigenvalues[1].re));
}

// A zero is written "0", never "-0": no coordinate or eigenvalue part of any model's equilibria
// is a negative zero, over cells with zeros, ones and the defaults in every place.
TEST(EquilibriaTest, NoNegativeZeroIsReported) {
    // Counts the zeros met, so the test cannot pass merely because no zero ever came up.
    int zeros = 0;
    for (const Kind kind : {Kind::Competition, Kind::Predation, Kind::Symbiosis}) {
        // Each of the 512 masks picks which of the nine cells are overwritten; bit i belongs to
        // fields[i]. Mask 0 keeps the defaults, and mask 5 (bits 0 and 2) sets K1 and R1 to 0.
        for (int mask = 0; mask < 1 << 9; ++mask) {
            Params p;
            // The pointers refer to this iteration's p, so the array has to be rebuilt with it.
            // The order of the entries gives the mask its meaning.
            std::int32_t* fields[] = {&p.K1,   &p.K2, &p.R1, &p.R2, &p.A1_1,
                                      &p.A2_1, &p.P1, &p.P2, &p.D};
            for (int i = 0; i < 9; ++i) {
                if (mask & (1 << i))
                    *fields[i] = i % 2 == 0 ? 0 : 100;
            }
            // Cells with which the model does not run return no points, and the loop body is then
            // skipped.
            for (const Equilibrium& e : FindEquilibria(kind, p).points) {
                const double parts[] = {e.N1,
                                        e.N2,
                                        e.eigenvalues[0].re,
                                        e.eigenvalues[0].im,
                                        e.eigenvalues[1].re,
                                        e.eigenvalues[1].im};
                for (const double part : parts) {
                    // The comparison with 0 is true for either sign of zero and signbit tells them
                    // apart. The message holds the model and the mask, enough to rebuild the
                    // failing cells.
                    ASSERT_FALSE(part == 0 && std::signbit(part))
                        << static_cast<int>(kind) << " " << mask;
                    zeros += part == 0;
                }
            }
        }
    }
    // Without this the sign check could hold for want of a zero to look at.
    EXPECT_GT(zeros, 0);
}

// --- The type of a pair of eigenvalues --------------------------------------------------------

struct MatrixCase {
    const char* name;
    // The matrix row by row, [[a, b], [c, d]], so its trace is a + d and its determinant a·d −
    // b·c.
    double a, b, c, d;
    Type type;
};

// Runs EigenvaluesOf and ClassifyEigenvalues one after the other on bare matrices, so the type
// rules are tested apart from any population model.
class ClassifyTest : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ClassifyTest, TypeOfTheMatrix) {
    const MatrixCase& m = GetParam();
    Eigenvalue ev[2];
    EigenvaluesOf(m.a, m.b, m.c, m.d, ev);
    EXPECT_EQ(ClassifyEigenvalues(ev[0], ev[1]), m.type);
    // The eigenvalues solve the characteristic equation.
    for (const Eigenvalue& e : ev) {
        // Complex arithmetic lets one check serve both real eigenvalues and conjugate pairs.
        const std::complex<double> l(e.re, e.im);
        const std::complex<double> residue = l * l - (m.a + m.d) * l + (m.a * m.d - m.b * m.c);
        // std::norm is the squared magnitude, so the bound grows with λ² like the terms of the
        // equation; the added 1 keeps it above zero for the zero matrix.
        EXPECT_LE(std::abs(residue), 1e-9 * (1 + std::norm(l)));
    }
}

// The near-zero rows bracket the tolerance. The matrix with 1 + 1e-15 has eigenvalues of about 2
// and 5e-16, and the small one must count as zero; with 1 + 1e-9 it is about 5e-10 and must count
// as positive. Likewise a real part of 1e-9 beside an imaginary part of 3 still makes a focus, not
// a centre.
INSTANTIATE_TEST_SUITE_P(
    Matrices, ClassifyTest,
    ::testing::Values(MatrixCase{"stable_node", -1, 0.5, 0.5, -2, Type::StableNode},
                      MatrixCase{"stable_star", -1, 0, 0, -1, Type::StableNode},
                      MatrixCase{"stable_focus", -1, -4, 4, -1, Type::StableFocus},
                      MatrixCase{"unstable_node", 2, 1, 0.5, 3, Type::UnstableNode},
                      MatrixCase{"unstable_focus", 1, -2, 2, 1, Type::UnstableFocus},
                      MatrixCase{"saddle", 1, 2, 3, -1, Type::Saddle},
                      MatrixCase{"centre", 0, 1, -1, 0, Type::Centre},
                      MatrixCase{"centre_up_to_rounding", 1e-14, 3, -3, -1e-14, Type::Centre},
                      MatrixCase{"focus_just_off_the_axis", 1e-9, 3, -3, 1e-9, Type::UnstableFocus},
                      MatrixCase{"zero_eigenvalue", -1, 2, 0.5, -1, Type::Degenerate},
                      MatrixCase{"zero_up_to_rounding", 1, 1, 1, 1 + 1e-15, Type::Degenerate},
                      MatrixCase{"small_but_not_zero", 1, 1, 1, 1 + 1e-9, Type::UnstableNode},
                      MatrixCase{"zero_matrix", 0, 0, 0, 0, Type::Degenerate}),
    CaseName{});

TEST(EigenvaluesOfTest, TriangularMatrixGivesItsDiagonalExactly) {
    // With either off-diagonal entry zero the eigenvalues are the diagonal entries themselves,
    // ascending, not their recomputation through the trace and determinant (which gives
    // −1,8999999999999997 for −1,9).
    for (const auto& [b, c] : {std::pair{0.0, 5.0}, std::pair{-5.0, 0.0}}) {
        Eigenvalue ev[2];
        // The diagonal is passed in descending order, −1.9 before −3.0, so the expected result
        // also requires the two to be swapped.
        EigenvaluesOf(-1.9, b, c, -3.0, ev);
        // Compared exactly on purpose: a tolerance would accept the recomputed value that this
        // test rules out.
        EXPECT_EQ(ev[0], (Eigenvalue{-3.0, 0})) << b << " " << c;
        EXPECT_EQ(ev[1], (Eigenvalue{-1.9, 0})) << b << " " << c;
    }
}

// --- Isoclines ------------------------------------------------------------------------------

TEST(IsoclineTest, LinesEndOnTheAxesOrTheBox) {
    Params params;
    // The box of 400 by 400 is larger than the farthest axis intersection, 100 / 0.3 or about
    // 333.3, so the slanted lines end on the axes and the axis lines at the box.
    const std::vector<Isocline> competition = FindIsoclines(Kind::Competition, params, 400, 400);
    // The order is fixed: the slanted line of species 1, its axis N1 = 0, the slanted line of
    // species 2, its axis N2 = 0. The checks below index by it.
    ASSERT_EQ(competition.size(), 4u);
    // N1 = K1 − α12·N2 from (100; 0) to (0; 100/0,3); then N1 = 0.
    EXPECT_EQ(competition[0].species, 1);
    ASSERT_EQ(competition[0].points.size(), 2u);
    EXPECT_EQ(competition[0].points[0], (PhasePoint{100, 0}));
    EXPECT_NEAR(competition[0].points[1].N1, 0, 1e-9);
    EXPECT_NEAR(competition[0].points[1].N2, 100 / 0.3, 1e-9);
    EXPECT_EQ(competition[1].points, (std::vector<PhasePoint>{{0, 0}, {0, 400}}));
    EXPECT_EQ(competition[2].species, 2);
    // Species 2 has N2 = 100 − 0.3·N1, which reaches 0 at N1 = 100 / 0.3.
    EXPECT_NEAR(competition[2].points[1].N1, 100 / 0.3, 1e-9);
    EXPECT_EQ(competition[3].points, (std::vector<PhasePoint>{{0, 0}, {400, 0}}));

    // A smaller box cuts it at its edges: N1 = 90 at N2 = 100/3, N2 = 50 at N1 = 85.
    const std::vector<Isocline> cut = FindIsoclines(Kind::Competition, params, 90, 50);
    // The end nearer the N1 axis stays first after clipping, as it is in the uncut line.
    EXPECT_NEAR(cut[0].points[0].N1, 90, 1e-9);
    EXPECT_NEAR(cut[0].points[0].N2, 100 / 3.0, 1e-9);
    EXPECT_NEAR(cut[0].points[1].N1, 85, 1e-9);
    EXPECT_NEAR(cut[0].points[1].N2, 50, 1e-9);
}

TEST(IsoclineTest, DegenerateCells) {
    Params vertical;
    vertical.A1_1 = 0; // N1 = K1 for every N2
    const std::vector<Isocline> lines = FindIsoclines(Kind::Competition, vertical, 200, 300);
    // With no slope there is no intersection with the N2 axis to end on, so the line runs the full
    // height of the box.
    EXPECT_EQ(lines[0].points, (std::vector<PhasePoint>{{100, 0}, {100, 300}}));
    // Beyond a narrower box the upright line is left out, not pressed against its edge.
    const std::vector<Isocline> narrow = FindIsoclines(Kind::Competition, vertical, 80, 300);
    // Species 1 still has its axis line N1 = 0, which starts at N1 = 0 and is allowed; a species 1
    // line starting further right could only be the upright one at 100.
    EXPECT_TRUE(std::none_of(narrow.begin(), narrow.end(), [](const Isocline& line) {
        return line.species == 1 && line.points.front().N1 > 0;
    }));

    Params outside;
    outside.K1 = 500; // the isocline of species 1 lies beyond the box
    // N1 = 500 − 0.3·N2 enters through the right edge at N2 = 100 / 0.3 and leaves through the top
    // at N1 = 500 − 300 = 200, touching neither axis inside the box.
    const std::vector<Isocline> entering = FindIsoclines(Kind::Competition, outside, 400, 1000);
    EXPECT_NEAR(entering[0].points[0].N1, 400, 1e-9);
    EXPECT_NEAR(entering[0].points[0].N2, 1000 / 3.0, 1e-9);
    EXPECT_NEAR(entering[0].points[1].N1, 200, 1e-9);
    EXPECT_NEAR(entering[0].points[1].N2, 1000, 1e-9);
    // To come down to N1 = 100 the line would need N2 of about 1333, far above this box, so it is
    // dropped and the axis line N1 = 0 moves up to index 0.
    const std::vector<Isocline> missing = FindIsoclines(Kind::Competition, outside, 100, 100);
    EXPECT_EQ(missing[0].points, (std::vector<PhasePoint>{{0, 0}, {0, 100}}));

    // Without the predator's growth (p2 = 0) or its loss (d = 0) the predator's isocline is N2 = 0
    // alone: no parabola, only the prey's line and the axis.
    for (const bool noGrowth : {true, false}) {
        Params flat;
        (noGrowth ? flat.P2 : flat.D) = 0;
        const std::vector<Isocline> two = FindIsoclines(Kind::Predation, flat, 120, 400);
        // The message names the variant, since both passes of the loop fail at the same place.
        ASSERT_EQ(two.size(), 2u) << (noGrowth ? "p2 = 0" : "d = 0");
        EXPECT_EQ(two[0].species, 1);
        EXPECT_EQ(two[1].points, (std::vector<PhasePoint>{{0, 0}, {120, 0}}));
    }

    // A model that does not run (a capacity or density of 0) has no isoclines either.
    EXPECT_TRUE(FindIsoclines(Kind::Predation, Params{.K1 = 0}, 100, 100).empty());
    EXPECT_TRUE(FindIsoclines(Kind::Competition, Params{.K1 = 0}, 100, 100).empty());
    EXPECT_TRUE(FindIsoclines(Kind::Competition, Params{.K2 = 0}, 100, 100).empty());
    EXPECT_TRUE(FindIsoclines(Kind::Symbiosis, Params{.X1 = 0}, 100, 100).empty());
    EXPECT_TRUE(FindIsoclines(Kind::Symbiosis, Params{.X2 = 0}, 100, 100).empty());
    // The smallest nonzero whole-number capacities still run and give the full four lines, which
    // puts the cut-off at exactly 0.
    EXPECT_EQ(FindIsoclines(Kind::Competition, Params{.K1 = 1, .K2 = 1}, 100, 100).size(), 4u);
    // A box of zero width has nothing to draw, even for cells that run.
    EXPECT_TRUE(FindIsoclines(Kind::Competition, Params{}, 0, 100).empty());
}

TEST(IsoclineTest, PredatorParabolaAndSymbiosisLines) {
    const std::vector<Isocline> predation = FindIsoclines(Kind::Predation, Params{}, 120, 400);
    // The count guards the indices below, and the parabola must stay between the prey's line and
    // the axis.
    ASSERT_EQ(predation.size(), 3u); // prey line, predator parabola, N2 = 0; none on N1 = 0
    EXPECT_EQ(predation[0].species, 1);
    EXPECT_EQ(predation[0].points[0], (PhasePoint{100, 0}));
    EXPECT_EQ(predation[2].species, 2);
    EXPECT_EQ(predation[1].species, 2);
    EXPECT_EQ(predation[1].points.front(), (PhasePoint{0, 0}));
    EXPECT_NEAR(predation[1].points.back().N1, 20, 1e-9); // N2 = N1² leaves at the top
    EXPECT_NEAR(predation[1].points.back().N2, 400, 1e-9);
    // Every vertex has to lie on N2 = (p2/d)·N1², which is N1² here because the default P2 and D
    // are equal. This covers the inner points as well as the two ends.
    for (const PhasePoint& p : predation[1].points) {
        EXPECT_NEAR(p.N2, p.N1 * p.N1, 1e-9);
    }

    const std::vector<Isocline> symbiosis = FindIsoclines(Kind::Symbiosis, Params{}, 200, 200);
    ASSERT_EQ(symbiosis.size(), 4u);
    EXPECT_EQ(symbiosis[0].species, 1);
    EXPECT_EQ(symbiosis[2].species, 2);
    EXPECT_EQ(symbiosis[0].points[0], (PhasePoint{100, 0}));
    // The plus sign of symbiosis makes the line lean outwards: N1 = 100 + 0.3·200 = 160 at the top
    // of the box, so it leaves there and not on an axis.
    EXPECT_NEAR(symbiosis[0].points[1].N1, 160, 1e-9);
    EXPECT_NEAR(symbiosis[0].points[1].N2, 200, 1e-9);
    EXPECT_EQ(symbiosis[2].points[0], (PhasePoint{0, 100}));
}

// A zero divisor makes both growths 0, not just the one whose equation divides by it.
TEST(GrowthTest, UndefinedWhereTheEquationsDivideByZero) {
    Params params;
    EXPECT_EQ(GrowthAt(Kind::Predation, params, 0, 50).dN2, 0); // N1 = 0: outside the model
    params.K2 = 0;
    // The first equation does not divide by K2 and would give 10·(100 − 10 − 3) / 100 = 8.7 here,
    // yet 0 is expected because the model as a whole does not run.
    EXPECT_EQ(GrowthAt(Kind::Competition, params, 10, 10).dN1, 0);
    EXPECT_NE(GrowthAt(Kind::Predation, params, 10, 10).dN1, 0); // predation has no K2
    params.X1 = 0;
    // The same rule the other way round: X1 is a divisor of dN1, and it is dN2 that is checked.
    EXPECT_EQ(GrowthAt(Kind::Symbiosis, params, 10, 10).dN2, 0);
}

TEST(PhaseExtentTest, IncludesAxisIntersectionsAndEquilibria) {
    const PhasePoint competition = PhaseExtent(Kind::Competition, Params{});
    // The isocline's far intersection, about 333.3, outweighs the capacity of 100 and the crossing
    // at about 76.9.
    EXPECT_NEAR(competition.N1, 100 / 0.3, 1e-9);
    EXPECT_NEAR(competition.N2, 100 / 0.3, 1e-9);
    const PhasePoint predation = PhaseExtent(Kind::Predation, Params{});
    EXPECT_NEAR(predation.N1, 100, 1e-9);
    // The prey's line meets the N2 axis at K1 / p1, about 333.3, higher than the equilibrium at
    // 2500 / 9, about 277.8.
    EXPECT_NEAR(predation.N2, 100 / 0.3, 1e-9);
    const PhasePoint symbiosis = PhaseExtent(Kind::Symbiosis, Params{});
    // The lines meet the axes at 100, so here the crossing at about 142.9 sets the extent.
    EXPECT_NEAR(symbiosis.N1, 130 / 0.91, 1e-9);
    Params zero;
    zero.X1 = 0;
    EXPECT_EQ(PhaseExtent(Kind::Symbiosis, zero), (PhasePoint{0, 0}));
    // Species that do not compete: each capacity on its axis, nothing out at infinity.
    EXPECT_EQ(PhaseExtent(Kind::Competition, Params{.A1_1 = 0, .A2_1 = 0}), (PhasePoint{100, 100}));
    // Predators that neither eat nor gain: the prey's capacity alone, no height above the axis.
    EXPECT_EQ(PhaseExtent(Kind::Predation, Params{.P1 = 0, .P2 = 0}), (PhasePoint{100, 0}));
}

// --- Random cells against an independent computation --------------------------------------

// The equations written out again, in long double, apart from the unit under test.
struct Field {
    Kind kind;
    Params p;
    // Returns {dN1, dN2}. For predation n1 must not be 0, since the predator's loss divides by it.
    std::array<long double, 2> operator()(long double n1, long double n2) const {
        // The interaction and rate cells are whole hundredths, so a cell of 30 enters the
        // equations as 0.3; K1, K2, X1 and X2 enter unscaled.
        const long double h = 0.01L;
        const long double r1 = p.R1 * h, r2 = p.R2 * h;
        switch (kind) {
        case Kind::Competition:
            return {r1 * n1 * (p.K1 - n1 - p.A1_1 * h * n2) / p.K1,
                    r2 * n2 * (p.K2 - n2 - p.A2_1 * h * n1) / p.K2};
        case Kind::Predation:
            return {r1 * n1 * (p.K1 - n1 - p.P1 * h * n2) / p.K1,
                    p.P2 * h * n1 * n2 - p.D * h * n2 * n2 / n1};
        case Kind::Symbiosis:
            return {r1 * n1 * (p.X1 - n1 + p.A1_2 * h * n2) / p.X1,
                    r2 * n2 * (p.X2 - n2 + p.A2_2 * h * n1) / p.X2};
        }
        return {0, 0};
    }
};

// The number of equilibria by counting the isocline crossings another way: Cramer's rule for
// the straight isoclines, the quadratic formula for the parabola.
std::size_t CountByCramer(Kind kind, const Params& p) {
    const long double h = 0.01L;
    switch (kind) {
    case Kind::Competition: {
        // Zero when the isoclines are parallel. Dividing by it is floating-point and does not
        // trap, and the test on det below discards the result.
        const long double det = 1 - p.A1_1 * h * p.A2_1 * h;
        const long double n1 = (p.K1 - p.A1_1 * h * p.K2) / det;
        const long double n2 = (p.K2 - p.A2_1 * h * p.K1) / det;
        // A crossing on an axis coincides with an axis point already among the three, so both
        // coordinates must be clearly positive for it to count.
        const bool crossing = std::abs(det) > 1e-9L && n1 > 1e-9L && n2 > 1e-9L;
        return 3 + (crossing ? 1 : 0);
    }
    case Kind::Predation: {
        // Without growth or loss the predator's isocline is the axis N2 = 0 alone, which leaves
        // the point (K1; 0).
        if (p.P2 == 0 || p.D == 0) {
            return 1;
        }
        // Putting N2 = (p2/d)·N1² into N1 + p1·N2 = K1 gives a·N1² + N1 − K1 = 0. The hundredths
        // cancel in P2 / D, so h appears once. The defaults give a = 0.3 and N1 = 10 / 0.6, about
        // 16.7.
        const long double a = p.P1 * h * p.P2 / static_cast<long double>(p.D);
        // With P1 = 0 the equation is linear and N1 = K1; the quadratic formula would compute 0 /
        // 0.
        const long double n1 = a == 0 ? p.K1 : (-1 + std::sqrt(1 + 4 * a * p.K1)) / (2 * a);
        return n1 > 0 ? 2 : 1;
    }
    case Kind::Symbiosis:
        // The lines cross in the positive quadrant exactly when α12·α21 < 1. In hundredths that is
        // a product below 10000, compared in whole numbers, so 50·200 counts as unbounded without
        // any rounding.
        return 3 + (p.A1_2 * p.A2_2 < 10000 ? 1 : 0);
    }
    return 0;
}

class RandomCellsTest : public ::testing::TestWithParam<Kind> {};

TEST_P(RandomCellsTest, AgreesWithFiniteDifferences) {
    const Kind kind = GetParam();
    // A fixed seed per model makes a failing round repeatable with the same standard library; the
    // distribution's algorithm is left to the implementation, so another library may draw other
    // cells.
    std::mt19937 random(20261222 + static_cast<int>(kind));
    const auto cell = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Counts the equilibria whose type was really compared, as unclear ones are passed over.
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        Params p;
        // The lower bound of 1 keeps capacities, densities and rates off zero, so each model runs
        // and the counts of CountByCramer apply.
        p.K1 = cell(1, 9999);
        p.K2 = cell(1, 9999);
        p.X1 = cell(1, 9999);
        p.X2 = cell(1, 9999);
        p.R1 = cell(1, 500);
        p.R2 = cell(1, 500);
        p.A1_1 = cell(0, 300);
        p.A2_1 = cell(0, 300);
        // Up to 1.5 each, so the product of the two ranges from 0 to 2.25 and both bounded and
        // unbounded symbiosis are drawn.
        p.A1_2 = cell(0, 150);
        p.A2_2 = cell(0, 150);
        p.P1 = cell(0, 300);
        p.P2 = cell(1, 300);
        // Nonzero because the expected count divides by it.
        p.D = cell(1, 300);
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const EquilibriaResult result = FindEquilibria(kind, p);
        ASSERT_EQ(result.points.size(), CountByCramer(kind, p));
        const Field f{kind, p};
        // The growth that the direction field draws, at a few points of the plane.
        for (int k = 0; k < 3; ++k) {
            // N1 starts at 1 because the predation equation divides by it; N2 may be 0.
            const double n1 = cell(1, 20000), n2 = cell(0, 20000);
            const Growth growth = GrowthAt(kind, p, n1, n2);
            const auto expected = f(n1, n2);
            EXPECT_NEAR(growth.dN1, static_cast<double>(expected[0]),
                        1e-12 * (1 + std::abs(static_cast<double>(expected[0]))));
            EXPECT_NEAR(growth.dN2, static_cast<double>(expected[1]),
                        1e-12 * (1 + std::abs(static_cast<double>(expected[1]))));
        }
        for (std::size_t i = 0; i < result.points.size(); ++i) {
            const Equilibrium& e = result.points[i];
            if (i > 0) {
                const Equilibrium& before = result.points[i - 1];
                // The strict comparison also rules out the same point being listed twice.
                EXPECT_TRUE(before.N1 < e.N1 || (before.N1 == e.N1 && before.N2 < e.N2));
            }
            const long double n1 = e.N1, n2 = e.N2;
            const long double scale = 1 + n1 + n2;
            const auto at = f(n1, n2);
            // Growth vanishes up to the rounding of the point.
            const long double hs = 1e-6L * scale;
            const auto f1p = f(n1 + hs, n2), f1m = f(n1 - hs, n2);
            const auto f2p = f(n1, n2 + hs), f2m = f(n1, n2 - hs);
            const long double j11 = (f1p[0] - f1m[0]) / (2 * hs),
                              j21 = (f1p[1] - f1m[1]) / (2 * hs);
            const long double j12 = (f2p[0] - f2m[0]) / (2 * hs),
                              j22 = (f2p[1] - f2m[1]) / (2 * hs);
            // The size of the Jacobian sets the tolerances below; the tiny addend keeps them above
            // zero should every entry vanish.
            const long double jscale =
                std::abs(j11) + std::abs(j12) + std::abs(j21) + std::abs(j22) + 1e-300L;
            // An error in the point's coordinates shows up in the growth multiplied by the
            // Jacobian, so the allowed remainder is the product of both scales.
            EXPECT_LE(std::abs(at[0]) + std::abs(at[1]), 1e-9L * jscale * scale);
            // Eigenvalues of the finite-difference Jacobian, by the quadratic formula.
            const std::complex<long double> tr = j11 + j22, det = j11 * j22 - j12 * j21;
            const std::complex<long double> root = std::sqrt(tr * tr - 4.0L * det);
            const std::complex<long double> l1 = (tr + root) / 2.0L, l2 = (tr - root) / 2.0L;
            const long double tolerance = 1e-5L * jscale;
            for (const Eigenvalue& ev : e.eigenvalues) {
                const std::complex<long double> mine(ev.re, ev.im);
                // Each reported eigenvalue is matched with the nearer root, since l1 and l2 do not
                // follow the reported order.
                EXPECT_LE(std::min(std::abs(mine - l1), std::abs(mine - l2)), tolerance)
                    << ev.re << " " << ev.im;
            }
            // The type, where the finite differences decide it clearly.
            const bool clear = std::abs(l1.real()) > tolerance && std::abs(l2.real()) > tolerance &&
                               std::abs((tr * tr - 4.0L * det).real()) > tolerance * jscale;
            // Near a zero real part or a zero discriminant a small numerical error could flip the
            // type, so such points are left to the exact tables above. The discriminant is of
            // second order in the Jacobian, hence its bound of tolerance times jscale.
            if (clear) {
                // Centre and Degenerate are absent because a real part near zero has already been
                // excluded. What remains is decided by a nonzero imaginary part, then by opposite
                // signs, then by the common sign.
                const Type expected =
                    l1.imag() != 0 ? (tr.real() < 0 ? Type::StableFocus : Type::UnstableFocus)
                    : (l1.real() < 0) != (l2.real() < 0) ? Type::Saddle
                    : l1.real() < 0                      ? Type::StableNode
                                                         : Type::UnstableNode;
                EXPECT_EQ(e.type, expected);
                ++checked;
            }
        }
    }
    // Guards against the clarity filter skipping nearly everything: more than one type per round
    // on average must have been compared.
    EXPECT_GT(checked, 400);
}

INSTANTIATE_TEST_SUITE_P(Models, RandomCellsTest,
                         ::testing::Values(Kind::Competition, Kind::Predation, Kind::Symbiosis),
                         [](const auto& info) {
                             // The parameter is a bare enum without a name field, so the names are
                             // spelled out here; gtest needs them to be distinct.
                             return std::string(info.param == Kind::Competition ? "Competition"
                                                : info.param == Kind::Predation ? "Predation"
                                                                                : "Symbiosis");
                         });

} // namespace
} // namespace pop
