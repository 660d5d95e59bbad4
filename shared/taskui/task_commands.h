// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's task commands: «Задание по графику» (Ctrl+E) and «Рабочий лист…» (Ctrl+Shift+E).
//
// Both are made from the window's latest build: the window tells the commands at the end of
// every build which model ran on which cells (TaskBuild), and the task's run is the engine's on
// those cells, made when a task first needs it. The species are named as the window names them,
// or as the data set shown over the chart names them when it belongs to the model. One variant
// serves both commands; it starts at a random number from 1 to 999 and changes only when a user
// types or steps another.
//
// A build while the task window is open: the task follows the new graph, with the same variant,
// and says so in a note above the statements; the typed answer and the check are cleared. The
// statements are judged from the graph on the screen, so a task about a graph no longer shown
// could not be checked by the pupil. A build that changes nothing (the same samples) leaves the
// task, the answer and the check as they are.
#pragma once

#include "chart_run.h"
#include "task.h"
#include "worksheet.h"
#include "worksheet_output.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;

namespace pop {

struct ExperimentSet;
class TChart;
class TaskWindow;
class WorksheetDialog;

// What a window's build was, read at its end.
struct TaskBuild {
    std::function<TaskRun()> run; // the engine on the build's cells
    ChartRun caption;             // the model and its parameters, as the captions write them
    double duration = 0;          // the run's duration (Tmax)
};

class TaskCommands : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The build that has just ended; nullopt when nothing was built (no model chosen).
        std::function<std::optional<TaskBuild>()> build;
        // The data set shown over the chart, or null.
        std::function<const ExperimentSet*()> shownData;
    };

    // Adds the commands at the end of the chart's menu.
    TaskCommands(TChart* chart, Hooks hooks);
    ~TaskCommands() override;

    // To be called at the end of every build of the window.
    void buildFinished();

    void openTask();
    void openWorksheet();

    int variant() const { return variant_; }
    void setVariant(int variant); // 1..999; the open task window follows

    // The task and the sheet of the latest build at a variant; no statements without a build.
    Task task(int variant);
    Worksheet worksheet(int variant);
    // The species as the task names them.
    std::array<std::string, 2> speciesNames();

    QAction* taskAction() const { return taskAction_; }
    QAction* worksheetAction() const { return worksheetAction_; }
    TaskWindow* taskWindow() const { return window_; }           // null until first opened
    WorksheetDialog* worksheetDialog() const { return dialog_; } // null until first opened
    // The worksheet's file, question, message and print dialogs, for tests to answer.
    WorksheetOutput& output() { return output_; }

    // The sentence of the task window before anything is built.
    static QString nothingBuiltText();
    // The note over a task that followed a new build.
    static QString rebuiltNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TaskRun* run(); // the latest build's run, made when first needed; null without one
    QString heading(const std::array<std::string, 2>& names);
    void refreshWindow();

    TChart* chart_;
    Hooks hooks_;
    QAction* taskAction_;
    QAction* worksheetAction_;
    std::optional<TaskBuild> build_;
    std::optional<TaskRun> run_;
    int variant_;
    TaskWindow* window_ = nullptr;
    WorksheetDialog* dialog_ = nullptr;
    WorksheetOutput output_;
    // What the task window shows: the run (by its hash), the variant and the names.
    bool shown_ = false;
    std::uint64_t shownRun_ = 0;
    std::array<std::string, 2> shownNames_;
    QString note_;
};

} // namespace pop
