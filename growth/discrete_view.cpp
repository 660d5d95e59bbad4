// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's discrete model: its controls, its run of the scheme, its chart and marks.
#include "discrete_view.h"

#include "application.h"
#include "chart_marks.h"
#include "chart_text.h"
#include "chart_tools.h"
#include "exceptions.h"
#include "form_support.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "platform_colours.h"
#include "tchart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cstdint>

namespace pop::growth {

namespace {

const QColor kExact(70, 70, 70);
const QColor kHarvest(0, 128, 0);
constexpr int kControlsHeight = 30;
constexpr int kCellWidth = 61;
constexpr int kCellHeight = 25;
// The exact solution is drawn on a grid at least this fine, whatever the step: the finest step
// whose grid has at most this many points, never coarser than the scheme's own.
constexpr std::int64_t kExactPoints = 200001;

QString Number(double value) {
    return QString::fromStdString(FormatChartNumber(value));
}

QString StepText(std::int32_t hundredths) {
    return QString::fromStdString(FormatParameterValue(CellKind::HundredthsCell, hundredths))
        .remove(QRegularExpression(QStringLiteral(",?0+$")));
}

} // namespace

DiscreteView::DiscreteView(QWidget* parent, std::function<DiscreteParams()> cells,
                           std::function<void(bool noCapacity)> failed)
    : QWidget(parent), cells_(std::move(cells)), failed_(std::move(failed)),
      chart_(new TChart(this)), marks_(nullptr), toggleAction_(new QAction(this)) {
    setObjectName(QStringLiteral("DiscreteView"));
    setAccessibleName(tr("Дискретная модель"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createControls();
    layout->addWidget(controls_);
    layout->addWidget(chart_, 1);

    chart_->setObjectName(QStringLiteral("DiscreteChart"));
    chart_->setAccessibleName(tr("График дискретной модели"));
    chart_->setBackgroundColour(palette().color(QPalette::Button));
    // In drawing order: the line at K, the exact solution, the steps over both.
    lineSeries_ = chart_->addSeries(QStringLiteral("DiscreteLine"), SeriesKind::Line, clBlue);
    lineSeries_->setTitle(tr("Поддерживающая ёмкость среды (K)"));
    exactSeries_ = chart_->addSeries(QStringLiteral("DiscreteExact"), SeriesKind::FastLine, kExact);
    exactSeries_->graph()->setPen(QPen(kExact, 1, Qt::DashLine));
    exactSeries_->setTitle(tr("Точное решение"));
    stepSeries_ = chart_->addSeries(QStringLiteral("DiscreteSteps"), SeriesKind::FastLine, clBlue);
    stepSeries_->graph()->setLineStyle(QCPGraph::lsNone);
    stepSeries_->graph()->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDisc, clBlue, clBlue, 5));
    stepSeries_->setTitle(tr("Шаги схемы"));
    chart_->LeftAxis().SetMaximum(10);
    marks_ = std::make_unique<ChartMarks>(chart_);

    // What the points and the dashes are, in the plot's corner.
    legend_ = new QCPItemText(chart_->plot());
    legend_->setObjectName(QStringLiteral("discreteLegend"));
    legend_->position->setType(QCPItemPosition::ptAxisRectRatio);
    legend_->position->setCoords(0.01, 0.0);
    legend_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    legend_->setFont(chart_->font());
    legend_->setText(tr("Точки — шаги схемы, пунктир — точное решение"));
    chart_->installEventFilter(this); // the legend follows the chart's font

    tools_ =
        new ChartTools(chart_, {{stepSeries_, QStringLiteral("N")}, {exactSeries_, tr("точное")}});

    toggleAction_->setText(tr("Дискретная модель"));
    toggleAction_->setObjectName(QStringLiteral("DiscreteModelAction"));
    toggleAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    toggleAction_->setShortcutContext(Qt::WindowShortcut);
    toggleAction_->setCheckable(true);
    connect(toggleAction_, &QAction::toggled, this,
            [this](bool on) { RunHandler([&] { show(on); }); });
    hide();
}

DiscreteView::~DiscreteView() = default;

bool DiscreteView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::FontChange) {
        legend_->setFont(chart_->font());
        chart_->requestRedraw();
    }
    return QWidget::eventFilter(watched, event);
}

