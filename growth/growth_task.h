// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's task commands: «Задание по графику» and «Рабочий лист…» wired to the window.
#pragma once

namespace pop {

class ExperimentOverlay;
class TaskCommands;

namespace growth {

class TForm1;

// Adds the task commands to the window's chart (the chart owns them). At the end of every build
// they take the model built and the cells it read; the population takes the name of the data
// set `experiment` shows.
TaskCommands* AttachTask(TForm1* form, ExperimentOverlay* experiment);

} // namespace growth
} // namespace pop
