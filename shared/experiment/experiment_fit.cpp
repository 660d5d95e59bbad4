// SPDX-License-Identifier: GPL-3.0-or-later
// The sum of squares between a data set and a model's samples, and its minimum on the cells' grid.
#include "experiment_fit.h"

#include "closed_form_scan.h"
#include "exceptions.h"
#include "fit_objective.h"
#include "fit_search.h"
#include "fit_strategies.h"
#include "growth_cells.h"
#include "interaction_cells.h"
#include "user_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>

namespace pop {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A model's samples are kept for one evaluation only; the buffers are reused between runs.
struct Samples {
    std::vector<double> times;
    std::vector<std::array<double, 2>> values;
};
thread_local Samples samplesBuffer;

double SseOfSamples(const ExperimentSet& set, const Samples& samples) {
    if (samples.times.empty()) {
        return kInfinite;
    }
    double sse = 0;
    for (const ExperimentReading& reading : set.readings) {
        const std::array<double, 2>& sample =
            samples.values[fit::NearestSampleIndex(samples.times, reading.t)];
        for (int species = 0; species < set.speciesCount; ++species) {
            const double value = ScaledReading(set, reading, species);
            if (std::isnan(value)) {
                continue;
            }
            const double difference = value - sample[static_cast<std::size_t>(species)];
            sse += difference * difference;
        }
    }
    return sse;
}

template <class Params>
ExperimentFit<Params> Concluded(const ExperimentSet& set, const Params& fitted, double fittedSse,
                                const Params& current, double currentSse,
                                const std::vector<FitCell<Params>>& cells) {
    ExperimentFit<Params> fit;
    if (fittedSse < currentSse) {
        fit.params = fitted;
        fit.sse = fittedSse;
        fit.improved = true;
        for (const FitCell<Params>& cell : cells) {
            const std::int32_t value = fitted.*(cell.member);
            if (value == fit::kSmallestCell || value == fit::kLargestCell) {
                fit.limits.push_back(FitLimit{cell.name, cell.caption, cell.kind, value});
            }
        }
    } else {
        fit.params = current;
        fit.sse = currentSse;
    }
    fit.r2 = RSquared(set, fit.sse);
    return fit;
}

template <class Params>
ExperimentFit<Params> Cancelled(const ExperimentSet& set, const Params& current,
                                double currentSse) {
    ExperimentFit<Params> fit;
    fit.params = current;
    fit.sse = currentSse;
    fit.r2 = RSquared(set, currentSse);
    fit.cancelled = true;
    return fit;
}

template <class Params>
Params WithCells(Params params, const std::vector<FitCell<Params>>& cells,
                 const fit::Cells& values) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        params.*(cells[i].member) = values[i];
    }
    return params;
}

// The start grids of the two-cell searches: about 1,5 apart over the whole range.
constexpr double kStartGridRatio = 1.5;

// The best point of a growth model's fitted cells; N01 and Tmax in base.
fit::Scored FittedGrowthCells(GrowthKind kind, const ExperimentSet& set, const GrowthParams& base,
                              fit::FitControl& control, double share) {
    switch (kind) {
    case GrowthKind::Unlimited:
        return fit::ScanUnlimited(set, base, control, share);
    case GrowthKind::LimitedDensityDependent:
        return fit::ScanLogistic(set, base, control, share);
    case GrowthKind::LimitedDensityIndependent:
        break;
    }
    const std::unique_ptr<fit::FitObjective> objective = fit::LimitedGrowthObjective(set, base);
    const std::vector<std::int32_t> grid = fit::GeometricValues(kStartGridRatio);
    return fit::SearchTwoCells(*objective, control, grid, grid, share);
}

} // namespace

bool FitsGrowth(const ExperimentSet& set) {
    return set.model == ExperimentModel::Growth;
}

bool FitsInteraction(InteractionKind kind, const ExperimentSet& set) {
    return (kind == InteractionKind::Competition && set.model == ExperimentModel::Competition) ||
           (kind == InteractionKind::Predation && set.model == ExperimentModel::Predation);
}

namespace {
// The cells a build reads, as the cell table lists them.
template <class Params, class Kind>
std::vector<FitCell<Params>> BuildCells(const ModelEntry<Params, Kind>& model) {
    std::vector<FitCell<Params>> cells;
    for (const ModelCell<Params>* cell : model.cells) {
        cells.push_back({cell->name, cell->member});
    }
    return cells;
}
} // namespace

std::vector<FitCell<GrowthParams>> GrowthBuildCells(GrowthKind kind) {
    return BuildCells(GrowthCells().model(kind));
}

std::vector<FitCell<GrowthParams>> GrowthFittedCells(GrowthKind kind) {
    using P = GrowthParams;
    constexpr CellKind kInteger = CellKind::IntegerCell;
    constexpr CellKind kHundredths = CellKind::HundredthsCell;
    if (kind == GrowthKind::Unlimited) {
        return {{"R1", &P::R1, "r", kHundredths}};
    }
    return {{"K1", &P::K1, "K", kInteger}, {"R1", &P::R1, "r", kHundredths}};
}