void DiscreteView::createControls() {
    controls_ = new QWidget(this);
    controls_->setObjectName(QStringLiteral("DiscreteControls"));
    controls_->setFixedHeight(kControlsHeight);
    auto* row = new QHBoxLayout(controls_);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(6);
    // A caption and the control it names (for a cell: the cell, named through its edit).
    auto caption = [this, row](const char* name, const QString& text, QWidget* buddy,
                               QWidget* control) {
        auto* label = new QLabel(text, controls_);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(buddy);
        row->addWidget(label);
        row->addWidget(control);
        return label;
    };
    auto combo = [this](const char* name, const QString& spoken, const QStringList& items) {
        auto* box = new QComboBox(controls_);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(spoken);
        box->addItems(items);
        return box;
    };

    schemeBox_ =
        combo("DiscreteSchemeBox", tr("Схема"), {tr("неограниченный рост"), tr("Ферхюльста")});
    schemeBox_->setToolTip(
        tr("Неограниченный рост: N(i+1) = N(i) + r·Δt·N(i). Ферхюльста: N(i+1) = N(i) + "
           "r·Δt·N(i)·(1 − N(i)/K)."));
    caption("DiscreteSchemeLabel", tr("Схема:"), schemeBox_, schemeBox_);
    QStringList steps;
    for (std::int32_t step : kDiscreteSteps)
        steps.append(StepText(step));
    stepBox_ = combo("DiscreteStepBox", tr("Шаг Δt"), steps);
    stepBox_->setToolTip(tr("Шаг по времени: на сколько единиц времени "
                            "продвигается расчёт за один шаг."));
    caption("DiscreteStepLabel", tr("Шаг Δt:"), stepBox_, stepBox_);
    harvestBox_ = combo("DiscreteHarvestBox", tr("Отлов"),
                        {tr("нет"), tr("постоянный (h)"), tr("пропорциональный (E)")});
    harvestBox_->setToolTip(
        tr("Постоянный: за единицу времени изымают h особей. Пропорциональный: за единицу времени "
           "изымают долю E популяции."));
    caption("DiscreteHarvestLabel", tr("Отлов:"), harvestBox_, harvestBox_);

    auto cell = [this](const CellDefinition& definition, const QString& spoken) {
        ParameterCell* made = MakeParameterCell(definition, controls_, {0, 0});
        made->setFixedSize(kCellWidth, kCellHeight);
        made->setAccessibleParameter(spoken, CellAccessibleDescription(definition.kind));
        return made;
    };
    catchCell_ = cell({"H", CellKind::IntegerCell, "  1 ", "MEH", "SBH"},
                      tr("Отлов h, особей за единицу времени"));
    catchLabel_ =
        caption("DiscreteCatchLabel", QStringLiteral("h ="), catchCell_->edit(), catchCell_);
    shareCell_ = cell({"E", CellKind::HundredthsCell, "  ,2 ", "MEE", "SBE"},
                      tr("Отлов E, доля популяции за единицу времени"));
    shareLabel_ =
        caption("DiscreteShareLabel", QStringLiteral("E ="), shareCell_->edit(), shareCell_);
    row->addStretch(1);

    for (QComboBox* box : {schemeBox_, stepBox_, harvestBox_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { controlsChanged(); });
    for (ParameterCell* harvestCell : {catchCell_, shareCell_})
        connect(harvestCell, &ParameterCell::valueChanged, this, [this] { controlsChanged(); });
    controlsChanged(); // the harvest cells shown as the harvest box says
}

QList<QWidget*> DiscreteView::tabOrder() const {
    return {schemeBox_, stepBox_, harvestBox_, catchCell_->edit(), shareCell_->edit(), chart_};
}

void DiscreteView::attach(TChart* timeChart, QWidget* buttonPanel, int buttonTop) {
    timeChart_ = timeChart;
    button_ = new QPushButton(tr("Дискретная"), buttonPanel);
    button_->setObjectName(QStringLiteral("DiscreteButton"));
    button_->setAccessibleName(tr("Дискретная модель"));
    button_->setToolTip(tr("Дискретная модель (Ctrl+R)"));
    button_->setGeometry(0, buttonTop, 85, 25);
    button_->setCheckable(true);
    // Enter builds through the window's key preview; a default button would act a second time.
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::toggled, toggleAction_, &QAction::setChecked);
    connect(toggleAction_, &QAction::toggled, button_, &QPushButton::setChecked);
    // One action on both charts: a hidden widget's shortcuts do not work, and the action's
    // shortcut is registered once, so it fires from whichever view is shown.
    for (TChart* chart : {timeChart, chart_}) {
        chart->addAction(toggleAction_);
    }
    placeAt(timeChart->geometry());
}

