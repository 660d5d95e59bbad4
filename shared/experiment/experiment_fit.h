// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares fit of a model's cells to an experiment data set, on the cells' own grid.
//
// The sum of squares (SSE) compares every reading in the cells' units (value × scale; missing
// readings left out) with the model's sample nearest the reading's time (the earlier one on a
// tie), both species where there are two. A run that fails (an arithmetic error) has an
// infinite SSE. R² = 1 − SSE / SST, SST the squares of the readings about each species' mean.
//
// A fit starts N0 (N01, N02) from the data's first readings and the duration Tmax from the
// covering duration of the set, then varies the model's fitted cells as whole numbers (the
// hundredths as the cells hold them) over their whole range, 0 to 9999. Fitted cells:
//   growth       R1 (all three models), K1 (the two limited models)
//   competition  A1_1, A2_1; R1, K1 and R2, K2 are the logistic fits of each species'
//                monoculture set (the current cells' for a set without them), N01, N02,
//                Tmax from the mixture
//   predation    K1, R1, P1, P2, D
// Of two points with equal sums the one with the smaller cells (compared in the order above)
// counts as the better, so that the fit names one point. How each model is searched:
//   unlimited, logistic   every point of the range (the closed forms, evaluated only at the
//                         samples the readings meet): the grid's best
//   step-by-step growth,  the best of descents from a grid of starts over the whole range, then
//   competition          every point of a window around it, widened until the window's best
//                         lies inside it; checked against a scan of the whole grid for the
//                         built-in sets
//   predation             descents from the best of 4096 spread starts and 1080 starts along
//                         the valley where K1 and P1 grow together, then 100 kicks of the best
//                         point each descended again: at most 300 000 runs (about 130 000 for
//                         the built-in sets)
// Every fit ends where no ±1 move of one fitted cell, nor of two together, gives a smaller SSE.
// The result keeps the current cells unchanged (improved = false) unless it has a smaller SSE
// than they have. The fit is deterministic: it does not start from the current cells, and the
// progress callback does not change what it finds.
#pragma once

#include "cell_value.h"
#include "experiment_data.h"
#include "growth_model.h"
#include "interaction_model.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pop {

template <class Params> struct FitCell {
    std::string_view name; // the cell's name: "R1"
    std::int32_t Params::*member;
    // For the fitted cells: how the captions name the parameter ("p1") and how its cell holds it.
    std::string_view caption = {};
    CellKind kind = CellKind::IntegerCell;
};

// A fitted cell that ended at an end of its range (0 or 9999).
struct FitLimit {
    std::string_view name;    // the cell's name: "P1"
    std::string_view caption; // as the captions name it: "p1"
    CellKind kind = CellKind::IntegerCell;
    std::int32_t value = 0;
};

template <class Params> struct ExperimentFit {
    Params params;  // the fitted cells, or the current ones when not improved
    double sse = 0; // of params
    double r2 = 0;  // of params
    bool improved = false;
    bool cancelled = false;       // stopped by the progress callback: params are the current cells
    std::vector<FitLimit> limits; // the fitted cells at an end of their range, when improved
};

// Called every so many model runs with the share of the fit done (0 to 1); a fit stops as soon
// as it returns false.
using FitProgress = std::function<bool(double done)>;

using GrowthFit = ExperimentFit<GrowthParams>;
using InteractionFit = ExperimentFit<InteractionParams>;

// Whether the set can be compared with the model (growth sets with every growth model;
// competition and predation sets with their own interaction model).
bool FitsGrowth(const ExperimentSet& set);
bool FitsInteraction(InteractionKind kind, const ExperimentSet& set);

// The cells a build of the model reads, in the order of the window's rows, and the ones the
// fit varies (competition: only the coefficients; r and K come from the monocultures).
std::vector<FitCell<GrowthParams>> GrowthBuildCells(GrowthKind kind);
std::vector<FitCell<GrowthParams>> GrowthFittedCells(GrowthKind kind);
std::vector<FitCell<InteractionParams>> InteractionBuildCells(InteractionKind kind);
std::vector<FitCell<InteractionParams>> InteractionFittedCells(InteractionKind kind);

double GrowthSse(GrowthKind kind, const ExperimentSet& set, const GrowthParams& params);
double InteractionSse(InteractionKind kind, const ExperimentSet& set,
                      const InteractionParams& params);
// 1 − sse / SST; NaN when the readings do not vary.
double RSquared(const ExperimentSet& set, double sse);

// Throws std::invalid_argument when the set does not fit the model.
GrowthFit FitGrowth(GrowthKind kind, const ExperimentSet& set, const GrowthParams& current,
                    const FitProgress& progress = {});
InteractionFit FitInteraction(InteractionKind kind, const ExperimentSet& set,
                              const InteractionParams& current, const FitProgress& progress = {});

// One Russian line (UTF-8) for a fitted cell at an end of its range: "p1 на границе допустимого:
// 99,99".
std::string FitLimitText(const FitLimit& limit);

// Gause's verdict on competition from the cells (capacities and hundredths of α12 = A1_1,
// α21 = A2_1): species 1 excludes species 2 when K1 > K2/α21 and K2 < K1/α12, species 2
// excludes species 1 in the mirror case, both coexist when K1 < K2/α21 and K2 < K1/α12, and
// when both inequalities point outwards the winner depends on the initial numbers.
enum class CompetitionOutcome { Species1Wins, Species2Wins, Coexistence, DependsOnStart };
CompetitionOutcome CompetitionVerdict(const InteractionParams& params);
// One Russian line (UTF-8) with the species' names, the ratios rounded to whole numbers
// ("∞" for α = 0), saying that it is the model's outcome, not the data's: "Вывод по модели:
// P. caudatum вытесняется (K1 = 543 > K2/α21 = 526; K2 = 205 < K1/α12 = 237)".
std::string CompetitionVerdictText(const InteractionParams& params,
                                   const std::array<std::string, 2>& species);

} // namespace pop
