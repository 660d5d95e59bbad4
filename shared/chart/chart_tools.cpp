// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools put together: the commands of the menu wired to the read-out, the comparison
// and the report.
#include "chart_tools.h"

#include "chart_commands.h"
#include "chart_readout.h"
#include "run_comparison.h"
#include "tchart.h"
#include "window_scale.h"

#include <QAction>
#include <QImage>

namespace pop {

namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

ChartTools::ChartTools(TChart* chart, std::vector<ChartCurve> curves)
    : QObject(chart), chart_(chart), readout_(new ChartReadout(chart, curves, this)),
      comparison_(new RunComparison(chart, curves, this)),
      report_(chart, curves, [this] { return comparison_->newestRun(); }),
      commands_(new ChartCommands(chart, readout_, this)) {
    const ChartReport* report = &report_;
    QAction* copyPicture =
        commands_->addCommand("copyPictureAction", QStringLiteral("Копировать рисунок"),
                              {CommandKey(kCtrl, Qt::Key_C)}, [report] { report->copyPicture(); });
    // Only with the chart focused: Ctrl+C in a cell copies the cell.
    copyPicture->setShortcutContext(Qt::WidgetShortcut);
    commands_->addCommand("copyDataAction", QStringLiteral("Копировать данные"),
                          {CommandKey(kCtrlShift, Qt::Key_C)}, [report] { report->copyData(); });
    commands_->addCommand("savePictureAction", QStringLiteral("Сохранить рисунок…"),
                          {CommandKey(kCtrl, Qt::Key_S)}, [report] { report->savePicture(); });
    commands_->addCommand("saveDataAction", QStringLiteral("Сохранить данные…"),
                          {CommandKey(kCtrlShift, Qt::Key_S)}, [report] { report->saveData(); });
    commands_->addCommand("printAction", QStringLiteral("Печать…"), {CommandKey(kCtrl, Qt::Key_P)},
                          [report] { report->print(); });

    commands_->addSeparator();
    QAction* compare = commands_->addCommand(
        "compareAction", QStringLiteral("Сравнивать с предыдущими"), {CommandKey(kCtrl, Qt::Key_M)},
        [this] { comparison_->setComparing(action("compareAction")->isChecked()); });
    compare->setCheckable(true);
    commands_->addCommand("clearCompareAction", QStringLiteral("Очистить сравнение"),
                          {CommandKey(kCtrlShift, Qt::Key_M)}, [this] { comparison_->clear(); });
}

ChartTools::~ChartTools() = default;

void ChartTools::addWindowCommands(WindowScale* scale, QAbstractButton* firstModel) {
    commands_->addWindowCommands(scale, firstModel);
    connect(scale, &WindowScale::factorChanged, this, &ChartTools::setLineScale);
}

void ChartTools::shareWindowCommands(QWidget* view) {
    commands_->shareWindowCommands(view);
}

void ChartTools::buildFinished(const ChartRun& run) {
    readout_->hide();
    comparison_->buildFinished(run);
}

void ChartTools::setLineScale(double scale) {
    for (int i = 0; i < chart_->seriesCount(); ++i)
        chart_->series(i)->setPenWidth(scale);
    comparison_->setLineScale(scale);
    readout_->setScale(scale);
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
