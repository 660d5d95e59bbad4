// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of both engines: the million-sample growth run and the interaction defaults.
#include "growth_model.h"
#include "interaction_model.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The longest run of the step-by-step model, Tmax = 9999 (999 900 samples), into a consumer
// that only sums, so the figure is the engine's own cost.
void BM_GrowthLimitedDensityIndependentLongest(benchmark::State& state) {
    const pop::GrowthParams params{.Tmax = 9999};
    std::int64_t samples = 0;
    for (auto _ : state) {
        double sum = 0;
        std::int64_t count = 0;
        const pop::GrowthResult result = pop::RunGrowth(pop::GrowthKind::LimitedDensityIndependent,
                                                        params, [&](const pop::GrowthSample& s) {
                                                            sum += s.N;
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
BENCHMARK(BM_GrowthLimitedDensityIndependentLongest)->Unit(benchmark::kMillisecond);

// The three interaction models with every cell at its initial value (1001 steps each).
void BM_InteractionInitialCells(benchmark::State& state) {
    const auto kind = static_cast<pop::InteractionKind>(state.range(0));
    const pop::InteractionParams params;
    std::int64_t samples = 0;
    for (auto _ : state) {
        double sum = 0;
        std::int64_t count = 0;
        const pop::InteractionResult result =
            pop::RunInteraction(kind, params, [&](const pop::TrajectorySample& s) {
                sum += s.N1 + s.N2;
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
    std::int64_t samples = 0;
    for (auto _ : state) {
        double sum = 0;
        std::int64_t count = 0;
        const pop::GrowthResult result =
            pop::RunGrowth(kind, params, [&](const pop::GrowthSample& s) {
                sum += s.N;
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
BENCHMARK(BM_GrowthClosedFormInitialCells)
    ->ArgName("model")
    ->Arg(static_cast<int>(pop::GrowthKind::Unlimited))
    ->Arg(static_cast<int>(pop::GrowthKind::LimitedDensityDependent))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
