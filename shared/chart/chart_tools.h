// SPDX-License-Identifier: GPL-3.0-or-later
// The tools a teacher uses on the chart, reached through its context menu: the read-out,
// compared runs, the report (copy, save, print) and the window's commands, put together.
#pragma once

#include "chart_look.h"
#include "chart_report.h"
#include "chart_run.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QImage;
class QMenu;
class QWidget;

namespace pop {

class ChartCommands;
class ChartReadout;
class PlotView;
class RunComparison;
class TChart;
class TimeChartView;
class WindowScale;

// The commands are QActions on the chart (chart->actions(), in menu order): a right click that
// does not drag, the Menu key or Shift+F10 on the chart open them as a menu. Shortcuts work
// while the window is active; "Копировать рисунок" (Ctrl+C) only while the chart has the focus,
// so that Ctrl+C in a cell still copies the cell.
class ChartTools : public QObject {
    Q_OBJECT
public:
    // `curves` in the order the read-out and the tables list them; their series stay the chart's.
    ChartTools(TChart* chart, std::vector<ChartCurve> curves);
    ~ChartTools() override;

    // The window's commands after the chart's: its scale steps and "Начальные значения", which
    // puts every parameter cell back to the value it has now and clicks `firstModel`.
    void addWindowCommands(WindowScale* scale, QAbstractButton* firstModel);
    // Another view that takes the chart's place (the phase plane): the commands that work on
    // whichever view is shown (the picture, the data, the print, the legend and the contrast
    // view, the window's) go after its own actions, so that they work while it is shown and its
    // context menu lists them; the report then draws and tabulates it while it is shown, and the
    // screen's look dresses it as the chart.
    void addView(PlotView* view);

    // «Легенда» (off at first) and «Контрастный вид» (off at first), as a lesson keeps them.
    bool legendShown() const;
    void setLegendShown(bool on);
    bool contrast() const;
    void setContrast(bool on);
    // Another chart of the same window (popgrowth's discrete view) shows the legend and the
    // contrast view whenever this one does, and the other way round.
    void shareLook(ChartTools* other);

    // At the end of every build that succeeded: the read-out goes, the run becomes the newest;
    // with comparing on, the one before it is kept.
    void buildFinished(const ChartRun& run);

    // The read-out: the sample of the first curve it stands at, or -1 while hidden.
    int readoutSample() const;
    QStringList readoutLines() const; // "t = 12,35", "Вид 1: 76", ...; empty while hidden

    int keptRunCount() const;
    QStringList compareCaption() const;     // one line per kept run, newest first
    std::vector<ChartRun> keptRuns() const; // newest first
    // «Сравнивать с предыдущими» as the command sets it, its check mark included.
    bool comparing() const;
    void setComparing(bool on);

    // The menu's commands, for the window's tools to add theirs.
    ChartCommands* commands() const { return commands_; }

    // The chart as pictured, copied, saved and printed: the caption block, then the plot.
    QImage picture(double scale) const;
    // The samples of the curves: "t" and the curve labels, then one row per sample.
    QString dataTable(char separator, const QString& rowEnd) const;

    QMenu* menu() const;
    QAction* action(const char* objectName) const;

    // The report: its saving and printing, which other windows share (the table of values).
    const ChartReport& report() const { return report_; }
    // The report's dialogs and boxes, for tests to answer (see ChartReport).
    void setFileDialog(ChartReport::FileDialog dialog);
    void setQuestionBox(ChartReport::QuestionBox box);
    void setMessageBox(ChartReport::MessageBox box);
    void setPrintDialog(ChartReport::PrintDialog dialog);

private:
    TChart* chart_;
    ChartReadout* readout_;
    RunComparison* comparison_;
    std::unique_ptr<TimeChartView> chartView_;
    ChartLook look_;
    ChartReport report_;
    ChartCommands* commands_;
};

} // namespace pop
