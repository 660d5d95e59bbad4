// SPDX-License-Identifier: GPL-3.0-or-later
// A dotted horizontal line of the chart, at a population level, across the experiment.
#pragma once

namespace pop {

// The two points (0, level) and (duration, level), in that order.
struct ReferenceLine {
    double level = 0;
    double duration = 0;
};

} // namespace pop
