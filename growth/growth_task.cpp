// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's task commands: the build they read and the data set that names the population.
#include "growth_task.h"

#include "GrowthUn.h"
#include "application.h"
#include "experiment_cells.h"
#include "experiment_overlay.h"
#include "growth_cells.h"
#include "task_commands.h"

#include <QRadioButton>

#include <vector>

namespace pop::growth {

TaskCommands* AttachTask(TForm1* form, ExperimentOverlay* experiment) {
    TaskCommands::Hooks hooks;
    hooks.build = [form]() -> std::optional<TaskBuild> {
        const std::optional<GrowthKind> kind = form->checkedKind();
        if (!kind) {
            return std::nullopt;
        }
        const GrowthModelEntry& model = GrowthCells().model(*kind);
        const GrowthParams params = ReadModelCells(form, model);
        std::vector<ChartParameter> parameters;
        for (const GrowthCell* cell : model.cells) {
            parameters.push_back({cell->symbol, CellNamed(form, cell->name)});
        }
        TaskBuild build;
        build.run = [kind = *kind, params] { return RunForTask(kind, params); };
        build.caption = MakeChartRun(form->modelButton(*kind)->text(), parameters);
        build.duration = params.Tmax;
        return build;
    };
    hooks.shownData = [experiment] { return experiment->shown(); };
    auto* commands = new TaskCommands(form->Chart1, std::move(hooks));
    QObject::connect(form, &TForm1::buildFinished, commands,
                     [commands] { RunHandler([commands] { commands->buildFinished(); }); });
    return commands;
}

} // namespace pop::growth
