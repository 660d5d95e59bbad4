// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment data over a main window's chart: the «Данные опыта» commands, the points and the
// caption.
//
// The chart gains the commands «Данные опыта» (Ctrl+D; a submenu of the data sets that fit the
// current model and «Убрать данные») and «Подобрать параметры» (Ctrl+Shift+D). Ctrl+D opens the
// submenu at the chart's corner, to be chosen from with the arrows and Enter. A chosen set is
// drawn as point markers in the curves' colours (species 1 blue filled circles, species 2 red
// filled squares) over the curves, with its caption in the plot's top-left corner; choosing it
// again or «Убрать данные» removes it. The points stay through builds; after each build the left
// axis and the time axis are widened to cover them and the caption gains what the window says
// about the build (R², the verdict). The markers are graphs of the plot, not chart series: the
// window's series stay as they are.
#pragma once

#include "experiment_data.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QCPGraph;
class QCPItemText;
class QMenu;

namespace pop {

class TChart;

class ExperimentOverlay : public QObject {
    Q_OBJECT
public:
    // What the window supplies: the sets that fit its current model; what to do when a set is
    // chosen (set the duration cell to cover it); the fit (put the fitted values into the cells
    // and build; false when nothing improved); the lines a build adds to the caption.
    struct Hooks {
        std::function<std::vector<const ExperimentSet*>()> sets;
        std::function<void(const ExperimentSet&)> chosen;
        std::function<bool(const ExperimentSet&)> fit;
        std::function<QStringList(const ExperimentSet&)> buildNotes;
    };

    ExperimentOverlay(TChart* chart, Hooks hooks);
    ~ExperimentOverlay() override;

    // The set shown, or nullptr.
    const ExperimentSet* shown() const { return shown_; }
    // Shows the set (replacing any other), or removes it if it is the one shown.
    void choose(const ExperimentSet& set);
    void remove();
    // Runs the fit on the shown set, with a busy cursor; nothing when no set is shown.
    void fit();
    // To be called at the end of every build of the window.
    void afterBuild();

    QAction* dataAction() const { return dataAction_; }
    QAction* fitAction() const { return fitAction_; }
    QAction* removeAction() const { return removeAction_; }
    QMenu* menu() const { return menu_; }

    // The caption's text as shown, lines separated by '\n'; empty when no set is shown.
    QString captionText() const;
    // The marker graphs (species 1, then species 2 where the set has one).
    const std::vector<QCPGraph*>& markers() const { return markers_; }

    // The caption's numbers as the window writes them: "0,97".
    static QString DecimalComma(double value, int decimals);

private:
    void fillMenu();
    void popUpMenu();
    void coverPoints();
    void updateCaption();
    void updateActions();

    TChart* chart_;
    Hooks hooks_;
    QMenu* menu_;
    QAction* separator_;
    QAction* dataAction_;
    QAction* fitAction_;
    QAction* removeAction_;
    const ExperimentSet* shown_ = nullptr;
    std::vector<QCPGraph*> markers_;
    QCPItemText* caption_ = nullptr;
    QStringList notes_;
};

} // namespace pop
