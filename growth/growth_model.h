// SPDX-License-Identifier: GPL-3.0-or-later
// The growth engine: one population, three models.
//
//   Unlimited                  dN/dt = rN, computed in closed form N0·e^(rt)
//   LimitedDensityIndependent  step by step (step 0.01, whatever Tmax is): N grows by a factor
//                              1 + 0.01·ρ; the rate ρ falls by 0.05·r while N > K and recovers
//                              by 0.05·r (never above r) while N < K, so N oscillates around K
//   LimitedDensityDependent    dN/dt = rN(K − N)/K, computed in closed form
//                              e^(rt)·(−K·N0) / ((N0 − K) − e^(rt)·N0)
//
// GrowthParams holds the values of the main window's cells: N01 (N0), K1 (K) and Tmax are whole
// numbers, R1 is hundredths (r = R1 × 0.01). All from 0 to 9999; the defaults are the cells'
// initial values.
//
// The closed forms are sampled on a grid of 0.001·Tmax; every model samples while t ≤ Tmax and
// Tmax ≠ 0, with t accumulated by addition. The consumer receives each sample (t, floor(N)) in
// ascending t before the next is computed; then come the reference line at K (the limited models
// only) and the axis maximum.
//
// Fails with EOverflow (a stored value or an exponential beyond the double range), EZeroDivide
// (a non-zero value divided by zero) or EInvalidOp (0/0, 0·∞, ∞−∞) where it arises; a sample
// whose computation fails is not delivered, and the axis maximum can fail after all samples.
#pragma once

#include "function_ref.h"
#include "reference_line.h"

#include <cstdint>
#include <optional>

namespace pop {

enum class GrowthKind { Unlimited, LimitedDensityIndependent, LimitedDensityDependent };

struct GrowthParams {
    std::int32_t N01 = 10;
    std::int32_t K1 = 100;
    std::int32_t R1 = 100;
    std::int32_t Tmax = 50;

    bool operator==(const GrowthParams&) const = default;
};

// One point of the curve: the time and the whole part of the population (may exceed any
// integer type, so it stays a double).
struct GrowthSample {
    double t = 0;
    double N = 0;
};

struct GrowthResult {
    std::optional<ReferenceLine> line; // at K, for the two limited models
    double axisMaximum = 0;
};

using GrowthConsumer = FunctionRef<void(const GrowthSample&)>;

GrowthResult RunGrowth(GrowthKind kind, const GrowthParams& params, GrowthConsumer consumer);

} // namespace pop
