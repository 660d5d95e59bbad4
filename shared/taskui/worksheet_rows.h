// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a worksheet's table of values: a run's samples at a chosen step, with a data set's
// readings beside them.
//
// The model's rows are the table's rule (value_table.h): for each multiple T of the step from 0
// to the duration, the sample nearest T, each sample once. A data set's reading goes beside the
// row whose sample time is nearest the reading's time (of two equally near, the earlier row),
// provided it is at most half a step away; of two readings for one row the nearer one stays (of
// two equally near, the earlier), the other is not shown. Readings are in the cells' units
// (value × the set's scale), NaN where a species was not counted.
#pragma once

#include "task_run.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pop {

// The steps the teacher chooses from, in units of time.
inline constexpr std::array<std::int32_t, 4> kWorksheetSteps{1, 2, 5, 10};

struct WorksheetReading {
    double t = 0;
    std::array<double, 2> value{}; // NaN where missing
};

struct WorksheetRow {
    std::size_t sample = 0; // its index in the run
    double t = 0;           // the sample's own time
    std::array<double, 2> N{};
    bool hasReading = false;
    double readingTime = 0;
    std::array<double, 2> reading{}; // NaN where missing
};

// The number of rows the table has at this step (no readings needed to count them).
std::size_t WorksheetRowCount(const TaskRun& run, std::int32_t step, double duration);

std::vector<WorksheetRow> WorksheetRows(const TaskRun& run, std::int32_t step, double duration,
                                        std::span<const WorksheetReading> readings);

} // namespace pop