std::vector<FitCell<InteractionParams>> InteractionBuildCells(InteractionKind kind) {
    return BuildCells(InteractionCells().model(kind));
}

std::vector<FitCell<InteractionParams>> InteractionFittedCells(InteractionKind kind) {
    using P = InteractionParams;
    constexpr CellKind kInteger = CellKind::IntegerCell;
    constexpr CellKind kHundredths = CellKind::HundredthsCell;
    switch (kind) {
    case InteractionKind::Competition:
        return {{"A1_1", &P::A1_1, "α12", kHundredths}, {"A2_1", &P::A2_1, "α21", kHundredths}};
    case InteractionKind::Predation:
        return {{"K1", &P::K1, "K1", kInteger},
                {"R1", &P::R1, "r1", kHundredths},
                {"P1", &P::P1, "p1", kHundredths},
                {"P2", &P::P2, "p2", kHundredths},
                {"D", &P::D, "d", kHundredths}};
    case InteractionKind::Symbiosis:
        return {};
    }
    return {};
}

double GrowthSse(GrowthKind kind, const ExperimentSet& set, const GrowthParams& params) {
    Samples& samples = samplesBuffer;
    samples.times.clear();
    samples.values.clear();
    try {
        RunGrowth(kind, params, [&samples](const GrowthSample& sample) {
            samples.times.push_back(sample.t);
            samples.values.push_back({sample.N, 0});
        });
    } catch (const EMathError&) {
        return kInfinite;
    }
    return SseOfSamples(set, samples);
}

double InteractionSse(InteractionKind kind, const ExperimentSet& set,
                      const InteractionParams& params) {
    Samples& samples = samplesBuffer;
    samples.times.clear();
    samples.values.clear();
    try {
        RunInteraction(kind, params, [&samples](const TrajectorySample& sample) {
            samples.times.push_back(sample.t);
            samples.values.push_back({sample.N1, sample.N2});
        });
    } catch (const EMathError&) {
        return kInfinite;
    }
    return SseOfSamples(set, samples);
}

