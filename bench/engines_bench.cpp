// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of both engines: the million-sample growth run and the interaction defaults.
#include "growth_model.h"
#include "interaction_model.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Runs the engine once per iteration into a consumer that only sums the populations, so the
// figure is the engine's own cost. `run` takes that consumer and returns the run's result.
template <class Run> void MeasureRuns(benchmark::State& state, Run run) {
    std::int64_t samples = 0;
    for (auto _ : state) {
        double sum = 0;
        std::int64_t count = 0;
        const auto result = run([&](double population) {
            sum += population;
            ++count;
        });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(result.axisMaximum);
        samples += count;
    }
    state.SetItemsProcessed(samples);
    state.counters["ns_per_sample"] = benchmark::Counter(
        static_cast<double>(samples), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The longest run of the step-by-step model, Tmax = 9999 (999 900 samples).
void BM_GrowthLimitedDensityIndependentLongest(benchmark::State& state) {
    const pop::GrowthParams params{.Tmax = 9999};
    MeasureRuns(state, [&](auto add) {
        return pop::RunGrowth(pop::GrowthKind::LimitedDensityIndependent, params,
                              [&](const pop::GrowthSample& s) { add(s.N); });
    });
}
BENCHMARK(BM_GrowthLimitedDensityIndependentLongest)->Unit(benchmark::kMillisecond);

// The three interaction models with every cell at its initial value (1001 steps each).
void BM_InteractionInitialCells(benchmark::State& state) {
    const auto kind = static_cast<pop::InteractionKind>(state.range(0));
    const pop::InteractionParams params;
    MeasureRuns(state, [&](auto add) {
        return pop::RunInteraction(kind, params,
                                   [&](const pop::TrajectorySample& s) { add(s.N1 + s.N2); });
    });
}
BENCHMARK(BM_InteractionInitialCells)
    ->ArgName("model")
    ->Arg(static_cast<int>(pop::InteractionKind::Competition))
    ->Arg(static_cast<int>(pop::InteractionKind::Predation))
    ->Arg(static_cast<int>(pop::InteractionKind::Symbiosis))
    ->Unit(benchmark::kMicrosecond);

// The closed forms on their grid, for comparison (1001 samples, one exponential each).
void BM_GrowthClosedFormInitialCells(benchmark::State& state) {
    const auto kind = static_cast<pop::GrowthKind>(state.range(0));
    const pop::GrowthParams params;
    MeasureRuns(state, [&](auto add) {
        return pop::RunGrowth(kind, params, [&](const pop::GrowthSample& s) { add(s.N); });
    });
}
BENCHMARK(BM_GrowthClosedFormInitialCells)
    ->ArgName("model")
    ->Arg(static_cast<int>(pop::GrowthKind::Unlimited))
    ->Arg(static_cast<int>(pop::GrowthKind::LimitedDensityDependent))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
