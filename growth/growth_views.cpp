// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's two views and their shared commands, wired to the window's chart and cells.
#include "growth_views.h"

#include "GrowthUn.h"
#include "application.h"
#include "chart_marks.h"
#include "chart_text.h"
#include "chart_tools.h"
#include "discrete_view.h"
#include "experiment_cells.h"
#include "growth_cells.h"
#include "growth_marks.h"
#include "platform_colours.h"
#include "tchart.h"
#include "value_table.h"
#include "value_table_window.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>

namespace pop::growth {

namespace {

const QColor kMark(0, 128, 0);
constexpr int kDiscreteButtonTop = 64; // under «Помощь»

QString Number(double value) {
    return QString::fromStdString(FormatChartNumber(value));
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

GrowthViews::GrowthViews(TForm1* form, ChartTools* timeTools)
    : QObject(form), form_(form), timeTools_(timeTools),
      timeMarks_(std::make_unique<ChartMarks>(form->Chart1)) {
    discrete_ = new DiscreteView(
        form,
        [form] {
            DiscreteParams params;
            params.N01 = ExperimentCellValue(form, "N01");
            params.K1 = ExperimentCellValue(form, "K1");
            params.R1 = ExperimentCellValue(form, "R1");
            params.Tmax = ExperimentCellValue(form, "Tmax");
            return params;
        },
        [form](bool noCapacity) { form->showRunFailure(noCapacity); });
    discrete_->attach(form->Chart1, form->Panel1, kDiscreteButtonTop);
    connect(discrete_, &DiscreteView::shownChanged, this, [this] {
        applyHold();
        emit readCellsChanged();
    });
    connect(discrete_, &DiscreteView::runFinished, this, [this] {
        applyHold();
        emit readCellsChanged();
    });

    auto command = [this](const char* name, const QString& text, QKeySequence key, bool checkable,
                          std::function<void()> run) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this,
                [run = std::move(run)] { RunHandler([&] { run(); }); });
        return action;
    };
    tableAction_ =
        command("valueTableAction", tr("Таблица значений…"),
                QKeySequence(QKeyCombination(kCtrl, Qt::Key_T)), false, [this] { openTable(); });
    logAction_ =
        command("logScaleAction", tr("Логарифмическая шкала"),
                QKeySequence(QKeyCombination(kCtrl, Qt::Key_L)), true, [this] { applyScale(); });
    holdAction_ =
        command("holdAxisAction", tr("Ось до 2·K"), QKeySequence(QKeyCombination(kCtrl, Qt::Key_K)),
                true, [this] { applyHold(); });
    marksAction_ = command("marksAction", tr("Метки: удвоение, перегиб, K"),
                           QKeySequence(QKeyCombination(kCtrlShift, Qt::Key_K)), true,
                           [this] { drawTimeMarks(); });
    addCommands(form->Chart1, timeTools);
    addCommands(discrete_->chart(), discrete_->tools());
    timeTools->shareLook(discrete_->tools()); // one legend and one contrast view for the window
    // Where the marks would mislead: the discrete view draws its own.
    discrete_->chart()->removeAction(marksAction_);
    // The window's own commands on the discrete chart too: the same actions as on the time
    // chart, which fire from whichever is shown.
    QList<QAction*> window;
    for (const char* name :
         {"zoomInWindowAction", "zoomOutWindowAction", "normalSizeAction", "startValuesAction"})
        if (QAction* action = timeTools->action(name))
            window.append(action);
    if (!window.isEmpty()) {
        auto* separator = new QAction(discrete_->chart());
        separator->setSeparator(true);
        discrete_->chart()->addAction(separator);
        discrete_->chart()->addActions(window);
    }
}

GrowthViews::~GrowthViews() = default;

void GrowthViews::addCommands(TChart* chart, ChartTools* tools) {
    // After the chart's own commands and before the window's (its scale, the starting values),
    // as a group of its own; the toggle of the views, which attach put last, comes first.
    QList<QAction*> actions = chart->actions();
    QAction* before = nullptr;
    if (QAction* windowFirst = tools->action("zoomInWindowAction")) {
        const qsizetype at = actions.indexOf(windowFirst);
        before = at > 0 && actions.at(at - 1)->isSeparator() ? actions.at(at - 1) : windowFirst;
    }
    QAction* toggle = discrete_->toggleAction();
    chart->removeAction(toggle);
    auto* separator = new QAction(chart);
    separator->setSeparator(true);
    chart->insertActions(before,
                         {separator, toggle, tableAction_, logAction_, holdAction_, marksAction_});
}

bool GrowthViews::discreteShown() const {
    return discrete_->toggleAction()->isChecked();
}

bool GrowthViews::discreteReads(const char* cellName) const {
    if (std::strcmp(cellName, "K1") == 0)
        return discrete_->scheme() == DiscreteScheme::Verhulst;
    return true; // N0, r and T
}

void GrowthViews::buildFinished(std::optional<GrowthKind> kind, const GrowthParams& params) {
    builtKind_ = kind;
    builtParams_ = params;
    applyHold();
    drawTimeMarks();
    if (discreteShown())
        discrete_->rebuild();
}

void GrowthViews::applyScale() {
    const auto scale =
        logAction_->isChecked() ? TChart::ValueScale::Logarithmic : TChart::ValueScale::Linear;
    form_->Chart1->setValueScale(scale);
    discrete_->chart()->setValueScale(scale);
}

void GrowthViews::applyHold() {
    // Twice the capacity the cell holds now: the height at which J and S share the axis.
    const std::int32_t k = ExperimentCellValue(form_, "K1");
    const std::optional<double> held =
        holdAction_->isChecked() && k > 0 ? std::optional<double>(2.0 * k) : std::nullopt;
    for (TChart* chart : {form_->Chart1, discrete_->chart()})
        if (chart->heldValueAxis() != held)
            chart->holdValueAxis(held);
}

void GrowthViews::drawTimeMarks() {
    timeMarks_->clear();
    if (!marksAction_->isChecked() || !builtKind_ || form_->Series1->count() == 0)
        return;
    const SeriesPoints points = form_->Series1->points();
    const QVector<double> times = points.xs();
    const QVector<double> values = points.ys();
    const GrowthMarks marks = FindGrowthMarks(*builtKind_, builtParams_, times, values);
    if (marks.doubling)
        timeMarks_->addPoint(marks.doubling->t, marks.doubling->N, kMark,
                             tr("удвоение: t = %1, N = %2")
                                 .arg(Number(marks.doubling->t), Number(marks.doubling->N)));
    if (marks.inflection)
        timeMarks_->addPoint(marks.inflection->t, marks.inflection->N, kMark,
                             tr("перегиб: t = %1, N = K/2 = %2")
                                 .arg(Number(marks.inflection->t), Number(marks.inflection->N)));
    if (marks.capacity)
        timeMarks_->addLabel(builtParams_.Tmax, *marks.capacity, clBlue,
                             QStringLiteral("K = ") + Number(*marks.capacity));
}

ValueTableWindow* GrowthViews::tableWindow() const {
    return form_->findChild<ValueTableWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void GrowthViews::openTable() {
    if (tableWindow() != nullptr)
        return;
    ValueTableSource source;
    if (discreteShown()) {
        source.model = discrete_->modelCaption();
        source.parameters = discrete_->parameterLines();
        source.columns = {QStringLiteral("i"), QStringLiteral("t"), QStringLiteral("N"),
                          tr("точное"), tr("разность")};
        const DiscreteView* view = discrete_;
        source.rows = [view](std::int32_t interval) {
            std::vector<double> numbers;
            for (const DiscreteTableRow& row :
                 DiscreteTableRows(view->steps(), interval, view->params().Tmax)) {
                numbers.insert(numbers.end(), {static_cast<double>(row.i), row.t, row.N, row.exact,
                                               row.difference});
            }
            return numbers;
        };
    } else {
        if (builtKind_) {
            const GrowthModelEntry& model = GrowthCells().model(*builtKind_);
            source.model = QString::fromStdString(model.shownCaption());
            for (const GrowthCell* cell : model.cells)
                source.parameters.append(QString::fromUtf8(cell->symbol) + QStringLiteral(" = ") +
                                         QString::fromStdString(FormatParameterValue(
                                             cell->kind, builtParams_.*(cell->member))));
        } else {
            source.model = tr("не построена");
        }
        source.columns = {QStringLiteral("i"), QStringLiteral("t"), QStringLiteral("N")};
        const TChartSeries* curve = form_->Series1;
        const double duration = builtKind_ ? builtParams_.Tmax : 0.0;
        source.rows = [curve, duration](std::int32_t interval) {
            const SeriesPoints points = curve->points();
            std::vector<double> numbers;
            for (std::size_t at : TableRowIndices(
                     static_cast<std::size_t>(points.size()),
                     [&](std::size_t i) { return points.x(static_cast<qsizetype>(i)); }, interval,
                     duration)) {
                const auto i = static_cast<qsizetype>(at);
                numbers.insert(numbers.end(), {static_cast<double>(at), points.x(i), points.y(i)});
            }
            return numbers;
        };
    }
    // Saved and printed as the shown chart's own data, with the same questions and safety.
    const ChartReport* report = &(discreteShown() ? discrete_->tools() : timeTools_)->report();
    ValueTableOutput output;
    output.save = [report](QWidget* parent, const QString& caption, const QString& filters,
                           const QStringList& suffixes, const QByteArray& bytes) {
        report->saveBytes(parent, caption, filters, suffixes, tr("таблица"), bytes);
    };
    output.print = [report](QWidget* parent, std::function<int(const QRectF&)> pages,
                            std::function<void(int, QPainter*, const QRectF&)> paint) {
        report->printPages(parent, tr("Не удалось напечатать таблицу."), pages, paint);
    };
    auto* window = new ValueTableWindow(form_, std::move(source), std::move(output));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the main window, so that no build changes the samples under it.
    window->setWindowModality(Qt::WindowModal);
    window->show();
    window->activateWindow(); // its keys work at once
}

} // namespace pop::growth