double RSquared(const ExperimentSet& set, double sse) {
    double sst = 0;
    for (int species = 0; species < set.speciesCount; ++species) {
        double sum = 0;
        int count = 0;
        for (const ExperimentReading& reading : set.readings) {
            const double value = ScaledReading(set, reading, species);
            if (!std::isnan(value)) {
                sum += value;
                ++count;
            }
        }
        const double mean = count > 0 ? sum / count : 0;
        for (const ExperimentReading& reading : set.readings) {
            const double value = ScaledReading(set, reading, species);
            if (!std::isnan(value)) {
                sst += (value - mean) * (value - mean);
            }
        }
    }
    if (!(sst > 0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return 1 - sse / sst;
}

GrowthFit FitGrowth(GrowthKind kind, const ExperimentSet& set, const GrowthParams& current,
                    const FitProgress& progress) {
    if (!FitsGrowth(set)) {
        throw std::invalid_argument("data set '" + set.name + "' does not fit a growth model");
    }
    GrowthParams params = current;
    params.N01 = FirstReadingCell(set, 0);
    params.Tmax = CoveringDuration(set);
    const std::vector<FitCell<GrowthParams>> cells = GrowthFittedCells(kind);
    const double currentSse = GrowthSse(kind, set, current);
    fit::FitControl control(progress);
    fit::Scored best;
    try {
        best = FittedGrowthCells(kind, set, params, control, 1);
    } catch (const fit::FitCancelled&) {
        return Cancelled(set, current, currentSse);
    }
    params = WithCells(params, cells, best.cells);
    return Concluded(set, params, GrowthSse(kind, set, params), current, currentSse, cells);
}

InteractionFit FitInteraction(InteractionKind kind, const ExperimentSet& set,
                              const InteractionParams& current, const FitProgress& progress) {
    if (!FitsInteraction(kind, set)) {
        throw std::invalid_argument("data set '" + set.name + "' does not fit this model");
    }
    InteractionParams params = current;
    params.N01 = FirstReadingCell(set, 0);
    params.N02 = FirstReadingCell(set, 1);
    params.Tmax = CoveringDuration(set);
    const std::vector<FitCell<InteractionParams>> cells = InteractionFittedCells(kind);
    const double currentSse = InteractionSse(kind, set, current);
    fit::FitControl control(progress);
    fit::Scored best;
    try {
        if (kind == InteractionKind::Competition) {
            // r and K of each species from its own culture, fitted alone; a set without cultures
            // (the pupils' own data) keeps the current cells' r and K.
            constexpr double kMonocultureShare = 0.42; // the scans take most of the time
            for (int species = 0; species < 2; ++species) {
                const std::string& culture = set.monocultures[static_cast<std::size_t>(species)];
                if (culture.empty()) {
                    continue;
                }
                const ExperimentSet* alone = FindExperimentSet(culture);
                if (alone == nullptr) {
                    throw std::invalid_argument("data set '" + set.name + "' has no monoculture");
                }
                GrowthParams growth;
                growth.N01 = FirstReadingCell(*alone, 0);
                growth.Tmax = CoveringDuration(*alone);
                const fit::Scored logistic =
                    FittedGrowthCells(GrowthKind::LimitedDensityDependent, *alone, growth, control,
                                      kMonocultureShare);
                (species == 0 ? params.K1 : params.K2) = logistic.cells[0];
                (species == 0 ? params.R1 : params.R2) = logistic.cells[1];
            }
            const std::unique_ptr<fit::FitObjective> objective =
                fit::CompetitionObjective(set, params);
            const std::vector<std::int32_t> grid = fit::GeometricValues(kStartGridRatio);
            best = fit::SearchTwoCells(*objective, control, grid, grid, 1 - 2 * kMonocultureShare);
        } else {
            const std::unique_ptr<fit::FitObjective> objective =
                fit::PredationObjective(set, params);
            best = fit::SearchPredation(*objective, control, 1);
        }
    } catch (const fit::FitCancelled&) {
        return Cancelled(set, current, currentSse);
    }
    params = WithCells(params, cells, best.cells);
    return Concluded(set, params, InteractionSse(kind, set, params), current, currentSse, cells);
}

std::string FitLimitText(const FitLimit& limit) {
    std::string value = std::to_string(limit.value);
    if (limit.kind == CellKind::HundredthsCell) {
        value = std::to_string(limit.value / 100) + "," + (limit.value % 100 < 10 ? "0" : "") +
                std::to_string(limit.value % 100);
    }
    return std::string(limit.caption) + UserText("ExperimentFit", " на границе допустимого: ") +
           value;
}

CompetitionOutcome CompetitionVerdict(const InteractionParams& params) {
    // K2/α21 and K1/α12 with α in hundredths: K·100/A, infinite when A = 0. Compared as
    // products to stay exact: K1 > K2·100/A21  ⇔  K1·A21 > K2·100.
    const long long k1 = params.K1, k2 = params.K2, a12 = params.A1_1, a21 = params.A2_1;
    const bool species1Above = k1 * a21 > k2 * 100; // K1 > K2/α21
    const bool species2Above = k2 * a12 > k1 * 100; // K2 > K1/α12
    if (species1Above && !species2Above) {
        return CompetitionOutcome::Species1Wins;
    }
    if (species2Above && !species1Above) {
        return CompetitionOutcome::Species2Wins;
    }
    if (!species1Above && !species2Above) {
        return CompetitionOutcome::Coexistence;
    }
    return CompetitionOutcome::DependsOnStart;
}

namespace {

// `pattern` with %1, %2, ... (up to %9) replaced by `args` in turn; a sentence translates whole.
std::string Filled(std::string pattern, std::initializer_list<std::string> args) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            result += *(args.begin() + index);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

// "168", "∞" for K/α with α = 0; whole numbers, as the capacities are.
std::string Ratio(std::int32_t capacity, std::int32_t hundredths) {
    if (hundredths == 0) {
        return "∞";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", capacity * 100.0 / hundredths);
    return text;
}

} // namespace

std::string CompetitionVerdictText(const InteractionParams& params,
                                   const std::array<std::string, 2>& species) {
    const CompetitionOutcome outcome = CompetitionVerdict(params);
    const long long k1 = params.K1, k2 = params.K2, a12 = params.A1_1, a21 = params.A2_1;
    auto sign = [](long long left, long long right) {
        return left > right ? " > " : left < right ? " < " : " = ";
    };
    const std::string first = std::to_string(k1) + sign(k1 * a21, k2 * 100);
    const std::string second = std::to_string(k2) + sign(k2 * a12, k1 * 100);
    std::string verdict;
    switch (outcome) {
    case CompetitionOutcome::Species1Wins:
        verdict = Filled(UserText("ExperimentFit", "%1 вытесняется"), {species[1]});
        break;
    case CompetitionOutcome::Species2Wins:
        verdict = Filled(UserText("ExperimentFit", "%1 вытесняется"), {species[0]});
        break;
    case CompetitionOutcome::Coexistence:
        verdict = UserText("ExperimentFit", "виды сосуществуют");
        break;
    case CompetitionOutcome::DependsOnStart:
        verdict = UserText("ExperimentFit", "вытесняет тот вид, которого вначале больше");
        break;
    }
    return Filled(
        UserText("ExperimentFit", "Вывод по модели: %1 (K1 = %2K2/α21 = %3; K2 = "
                                  "%4K1/α12 = %5)"),
        {verdict, first, Ratio(params.K2, params.A2_1), second, Ratio(params.K1, params.A1_1)});
}

} // namespace pop
