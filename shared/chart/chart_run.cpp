// SPDX-License-Identifier: GPL-3.0-or-later
// A build's run as the captions name it, read from the parameter cells.
#include "chart_run.h"

#include "parameter_cell.h"

namespace pop {

ChartRun MakeChartRun(const QString& model, std::span<const ChartParameter> parameters) {
    ChartRun run;
    run.model = model;
    run.parameters.push_back(RunParameter{std::string(), model.toStdString()});
    for (const ChartParameter& parameter : parameters) {
        run.parameters.push_back(RunParameter{
            parameter.name, FormatParameterValue(parameter.cell->kind(), parameter.cell->tag())});
        run.cells.emplace_back(parameter.cell->objectName().toStdString(), parameter.cell->tag());
    }
    return run;
}

} // namespace pop