void DiscreteView::placeAt(const QRect& place) {
    setGeometry(place);
    // A hidden widget's layout waits until it is shown: the parts would keep the places of an
    // earlier size (the window's scale, say) meanwhile.
    layout()->activate();
    for (QWidget* part : findChildren<QWidget*>()) // each before the parts inside it
        if (part->layout() != nullptr)
            part->layout()->activate();
}

DiscreteScheme DiscreteView::scheme() const {
    return schemeBox_->currentIndex() == 1 ? DiscreteScheme::Verhulst : DiscreteScheme::Unlimited;
}

void DiscreteView::controlsChanged() {
    const int harvest = harvestBox_->currentIndex();
    const bool fixed = harvest == static_cast<int>(DiscreteHarvest::Fixed);
    const bool share = harvest == static_cast<int>(DiscreteHarvest::Proportional);
    catchLabel_->setVisible(fixed);
    catchCell_->setVisible(fixed);
    shareLabel_->setVisible(share);
    shareCell_->setVisible(share);
    if (isVisible())
        RunHandler([this] { rebuild(); });
}

void DiscreteView::show(bool view) {
    if (timeChart_ == nullptr) {
        setVisible(view);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus == timeChart_ || focus == chart_;
    if (view) {
        placeAt(timeChart_->geometry());
        QWidget::show();
        raise();
        timeChart_->hide();
        if (hadFocus)
            chart_->setFocus(Qt::OtherFocusReason);
    } else {
        timeChart_->show();
        hide();
        if (hadFocus)
            timeChart_->setFocus(Qt::OtherFocusReason);
    }
    emit shownChanged(view);
    if (view)
        rebuild();
}

void DiscreteView::rebuild() {
    DiscreteParams params = cells_();
    params.DT = kDiscreteSteps.at(static_cast<std::size_t>(std::max(0, stepBox_->currentIndex())));
    params.harvest = static_cast<DiscreteHarvest>(std::max(0, harvestBox_->currentIndex()));
    params.H = params.harvest == DiscreteHarvest::Fixed          ? catchCell_->tag()
               : params.harvest == DiscreteHarvest::Proportional ? shareCell_->tag()
                                                                 : 0;
    const DiscreteScheme scheme = this->scheme();
    params_ = params;
    runScheme_ = scheme;
    marks_->clear();
    steps_.clear();
    result_.reset();
    for (TChartSeries* series : {lineSeries_, exactSeries_, stepSeries_})
        series->Clear();
    try {
        steps_.reserve(static_cast<std::size_t>(DiscreteStepCount(params)));
        const DiscreteResult result = RunDiscrete(
            scheme, params, [this](const DiscreteStep& step) { steps_.push_back(step); });
        // The exact solution on a finer grid of the same times, so that its curve is smooth
        // between the steps; the same closed form gives the same values at the steps' times.
        DiscreteParams fine = params;
        for (std::int32_t step : kDiscreteSteps) {
            fine.DT = step;
            if (step <= params.DT && DiscreteStepCount(fine) <= kExactPoints)
                break;
        }
        if (DiscreteStepCount(fine) > kExactPoints)
            fine.DT = params.DT;
        exactSeries_->reserve(static_cast<int>(DiscreteStepCount(fine)));
        try {
            RunDiscrete(scheme, fine, [this](const DiscreteStep& step) {
                exactSeries_->AddXY(step.t, step.exact, QString(), kExact);
            });
        } catch (const EMathError&) {
            // The finer scheme left the range where the chosen one did not: the exact values
            // at the steps stand for the curve.
            exactSeries_->Clear();
            for (const DiscreteStep& step : steps_)
                exactSeries_->AddXY(step.t, step.exact, QString(), kExact);
        }
        stepSeries_->reserve(static_cast<int>(steps_.size()));
        for (const DiscreteStep& step : steps_)
            stepSeries_->AddXY(step.t, step.N, QString(), clBlue);
        // Many points are drawn smaller, so that they stay points.
        const int size = steps_.size() > 2000 ? 2 : steps_.size() > 200 ? 3 : 5;
        stepSeries_->graph()->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssDisc, clBlue, clBlue, size));
        if (result.line) {
            lineSeries_->AddXY(0, result.line->level, QString(), clBlue);
            lineSeries_->AddXY(result.line->duration, result.line->level, QString(), clBlue);
        }
        chart_->LeftAxis().SetMaximum(result.axisMaximum);
        result_ = result;
        drawMarks();
        ChartRun run;
        run.model = modelCaption();
        run.parameters.push_back(RunParameter{std::string(), run.model.toStdString()});
        for (const QString& line : parameterLines()) {
            const qsizetype equals = line.indexOf(QStringLiteral(" = "));
            run.parameters.push_back(
                RunParameter{line.left(equals).toStdString(), line.mid(equals + 3).toStdString()});
        }
        tools_->buildFinished(run);
    } catch (const EMathError&) {
        steps_.clear();
        result_.reset();
        marks_->clear();
        for (TChartSeries* series : {lineSeries_, exactSeries_, stepSeries_})
            series->Clear();
        if (failed_)
            failed_(scheme == DiscreteScheme::Verhulst && params.K1 == 0);
    }
    emit runFinished();
}

