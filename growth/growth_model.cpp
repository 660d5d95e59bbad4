// SPDX-License-Identifier: GPL-3.0-or-later
// The growth engine: the exponential and logistic closed forms on a time grid, and the
// step-by-step limited growth with a self-regulating rate.
#include "growth_model.h"

#include "exceptions.h"
#include "model_units.h"

#include <cmath>

namespace pop {
namespace {

constexpr double kGridFraction = 0.001;
constexpr double kFixedStep = 0.01;
constexpr double kRateAdjustment = 0.05;
constexpr double kExtinctionThreshold = 1.0;

// Every value the models store or hand on must be a double. The operands are finite at each
// check, so an infinity here is an overflow of the operation just made; traps are not used,
// so that the engines behave the same under any floating-point environment.
// Kept out of line so that the checks inline into the loops as a single test.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowNonFinite(double value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    throw EOverflow();
}

inline double Stored(double value) {
    if (!std::isfinite(value)) [[unlikely]] {
        ThrowNonFinite(value);
    }
    return value;
}

// The quotient of the logistic form. A zero denominator is tested before dividing so that
// 0/0 and x/0 are told apart from an overflowing quotient.
double Quotient(double numerator, double denominator) {
    if (denominator == 0) {
        if (numerator == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Stored(numerator / denominator);
}

bool SampleAt(double t, double tmax) {
    return t <= tmax && tmax != 0;
}

GrowthResult RunUnlimited(double n0, double r, double tmax, GrowthConsumer& consumer) {
    double t = 0;
    while (SampleAt(t, tmax)) {
        const double rt = Stored(r * t);
        const double e = Stored(std::exp(rt));
        consumer(GrowthSample{t, std::floor(Stored(e * n0))});
        t = Stored(kGridFraction * tmax + t);
    }
    // The axis is taken at t_end, one grid step beyond the last sample, and can overflow
    // after every sample succeeded.
    const double e = Stored(std::exp(Stored(r * t)));
    GrowthResult result;
    result.axisMaximum = Stored(Stored(e * n0) * kAxisHeadroom);
    return result;
}

GrowthResult RunLimitedDensityIndependent(double n0, double k, double r, double tmax,
                                          GrowthConsumer& consumer) {
    double n = n0;
    double rate = r;
    double peak = 0;
    double t = 0;
    const double adjustment = kRateAdjustment * r;
    while (SampleAt(t, tmax)) {
        n = Stored(n * rate * kFixedStep + n);
        // The rate reacts only to the sign of N − K; it has no lower bound.
        if (n > k) {
            rate = Stored(rate - adjustment);
        } else if (n < k && rate < r) {
            rate = Stored(rate + adjustment);
        }
        if (rate > r) {
            rate = r;
        }
        if (!(n >= kExtinctionThreshold)) {
            n = 0;
        }
        if (n > peak) {
            peak = n;
        }
        consumer(GrowthSample{t, std::floor(n)});
        t = Stored(t + kFixedStep);
    }
    GrowthResult result;
    result.line = ReferenceLine{k, tmax};
    result.axisMaximum = Stored(peak * kAxisHeadroom);
    return result;
}

GrowthResult RunLimitedDensityDependent(double n0, double k, double r, double tmax,
                                        GrowthConsumer& consumer) {
    double t = 0;
    while (SampleAt(t, tmax)) {
        const double rt = Stored(r * t);
        const double e = Stored(std::exp(rt));
        // Negative numerator, (−K)·N0 first, and the denominator (N0 − K) − e·N0: this order
        // fixes the rounding of the curve and where it fails.
        const double a = Stored(e * ((-k) * n0));
        const double d = Stored((n0 - k) - e * n0);
        consumer(GrowthSample{t, std::floor(Quotient(a, d))});
        t = Stored(kGridFraction * tmax + t);
    }
    GrowthResult result;
    result.line = ReferenceLine{k, tmax};
    result.axisMaximum = Stored((k > n0 ? k : n0) * kAxisHeadroom);
    return result;
}

} // namespace

GrowthResult RunGrowth(GrowthKind kind, const GrowthParams& params, GrowthConsumer consumer) {
    const double n0 = params.N01;
    const double k = params.K1;
    const double r = params.R1 * kHundredth;
    const double tmax = params.Tmax;
    switch (kind) {
    case GrowthKind::Unlimited:
        return RunUnlimited(n0, r, tmax, consumer);
    case GrowthKind::LimitedDensityIndependent:
        return RunLimitedDensityIndependent(n0, k, r, tmax, consumer);
    case GrowthKind::LimitedDensityDependent:
        return RunLimitedDensityDependent(n0, k, r, tmax, consumer);
    }
    return {};
}

} // namespace pop
