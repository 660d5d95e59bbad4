// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson read from a main window's controls, and put back into them.
#include "lesson_window.h"

#include "chart_run.h"
#include "chart_tools.h"
#include "experiment_cells.h"
#include "experiment_data.h"
#include "experiment_overlay.h"
#include "own_data.h"
#include "parameter_cell.h"
#include "window_scale.h"

#include <QAction>
#include <QRadioButton>

#include <cmath>
#include <string>

namespace pop {

namespace {

void SetBuildModel(LessonBuild& build, LessonProgram program, int model) {
    const std::span<const std::string_view> models = ProgramModels(program);
    if (model >= 0 && static_cast<std::size_t>(model) < models.size()) {
        SetModel(build, program, models[static_cast<std::size_t>(model)]);
    }
}

int ModelIndex(const LessonBuild& build, LessonProgram program) {
    const std::span<const std::string_view> models = ProgramModels(program);
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i] == ModelName(build, program)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A kept run as a lesson holds it: the model its caption names (the text of its button) and
// the cells it read; the others at their initial values.
LessonBuild KeptBuild(const LessonWindow& window, const ChartRun& run) {
    LessonBuild build = DefaultLesson(window.program).build;
    for (std::size_t i = 0; i < window.modelButtons.size(); ++i) {
        if (window.modelButtons[i]->text() == run.model) {
            SetBuildModel(build, window.program, static_cast<int>(i));
        }
    }
    for (const auto& [name, value] : run.cells) {
        if (const LessonCell* cell = FindCell(window.program, name)) {
            SetCellValue(build, window.program, *cell, value);
        }
    }
    return build;
}

// The model and the cells into the window: the model's button checked (its layout follows),
// every cell of the program set.
void PutBuild(const LessonWindow& window, const LessonBuild& build) {
    const int model = ModelIndex(build, window.program);
    if (model >= 0 && static_cast<std::size_t>(model) < window.modelButtons.size()) {
        window.modelButtons[static_cast<std::size_t>(model)]->setChecked(true);
    }
    for (const LessonCell& cell : ProgramCells(window.program)) {
        if (ParameterCell* host = CellNamed(window.form, cell.name)) {
            host->setValue(CellValue(build, window.program, cell));
        }
    }
}

// The data the lesson shows, or none when the window shows none that fits the lesson's model.
LessonData ShownData(const LessonWindow& window, const LessonBuild& build) {
    LessonData data;
    const ExperimentSet* shown = window.overlay != nullptr ? window.overlay->shown() : nullptr;
    const std::optional<ExperimentModel> model = DataModelOf(build, window.program);
    if (shown == nullptr || !model) {
        return data;
    }
    if (IsOwnData(*shown)) {
        // The pupils' readings belong to any model with as many species.
        if (shown->speciesCount == SpeciesCountOf(*model)) {
            data.source = LessonData::Source::Own;
            data.readings = shown->readings;
        }
    } else if (shown->model == *model) {
        data.source = LessonData::Source::BuiltIn;
        data.setName = shown->name;
    }
    return data;
}

void ShowData(const LessonWindow& window, const Lesson& lesson) {
    if (window.overlay == nullptr) {
        return;
    }
    window.overlay->remove();
    if (lesson.data.source == LessonData::Source::BuiltIn) {
        for (const ExperimentSet& set : ExperimentSets()) {
            if (set.name == lesson.data.setName) {
                window.overlay->show(set);
            }
        }
    } else if (lesson.data.source == LessonData::Source::Own) {
        if (std::optional<ExperimentSet> set = LessonDataSet(lesson)) {
            window.overlay->showOwnData(std::move(*set), false);
        }
    }
}

} // namespace

int CheckedModel(const LessonWindow& window) {
    for (std::size_t i = 0; i < window.modelButtons.size(); ++i) {
        if (window.modelButtons[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Lesson CaptureLesson(const LessonWindow& window) {
    Lesson lesson = DefaultLesson(window.program);
    SetBuildModel(lesson.build, window.program, CheckedModel(window));
    for (const LessonCell& cell : ProgramCells(window.program)) {
        if (const ParameterCell* host = CellNamed(window.form, cell.name)) {
            SetCellValue(lesson.build, window.program, cell, host->tag());
        }
    }
    if (window.tools != nullptr) {
        lesson.contrast = window.tools->contrast();
        lesson.legend = window.tools->legendShown();
        lesson.comparing = window.tools->comparing();
        for (const ChartRun& run : window.tools->keptRuns()) {
            lesson.kept.push_back(KeptBuild(window, run));
        }
    }
    lesson.data = ShownData(window, lesson.build);
    if (window.planeAction != nullptr) {
        lesson.view =
            window.planeAction->isChecked() ? LessonView::PhasePlane : LessonView::TimeChart;
    }
    if (window.fieldAction != nullptr) {
        lesson.directionField = window.fieldAction->isChecked();
    }
    if (window.starts) {
        for (const QPoint& start : window.starts()) {
            lesson.starts.push_back({start.x(), start.y()});
        }
    }
    if (window.scale != nullptr) {
        lesson.scalePercent = static_cast<int>(std::lround(window.scale->factor() * 100));
    }
    return lesson;
}

void ApplyLesson(const LessonWindow& window, const Lesson& lesson) {
    if (window.scale != nullptr) {
        window.scale->setFactor(lesson.scalePercent / 100.0);
    }
    if (window.tools != nullptr) {
        window.tools->setContrast(lesson.contrast);
        window.tools->setLegendShown(lesson.legend);
    }
    if (window.overlay != nullptr) {
        window.overlay->remove(); // no earlier data over the kept runs' builds
    }
    // The kept runs are built again, the oldest first, as they were built before: the first with
    // the comparison off, the others with it on, so that each keeps the one before.
    if (window.tools != nullptr) {
        window.tools->setComparing(false);
        for (auto run = lesson.kept.rbegin(); run != lesson.kept.rend(); ++run) {
            PutBuild(window, *run);
            window.build();
            window.tools->setComparing(true);
        }
        window.tools->setComparing(lesson.comparing);
    }
    // The model first, so that the data fits it; the cells after the data, whose choice sets
    // the duration; then one build, which alone may keep the run before it.
    PutBuild(window, lesson.build);
    ShowData(window, lesson);
    PutBuild(window, lesson.build);
    window.build();
    if (window.fieldAction != nullptr) {
        window.fieldAction->setChecked(lesson.directionField);
    }
    if (window.startTrajectory) {
        for (const auto& [n1, n2] : lesson.starts) {
            window.startTrajectory(QPoint(n1, n2));
        }
    }
    if (window.planeAction != nullptr) {
        window.planeAction->setChecked(lesson.view == LessonView::PhasePlane);
    }
}

} // namespace pop
