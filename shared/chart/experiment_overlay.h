// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment data over a main window's chart: the «Данные опыта» commands, the points and the
// caption.
//
// The chart gains the commands «Данные опыта» (Ctrl+D; a submenu of the data sets that fit the
// current model and «Убрать данные») and «Подобрать параметры» (Ctrl+Shift+D). Ctrl+D opens the
// submenu at the chart's corner, to be chosen from with the arrows and Enter. A chosen set is
// drawn as point markers in the curves' colours (species 1 blue filled circles, species 2 red
// filled squares) over the curves, with its caption in the chart's band above the plot, and the
// window builds at once with the duration the set asks for; choosing it again or «Убрать данные»
// removes it, and the axes go back to the model's own ranges. The points stay through builds
// while the set fits the window's model; a change of model removes a set that no longer fits.
// After each build the left axis and the time axis are widened to cover them and the caption
// gains what the window says about the build (R², the verdict). A set dated by the calendar
// turns the time axis into years while it is shown. The markers are graphs of the plot, not
// chart series: the window's series stay as they are.
//
// «Подобрать параметры» runs the window's fit on the shown set with a busy cursor; past half a
// second a progress dialog shows it and Esc stops it (fit_progress.h), the cells then left as
// they were. A fit that improves puts its values into the cells and builds; the caption then
// names each fitted cell that ended at an end of its range, until the next build.
#pragma once

#include "experiment_fit.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCPGraph;
class QMenu;

namespace pop {

class TChart;

class ExperimentOverlay : public QObject {
    Q_OBJECT
public:
    // What a fit did.
    struct FitOutcome {
        bool improved = false;  // the fitted values are in the cells
        bool cancelled = false; // stopped by the user: the cells are as they were
        QStringList limits;     // a line per fitted cell at an end of its range
    };

    // What the window supplies: the sets that fit its current model; what to do when a set is
    // chosen (set the duration cell to cover it); the fit (with the progress callback to hand
    // on; puts the fitted values into the cells when it improves, without building); the build;
    // the lines a build adds to the caption.
    struct Hooks {
        std::function<std::vector<const ExperimentSet*>()> sets;
        // Whether a set fits the current model (for the pupils' own, which `sets` cannot list).
        std::function<bool(const ExperimentSet&)> fits;
        std::function<void(const ExperimentSet&)> chosen;
        std::function<FitOutcome(const ExperimentSet&, const FitProgress&)> fit;
        std::function<void()> build;
        std::function<QStringList(const ExperimentSet&)> buildNotes;
    };

    ExperimentOverlay(TChart* chart, Hooks hooks);
    ~ExperimentOverlay() override;

    // The set shown, or nullptr.
    const ExperimentSet* shown() const { return shown_; }
    // The pupils' own data («Свои данные»): kept here, offered after the built-in sets while it
    // fits the model, and shown at once in place of whatever was (built, unless the caller
    // builds next, as for choose() and show()).
    void showOwnData(ExperimentSet set, bool build = true);
    const ExperimentSet* ownData() const { return own_.get(); }
    // While it gives a sentence (a lesson fixes a cell the fit would change), «Подобрать
    // параметры» puts that in the caption instead of fitting.
    void setFitGuard(std::function<QString()> guard) { fitGuard_ = std::move(guard); }
    // Shows the set (replacing any other) and builds, or removes it if it is the one shown.
    void choose(const ExperimentSet& set);
    // Shows the set in place of any other without building: for a caller that puts its own
    // cells in place and builds next (a lesson being opened), so that one build is made.
    void show(const ExperimentSet& set);
    void remove();
    // To be called whenever the window's model changes (by any way in): a shown set that the
    // new model's list no longer offers is removed.
    void modelChanged();
    // Runs the fit on the shown set, with a busy cursor and, past the delay, the progress
    // dialog; nothing when no set is shown or a fit is running.
    void fit();
    // How long a fit runs before its progress dialog shows (FitProgressDialog::kShowAfterMs).
    void setProgressDelay(int ms) { progressDelay_ = ms; }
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
    class Fitting;

    std::vector<const ExperimentSet*> offeredSets() const;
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
    std::unique_ptr<ExperimentSet> own_;
    std::function<QString()> fitGuard_;
    std::vector<QCPGraph*> markers_;
    QString caption_; // as shown in the chart's caption band
    QStringList notes_;
    QStringList fitNotes_; // the last fit's, shown after the build it made
    // The value axis' maximum that the model's last build set, and the one the points raised it
    // to (none while they did not).
    double modelMaximum_ = 0;
    std::optional<double> raisedTo_;
    int progressDelay_;
    bool fitting_ = false;
};

} // namespace pop
