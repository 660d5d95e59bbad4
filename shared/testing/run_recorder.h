// SPDX-License-Identifier: GPL-3.0-or-later
// Records everything an engine run hands out, for the engines' tests.
#pragma once

#include "math_error_of.h"

#include <optional>
#include <string>
#include <vector>

namespace pop {

// The samples in the order they came, then the result or the name of the arithmetic error.
template <class Sample, class Result> struct RunTrace {
    std::vector<Sample> samples;
    std::optional<Result> result;
    std::string error;
};

// Runs `engine(consumer)`, where the consumer takes each sample, and records the run.
template <class Sample, class Engine> auto RecordRun(Engine&& engine) {
    using Result = decltype(engine([](const Sample&) {}));
    RunTrace<Sample, Result> trace;
    trace.error = MathErrorOf(
        [&] { trace.result = engine([&](const Sample& s) { trace.samples.push_back(s); }); });
    return trace;
}

} // namespace pop
