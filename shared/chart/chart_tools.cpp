// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools put together: the commands of the menu wired to the read-out, the comparison
// and the report.
#include "chart_tools.h"

#include "application.h"
#include "chart_commands.h"
#include "chart_readout.h"
#include "run_comparison.h"
#include "tchart.h"
#include "time_chart_view.h"
#include "window_scale.h"

#include <QAction>
#include <QImage>

#include <qcustomplot.h>

namespace pop {

namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

ChartTools::ChartTools(TChart* chart, std::vector<ChartCurve> curves)
    : QObject(chart), chart_(chart), readout_(new ChartReadout(chart, curves, this)),
      comparison_(new RunComparison(chart, curves, this)),
      chartView_(std::make_unique<TimeChartView>(chart, curves, comparison_)),
      report_(chart, &look_, [this] { return comparison_->newestRun(); }),
      commands_(new ChartCommands(chart, readout_, this)) {
    look_.addView(chartView_.get());
    connect(chart->plot(), &QCustomPlot::beforeReplot, this,
            [this] { chartView_->refreshLegend(); });
    const ChartReport* report = &report_;
    QAction* copyPicture =
        commands_->addCommand("copyPictureAction", tr("Копировать рисунок"),
                              {CommandKey(kCtrl, Qt::Key_C)}, [report] { report->copyPicture(); });
    // Only with the chart focused: Ctrl+C in a cell copies the cell.
    copyPicture->setShortcutContext(Qt::WidgetShortcut);
    commands_->addCommand("copyDataAction", tr("Копировать данные"),
                          {CommandKey(kCtrlShift, Qt::Key_C)}, [report] { report->copyData(); });
    commands_->addCommand("savePictureAction", tr("Сохранить рисунок…"),
                          {CommandKey(kCtrl, Qt::Key_S)}, [report] { report->savePicture(); });
    commands_->addCommand("saveDataAction", tr("Сохранить данные…"),
                          {CommandKey(kCtrlShift, Qt::Key_S)}, [report] { report->saveData(); });
    commands_->addCommand("printAction", tr("Печать…"), {CommandKey(kCtrl, Qt::Key_P)},
                          [report] { report->print(); });

    commands_->addSeparator();
    QAction* compare = commands_->addCommand(
        "compareAction", tr("Сравнивать с предыдущими"), {CommandKey(kCtrl, Qt::Key_M)},
        [this] { comparison_->setComparing(action("compareAction")->isChecked()); });
    compare->setCheckable(true);
    commands_->addCommand("clearCompareAction", tr("Очистить сравнение"),
                          {CommandKey(kCtrlShift, Qt::Key_M)}, [this] { comparison_->clear(); });

    commands_->addSeparator();
    // Checked or cleared by the menu, its key, a lesson or another chart sharing the look: the
    // look follows the check mark whichever did it.
    QAction* legend =
        commands_->addCommand("legendAction", tr("Легенда"), {CommandKey(kCtrl, Qt::Key_G)}, [] {});
    legend->setCheckable(true);
    connect(legend, &QAction::toggled, this, [this](bool on) { look_.setLegend(on); });
    QAction* contrast = commands_->addCommand("contrastAction", tr("Контрастный вид"),
                                              {CommandKey(kCtrl, Qt::Key_H)}, [] {});
    contrast->setCheckable(true);
    connect(contrast, &QAction::toggled, this, [this](bool on) { look_.setContrast(on); });
}

ChartTools::~ChartTools() = default;

void ChartTools::addWindowCommands(WindowScale* scale, QAbstractButton* firstModel) {
    commands_->addWindowCommands(scale, firstModel);
    connect(scale, &WindowScale::factorChanged, this, [this](double factor) {
        look_.setScale(factor);
        readout_->setScale(factor);
    });
}

void ChartTools::addView(PlotView* view) {
    // Ctrl+C copies a picture only where the view has the focus, as on the chart: an action of
    // its own, since one action's shortcut has one context.
    QWidget* widget = view->viewWidget();
    const ChartReport* report = &report_;
    auto* copyPicture = new QAction(action("copyPictureAction")->text(), widget);
    copyPicture->setObjectName(QStringLiteral("viewCopyPictureAction"));
    copyPicture->setShortcut(CommandKey(kCtrl, Qt::Key_C));
    copyPicture->setShortcutContext(Qt::WidgetShortcut);
    connect(copyPicture, &QAction::triggered, this,
            [report] { RunHandler([report] { report->copyPicture(); }); });
    commands_->shareWindowCommands(widget, copyPicture);
    look_.addView(view);
}

bool ChartTools::legendShown() const {
    return look_.screen().legend;
}

void ChartTools::setLegendShown(bool on) {
    action("legendAction")->setChecked(on);
}

bool ChartTools::contrast() const {
    return look_.screen().contrast;
}

void ChartTools::setContrast(bool on) {
    action("contrastAction")->setChecked(on);
}

void ChartTools::shareLook(ChartTools* other) {
    for (const char* name : {"legendAction", "contrastAction"}) {
        QAction* mine = action(name);
        QAction* theirs = other->action(name);
        theirs->setChecked(mine->isChecked());
        // A check mark set to what it is already says nothing: the pair settles at once.
        connect(mine, &QAction::toggled, theirs, &QAction::setChecked);
        connect(theirs, &QAction::toggled, mine, &QAction::setChecked);
    }
}

void ChartTools::buildFinished(const ChartRun& run) {
    readout_->hide();
    comparison_->buildFinished(run);
    chartView_->buildFinished();
}

int ChartTools::readoutSample() const {
    return readout_->sample();
}

QStringList ChartTools::readoutLines() const {
    return readout_->lines();
}

int ChartTools::keptRunCount() const {
    return comparison_->keptRunCount();
}

QStringList ChartTools::compareCaption() const {
    return comparison_->caption();
}

std::vector<ChartRun> ChartTools::keptRuns() const {
    return comparison_->keptRuns();
}

bool ChartTools::comparing() const {
    return comparison_->comparing();
}

void ChartTools::setComparing(bool on) {
    action("compareAction")->setChecked(on);
    comparison_->setComparing(on);
}

QImage ChartTools::picture(double scale) const {
    return report_.picture(scale);
}

QString ChartTools::dataTable(char separator, const QString& rowEnd) const {
    return report_.dataTable(separator, rowEnd);
}

QMenu* ChartTools::menu() const {
    return commands_->menu();
}

QAction* ChartTools::action(const char* objectName) const {
    return commands_->action(objectName);
}

void ChartTools::setFileDialog(ChartReport::FileDialog dialog) {
    report_.setFileDialog(std::move(dialog));
}

void ChartTools::setQuestionBox(ChartReport::QuestionBox box) {
    report_.setQuestionBox(std::move(box));
}

void ChartTools::setMessageBox(ChartReport::MessageBox box) {
    report_.setMessageBox(std::move(box));
}

void ChartTools::setPrintDialog(ChartReport::PrintDialog dialog) {
    report_.setPrintDialog(std::move(dialog));
}

} // namespace pop
