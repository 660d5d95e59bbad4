// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the fit of each model to its data sets: what «Подобрать параметры» costs.
#include "experiment_fit.h"

#include <benchmark/benchmark.h>

namespace {

void GrowthFitOf(benchmark::State& state, pop::GrowthKind kind, const char* name) {
    const pop::ExperimentSet& set = *pop::FindExperimentSet(name);
    for (auto _ : state) {
        const pop::GrowthFit fit = pop::FitGrowth(kind, set, {});
        benchmark::DoNotOptimize(fit.sse);
    }
}

void InteractionFitOf(benchmark::State& state, pop::InteractionKind kind, const char* name) {
    const pop::ExperimentSet& set = *pop::FindExperimentSet(name);
    for (auto _ : state) {
        const pop::InteractionFit fit = pop::FitInteraction(kind, set, {});
        benchmark::DoNotOptimize(fit.sse);
    }
}

using pop::GrowthKind;
using pop::InteractionKind;

BENCHMARK_CAPTURE(GrowthFitOf, logistic_aurelia, GrowthKind::LimitedDensityDependent,
                  "gause-aurelia")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrowthFitOf, density_independent_yeast, GrowthKind::LimitedDensityIndependent,
                  "gause-yeast")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrowthFitOf, unlimited_caudatum, GrowthKind::Unlimited, "gause-caudatum")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InteractionFitOf, competition_mixture, InteractionKind::Competition,
                  "gause-mixture")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InteractionFitOf, predation_didinium, InteractionKind::Predation,
                  "gause-didinium")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InteractionFitOf, predation_hudson_bay, InteractionKind::Predation, "hudson-bay")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
