// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the chart tests: hovering a time on the plot, finding the sample the read-out shows.
// Header-only: only the tests that look into QCustomPlot include it, and they link it.
#pragma once

#include <qcustomplot.h>

#include <QPoint>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <vector>

namespace pop::testing {

// Moves the pointer to time t at the plot's middle height; returns the time under the pointer,
// which the whole pixel makes differ slightly from t.
inline double HoverAtTime(QCustomPlot* plot, double t) {
    const QPoint at(static_cast<int>(std::lround(plot->xAxis->coordToPixel(t))),
                    plot->axisRect()->center().y());
    QTest::mouseMove(plot, at);
    return plot->xAxis->pixelToCoord(at.x());
}

// The index of the sample nearest to `time` (the first of equally near ones).
template <class Sample> std::size_t NearestInTime(const std::vector<Sample>& samples, double time) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (std::abs(samples[i].t - time) < std::abs(samples[nearest].t - time))
            nearest = i;
    return nearest;
}

} // namespace pop::testing
