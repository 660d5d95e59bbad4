// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's table rows and the readings placed beside them.
#include "worksheet_rows.h"

#include "value_table.h"

#include <algorithm>
#include <cmath>

namespace pop {
namespace {

std::vector<std::size_t> RowSamples(const TaskRun& run, std::int32_t step, double duration) {
    return TableRowIndices(
        run.samples.size(), [&](std::size_t i) { return run.samples[i].t; }, step, duration);
}

} // namespace

std::size_t WorksheetRowCount(const TaskRun& run, std::int32_t step, double duration) {
    return RowSamples(run, step, duration).size();
}

std::vector<WorksheetRow> WorksheetRows(const TaskRun& run, std::int32_t step, double duration,
                                        std::span<const WorksheetReading> readings) {
    std::vector<WorksheetRow> rows;
    for (const std::size_t at : RowSamples(run, step, duration)) {
        WorksheetRow row;
        row.sample = at;
        row.t = run.samples[at].t;
        row.N = run.samples[at].N;
        rows.push_back(row);
    }
    if (rows.empty()) {
        return rows;
    }
    const double reach = step / 2.0;
    for (const WorksheetReading& reading : readings) {
        // The first row not before the reading, and the one before it: the nearer of the two,
        // the earlier on a tie.
        const auto after =
            std::lower_bound(rows.begin(), rows.end(), reading.t,
                             [](const WorksheetRow& row, double t) { return row.t < t; });
        auto nearest = after;
        if (after == rows.end() ||
            (after != rows.begin() && reading.t - std::prev(after)->t <= after->t - reading.t)) {
            nearest = std::prev(after);
        }
        const double distance = std::abs(reading.t - nearest->t);
        if (!(distance <= reach)) {
            continue;
        }
        // Readings come in ascending time: a later one replaces the row's only when nearer.
        if (nearest->hasReading && !(distance < std::abs(nearest->readingTime - nearest->t))) {
            continue;
        }
        nearest->hasReading = true;
        nearest->readingTime = reading.t;
        nearest->reading = reading.value;
    }
    return rows;
}

} // namespace pop