void DiscreteView::drawMarks() {
    const DiscreteResult& result = *result_;
    const double duration = params_.Tmax;
    if (result.line)
        marks_->addLabel(duration, result.line->level, clBlue,
                         QStringLiteral("K = ") + Number(result.line->level));
    if (result.maximumCatch) {
        const SustainableCatch& most = *result.maximumCatch;
        const bool tooMuch = params_.H > most.rate;
        marks_->addLevel(most.level, 0, duration, kHarvest,
                         tr("K/2 = %1: наибольший устойчивый отлов rK/4 = %2%3")
                             .arg(Number(most.level), Number(most.rate),
                                  tooMuch ? tr(" < h: популяция гибнет") : QString()));
    }
    if (result.harvestedLevel && (params_.harvest == DiscreteHarvest::Proportional ||
                                  *result.harvestedLevel != result.maximumCatch->level)) {
        const QString formula = params_.harvest == DiscreteHarvest::Proportional
                                    ? QStringLiteral("N* = K(1 − E/r) = ")
                                    : QStringLiteral("N* = ");
        marks_->addLevel(*result.harvestedLevel, 0, duration, kHarvest,
                         formula + Number(*result.harvestedLevel));
    }
    if (result.extinction)
        marks_->addRing(result.extinction->t, 0, clRed,
                        tr("N = 0 на шаге %1 (t = %2)")
                            .arg(result.extinction->i)
                            .arg(Number(result.extinction->t)));
}

QString DiscreteView::modelCaption() const {
    return runScheme_ == DiscreteScheme::Verhulst ? tr("Дискретная модель Ферхюльста")
                                                  : tr("Дискретная модель неограниченного роста");
}

QStringList DiscreteView::parameterLines() const {
    auto whole = [](std::int32_t value) {
        return QString::fromStdString(FormatParameterValue(CellKind::IntegerCell, value));
    };
    auto hundredths = [](std::int32_t value) {
        return QString::fromStdString(FormatParameterValue(CellKind::HundredthsCell, value));
    };
    QStringList lines{QStringLiteral("N0 = ") + whole(params_.N01)};
    if (runScheme_ == DiscreteScheme::Verhulst)
        lines.append(QStringLiteral("K = ") + whole(params_.K1));
    lines.append(QStringLiteral("r = ") + hundredths(params_.R1));
    lines.append(QStringLiteral("T = ") + whole(params_.Tmax));
    lines.append(QStringLiteral("Δt = ") + StepText(params_.DT));
    switch (params_.harvest) {
    case DiscreteHarvest::None:
        lines.append(tr("отлов = нет"));
        break;
    case DiscreteHarvest::Fixed:
        lines.append(QStringLiteral("h = ") + whole(params_.H));
        break;
    case DiscreteHarvest::Proportional:
        lines.append(QStringLiteral("E = ") + hundredths(params_.H));
        break;
    }
    return lines;
}

} // namespace pop::growth
