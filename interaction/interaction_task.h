// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's task commands: «Задание по графику» and «Рабочий лист…» wired to the window.
#pragma once

namespace pop {

class ExperimentOverlay;
class TaskCommands;
namespace interaction {
class TForm1;
}

// Adds the task commands to the window's chart (the chart owns them) and to its phase plane. At the
// end of every build they take the model built and the cells it read; the species take the names of
// the data set `experiment` shows when it belongs to that model.
TaskCommands* AttachTask(interaction::TForm1* form, ExperimentOverlay* experiment);

} // namespace pop
