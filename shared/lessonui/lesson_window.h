// SPDX-License-Identifier: GPL-3.0-or-later
// What a main window lets a lesson reach, and a lesson taken from the window or put into it.
#pragma once

#include "lesson.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <vector>

class QAction;
class QRadioButton;
class QWidget;

namespace pop {

class ChartTools;
class ExperimentOverlay;
class TChart;
class WindowScale;

// The parts of a main window a lesson holds. The parameter cells are the window's children
// named after the program's cells.
struct LessonWindow {
    LessonProgram program = LessonProgram::Interact;
    QWidget* form = nullptr;
    std::vector<QRadioButton*> modelButtons; // in the order of the program's models
    std::function<void()> build;             // a build, as «Построить» makes it
    TChart* chart = nullptr;
    ChartTools* tools = nullptr;
    ExperimentOverlay* overlay = nullptr;
    WindowScale* scale = nullptr;
    // Views shown in the chart's place (the phase plane, the discrete model): the lesson
    // commands are on their menus too.
    std::vector<QWidget*> otherViews;
    // popinteract's phase plane; all null in popgrowth.
    QAction* planeAction = nullptr; // the plane in the chart's place
    QAction* fieldAction = nullptr; // its direction field
    std::function<QList<QPoint>()> starts;
    std::function<void(QPoint)> startTrajectory;
};

// The index of the checked model button in the program's models, or -1.
int CheckedModel(const LessonWindow& window);

// The lesson the window shows: its model and cells, the kept runs and the comparison, the data
// shown (dropped when it does not fit the model), the view, the scale, the contrast view and the
// legend. The title, the note
// and the fixed controls are not the window's: they are left empty.
Lesson CaptureLesson(const LessonWindow& window);

// Puts the lesson's state into the window as the user would set it up: the scale, the contrast
// view and the legend, the kept
// runs built one by one with the comparison on, the model, the data, the cells, a build, then
// the view and its trajectories. The lesson is one ReadLesson accepted; its title, note and
// fixed controls are the caller's. The cells must not be fixed.
void ApplyLesson(const LessonWindow& window, const Lesson& lesson);

} // namespace pop
