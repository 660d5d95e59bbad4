// SPDX-License-Identifier: GPL-3.0-or-later
// The task commands: their actions, the latest build, the task window and the worksheet.
#include "task_commands.h"

#include "application.h"
#include "experiment_data.h"
#include "platform_colours.h"
#include "task_random.h"
#include "task_text.h"
#include "task_window.h"
#include "tchart.h"
#include "worksheet_dialog.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pop {
namespace {

bool DataBelongsTo(const ExperimentSet& set, TaskModel model) {
    switch (set.model) {
    case ExperimentModel::Growth:
        return SpeciesCount(model) == 1;
    case ExperimentModel::Competition:
        return model == TaskModel::Competition;
    case ExperimentModel::Predation:
        return model == TaskModel::Predation;
    }
    return false;
}

// What the task window shows a run by: the samples, and how the run ended.
std::uint64_t RunKey(const TaskRun& run) {
    return SamplesHash(run) ^ std::hash<std::string>()(run.failure);
}

QString Capitalised(const std::string& name) {
    QString text = QString::fromStdString(name);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Where the task window first stands, once shown at its size: beside the main window (right, left,
// below, above), so that the chart it asks about stays in sight; where the screen has no room for
// that, Qt's place over it.
void PlaceBeside(QWidget* window, const QWidget* main) {
    const QScreen* screen = main->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = main->frameGeometry();
    const QRect inner = main->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize size = window->size().grownBy(margins);
    const QPoint places[] = {{frame.right() + 1, frame.top()},
                             {frame.left() - size.width(), frame.top()},
                             {frame.left(), frame.bottom() + 1},
                             {frame.left(), frame.top() - size.height()}};
    for (const QPoint& at : places) {
        if (room.contains(QRect(at, size))) {
            // The client area, placed inside the frame the main window's margins foretell: a
            // window just shown has no frame known yet to move by.
            window->setGeometry(QRect(at + QPoint(margins.left(), margins.top()), window->size()));
            return;
        }
    }
}

QAction* AddAction(TChart* chart, const char* name, const QString& text, const QKeySequence& key,
                   std::function<void()> command) {
    auto* action = new QAction(text, chart);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, chart,
                     [command = std::move(command)] { RunHandler([&] { command(); }); });
    chart->addAction(action);
    return action;
}

} // namespace

TaskCommands::TaskCommands(TChart* chart, Hooks hooks)
    : QObject(chart), chart_(chart), hooks_(std::move(hooks)),
      variant_(static_cast<int>(
          QRandomGenerator::global()->bounded(kTaskFirstVariant, kTaskLastVariant + 1))) {
    setObjectName(QStringLiteral("TaskCommands"));
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    chart_->addAction(separator);
    taskAction_ = AddAction(chart_, "taskAction", tr("Задание по графику"),
                            QKeySequence(Qt::CTRL | Qt::Key_E), [this] { openTask(); });
    worksheetAction_ =
        AddAction(chart_, "worksheetAction", tr("Рабочий лист…"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { openWorksheet(); });
    worksheetAction_->setEnabled(false); // until a build gives it something to show
}

TaskCommands::~TaskCommands() = default;

QString TaskCommands::nothingBuiltText() {
    return tr("Задание составляется по построенному графику: выберите модель и "
              "нажмите «Построить».");
}

QString TaskCommands::rebuiltNote() {
    return tr("График построен заново — задание составлено по новому графику. Ответ "
              "нужно дать снова.");
}

void TaskCommands::buildFinished() {
    build_ = hooks_.build ? hooks_.build() : std::nullopt;
    run_.reset();
    worksheetAction_->setEnabled(build_.has_value());
    if (window_ != nullptr && window_->isVisible())
        refreshWindow();
}

const TaskRun* TaskCommands::run() {
    if (!build_)
        return nullptr;
    if (!run_)
        run_ = build_->run();
    return &*run_;
}

std::array<std::string, 2> TaskCommands::speciesNames() {
    const TaskRun* latest = run();
    if (latest == nullptr)
        return {};
    const ExperimentSet* set = hooks_.shownData ? hooks_.shownData() : nullptr;
    if (set != nullptr && DataBelongsTo(*set, latest->model))
        return ShownSpecies(*set);
    return DefaultSpeciesNames(latest->model);
}

Task TaskCommands::task(int variant) {
    const TaskRun* latest = run();
    if (latest == nullptr) {
        Task none;
        none.variant = variant;
        none.shortage = nothingBuiltText().toStdString();
        return none;
    }
    return GenerateTask(*latest, speciesNames(), variant);
}

QString TaskCommands::heading(const std::array<std::string, 2>& names) {
    const TaskRun* latest = run();
    const QString first = QString::fromStdString(SpeciesGenitive(names[0]));
    const QString title = latest != nullptr && SpeciesCount(latest->model) == 2
                              ? tr("Динамика численности %1 и %2")
                                    .arg(first, QString::fromStdString(SpeciesGenitive(names[1])))
                              : tr("Динамика численности %1").arg(first);
    QString text = tr("Проанализируйте график «%1». Выберите утверждения, которые можно "
                      "сформулировать на основании анализа представленных данных. Запишите "
                      "в ответ цифры, под которыми они указаны.")
                       .arg(title);
    // Dated data turns the screen's time axis into years; the statements keep the model's time,
    // as the duration cell does, so the task says how one reads as the other.
    const ExperimentSet* set = hooks_.shownData ? hooks_.shownData() : nullptr;
    if (latest != nullptr && set != nullptr && set->calendarYear &&
        DataBelongsTo(*set, latest->model)) {
        const int year = *set->calendarYear;
        text +=
            QLatin1Char(' ') +
            tr("Время t отсчитывается от %1 года: t = 10 — это %2 год.").arg(year).arg(year + 10);
    }
    return text;
}

void TaskCommands::setVariant(int variant) {
    variant_ = std::clamp(variant, kTaskFirstVariant, kTaskLastVariant);
    if (window_ != nullptr && window_->isVisible())
        refreshWindow();
}

void TaskCommands::refreshWindow() {
    const TaskRun* latest = run();
    if (latest == nullptr) {
        shown_ = false;
        note_.clear();
        window_->setVariant(variant_);
        window_->showNothing(nothingBuiltText());
        return;
    }
    const std::array<std::string, 2> names = speciesNames();
    const std::uint64_t key = RunKey(*latest);
    const bool sameRun = shown_ && shownRun_ == key;
    const bool sameVariant = shown_ && window_->task().variant == variant_;
    if (!sameRun && shown_)
        note_ = rebuiltNote();
    else if (!sameVariant)
        note_.clear();
    window_->showTask(GenerateTask(*latest, names, variant_), heading(names), note_,
                      sameRun && sameVariant);
    shown_ = true;
    shownRun_ = key;
    shownNames_ = names;
}

void TaskCommands::openTask() {
    if (window_ == nullptr) {
        window_ = new TaskWindow(chart_->window());
        window_->installEventFilter(this);
        connect(window_, &TaskWindow::variantChosen, this, [this](int variant) {
            variant_ = variant;
            refreshWindow();
        });
    }
    const bool first = !window_->isVisible() && !window_->testAttribute(Qt::WA_Moved);
    refreshWindow();
    window_->show();
    if (first)
        PlaceBeside(window_, chart_->window()); // at the size it has taken on the screen
    window_->raise();
    window_->activateWindow();
    if (window_->answerEdit()->isEnabled())
        window_->answerEdit()->setFocus(Qt::OtherFocusReason);
    else
        window_->variantBox()->setFocus(Qt::OtherFocusReason);
}

bool TaskCommands::eventFilter(QObject* watched, QEvent* event) {
    // Back from the main window, where a data set may have been shown or removed: the species
    // take the names it gives.
    if (watched == window_ && event->type() == QEvent::WindowActivate && shown_) {
        RunHandler([this] {
            if (speciesNames() != shownNames_)
                refreshWindow();
        });
    }
    return QObject::eventFilter(watched, event);
}

Worksheet TaskCommands::worksheet(int variant) {
    Worksheet sheet;
    sheet.program = chart_->window()->windowTitle();
    // The month named in the interface's language, as on the chart's pictures and pages.
    sheet.date =
        QLocale(QCoreApplication::translate("pop::ChartReport", "ru_RU",
                                            "the locale of the date on a picture and a page"))
            .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    sheet.task = task(variant);
    const TaskRun* latest = run();
    if (latest == nullptr)
        return sheet;
    const std::array<std::string, 2> names = speciesNames();
    sheet.run = build_->caption;
    sheet.heading = heading(names);
    sheet.samples = *latest;
    sheet.duration = build_->duration;
    sheet.species = SpeciesCount(latest->model);
    const QColor colours[] = {clBlue, clRed};
    const ExperimentSet* set = hooks_.shownData ? hooks_.shownData() : nullptr;
    const bool data = set != nullptr && DataBelongsTo(*set, latest->model);
    for (int s = 0; s < sheet.species; ++s) {
        const std::size_t species = static_cast<std::size_t>(s);
        sheet.names[species] = Capitalised(names[species]);
        FigureCurve curve;
        curve.label = sheet.names[species];
        curve.colour = colours[species];
        curve.style = s == 0 ? Qt::SolidLine : Qt::DashLine;
        curve.xs.reserve(latest->samples.size());
        curve.ys.reserve(latest->samples.size());
        for (const TaskSample& sample : latest->samples) {
            curve.xs.push_back(sample.t);
            curve.ys.push_back(sample.N[species]);
        }
        sheet.figure.curves.push_back(std::move(curve));
    }
    if (data) {
        sheet.dataTitle = QString::fromStdString(ShownTitle(*set));
        for (const ExperimentReading& reading : set->readings) {
            WorksheetReading scaled;
            scaled.t = reading.t;
            for (int s = 0; s < 2; ++s)
                scaled.value[static_cast<std::size_t>(s)] =
                    s < set->speciesCount ? ScaledReading(*set, reading, s) : std::nan("");
            sheet.readings.push_back(scaled);
        }
        for (int s = 0; s < std::min(sheet.species, set->speciesCount); ++s) {
            FigureMarkers markers;
            markers.label = tr("%1: данные опыта").arg(sheet.names[static_cast<std::size_t>(s)]);
            markers.colour = colours[s];
            markers.marker = s == 0 ? OverlayMarker::Disc : OverlayMarker::Square;
            for (const WorksheetReading& reading : sheet.readings) {
                const double value = reading.value[static_cast<std::size_t>(s)];
                if (!std::isnan(value)) {
                    markers.xs.push_back(reading.t);
                    markers.ys.push_back(value);
                }
            }
            sheet.figure.markers.push_back(std::move(markers));
        }
    }
    // The dotted lines of the screen's chart, as it shows them.
    for (int i = 0; i < chart_->seriesCount(); ++i) {
        const TChartSeries* series = chart_->series(i);
        if (series->kind() != SeriesKind::Line || series->count() < 2)
            continue;
        FigureLine line;
        line.label = series->title();
        line.colour = series->colour();
        line.level = series->yValue(0);
        line.duration = series->xValue(series->count() - 1);
        sheet.figure.lines.push_back(line);
    }
    sheet.figure.valueMaximum = chart_->LeftAxis().Maximum();
    return sheet;
}

void TaskCommands::openWorksheet() {
    if (!build_)
        return;
    if (dialog_ == nullptr) {
        dialog_ = new WorksheetDialog(
            chart_->window(), [this](int variant) { return worksheet(variant); }, &output_);
        connect(dialog_, &WorksheetDialog::variantChosen, this,
                [this](int variant) { setVariant(variant); });
    }
    dialog_->prepare(variant_);
    // Window-modal without a loop of its own: the main window waits, the program runs on.
    dialog_->open();
}

} // namespace pop
