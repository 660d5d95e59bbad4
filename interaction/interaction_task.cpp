// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's task commands: the build they read and the data set that names the species.
#include "interaction_task.h"

#include "InteractUn.h"
#include "application.h"
#include "experiment_cells.h"
#include "experiment_overlay.h"
#include "interaction_cells.h"
#include "phase_plane.h"
#include "task_commands.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace pop {
using interaction::TForm1;

TaskCommands* AttachTask(TForm1* form, ExperimentOverlay* experiment) {
    TaskCommands::Hooks hooks;
    hooks.build = [form]() -> std::optional<TaskBuild> {
        const std::optional<InteractionKind> kind = form->checkedKind();
        if (!kind) {
            return std::nullopt;
        }
        const InteractionModelEntry& model = InteractionCells().model(*kind);
        const InteractionParams params = ReadModelCells(form, model);
        std::vector<ChartParameter> parameters;
        for (const InteractionCell* cell : model.cells) {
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
    // The chart's own actions on the phase plane too (an action's key fires while any widget
    // holding it is shown): the task is the build's, whichever view shows it.
    auto* separator = new QAction(form->PhasePlane1);
    separator->setSeparator(true);
    form->PhasePlane1->addActions({separator, commands->taskAction(), commands->worksheetAction()});
    QObject::connect(form, &TForm1::buildFinished, commands,
                     [commands] { RunHandler([commands] { commands->buildFinished(); }); });
    return commands;
}

} // namespace pop
