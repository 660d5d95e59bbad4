// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart tools know of a build: the curves they read and the run the captions name.
#pragma once

#include "chart_text.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace pop {

class ParameterCell;
class TChartSeries;

// A curve of the chart as the read-out and the data tables head it ("Вид 1", "N").
struct ChartCurve {
    TChartSeries* series;
    QString label;
};

// What a build computed, as the captions name it: the model and the parameters it read.
struct ChartRun {
    QString model;
    std::vector<RunParameter> parameters; // the model first, with an empty name
    // The cells it read, by their objectNames, with the values they held: what a lesson keeps.
    std::vector<std::pair<std::string, std::int32_t>> cells;
};

// A name and a cell, from which a run's parameter is read.
struct ChartParameter {
    const char* name;
    const ParameterCell* cell;
};

// The run of a build: the model's name and the parameters read from their cells.
ChartRun MakeChartRun(const QString& model, std::span<const ChartParameter> parameters);
inline ChartRun MakeChartRun(const QString& model,
                             std::initializer_list<ChartParameter> parameters) {
    return MakeChartRun(model, std::span(parameters.begin(), parameters.size()));
}

} // namespace pop
