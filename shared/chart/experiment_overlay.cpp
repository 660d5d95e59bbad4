// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment data commands of a chart, its point markers and its caption.
#include "experiment_overlay.h"

#include "application.h"
#include "caption_band.h"
#include "fit_progress.h"
#include "platform_colours.h"
#include "tchart.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {
namespace {

// The curves' colours: species 1 blue, species 2 red.
const QColor kSpeciesColours[] = {clBlue, clRed};
constexpr double kMarkerSize = 7;
constexpr int kCaptionRank = 10; // the first of the chart band's boxes

// Restores the cursor however the fit ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QAction* MakeAction(QObject* parent, const char* objectName, const QString& text,
                    const QKeySequence& shortcut) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

} // namespace

ExperimentOverlay::ExperimentOverlay(TChart* chart, Hooks hooks)
    : QObject(chart), chart_(chart), hooks_(std::move(hooks)), menu_(new QMenu(chart)),
      progressDelay_(FitProgressDialog::kShowAfterMs) {
    setObjectName(QStringLiteral("ExperimentOverlay"));
    menu_->setObjectName(QStringLiteral("ExperimentDataMenu"));
    menu_->setTitle(tr("Данные опыта"));
    separator_ = new QAction(this);
    separator_->setSeparator(true);
    dataAction_ = MakeAction(this, "ExperimentDataAction", tr("Данные опыта"),
                             QKeySequence(Qt::CTRL | Qt::Key_D));
    dataAction_->setMenu(menu_);
    fitAction_ = MakeAction(this, "ExperimentFitAction", tr("Подобрать параметры"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    removeAction_ = MakeAction(this, "ExperimentRemoveAction", tr("Убрать данные"), {});

    // The shortcut opens the list at the chart; from a context menu the list opens as its
    // submenu. Either way it is filled for the model chosen at that moment.
    connect(dataAction_, &QAction::triggered, this,
            [this] { RunHandler([this] { popUpMenu(); }); });
    connect(menu_, &QMenu::aboutToShow, this, [this] { RunHandler([this] { fillMenu(); }); });
    connect(fitAction_, &QAction::triggered, this, [this] { RunHandler([this] { fit(); }); });
    connect(removeAction_, &QAction::triggered, this, [this] { RunHandler([this] { remove(); }); });

    chart_->addAction(separator_);
    chart_->addAction(dataAction_);
    chart_->addAction(fitAction_);
    updateActions();
}

ExperimentOverlay::~ExperimentOverlay() = default;

// Marks the overlay as fitting for as long as it lives, however the fit ends.
class ExperimentOverlay::Fitting {
public:
    explicit Fitting(ExperimentOverlay* overlay) : overlay_(overlay) {
        overlay_->fitting_ = true;
        overlay_->updateActions();
    }
    ~Fitting() {
        overlay_->fitting_ = false;
        overlay_->updateActions();
    }
    Fitting(const Fitting&) = delete;
    Fitting& operator=(const Fitting&) = delete;

private:
    ExperimentOverlay* overlay_;
};

std::vector<const ExperimentSet*> ExperimentOverlay::offeredSets() const {
    std::vector<const ExperimentSet*> sets =
        hooks_.sets ? hooks_.sets() : std::vector<const ExperimentSet*>();
    if (own_ && hooks_.fits && hooks_.fits(*own_)) {
        sets.push_back(own_.get());
    }
    return sets;
}

void ExperimentOverlay::showOwnData(ExperimentSet set, bool build) {
    remove(); // before the old own set goes, should it be the one shown
    own_ = std::make_unique<ExperimentSet>(std::move(set));
    if (build) {
        choose(*own_);
    } else {
        show(*own_);
    }
}

void ExperimentOverlay::fillMenu() {
    menu_->clear(); // deletes the set entries, which the menu owns
    const std::vector<const ExperimentSet*> sets = offeredSets();
    for (const ExperimentSet* set : sets) {
        auto* entry = new QAction(QString::fromStdString(ShownTitle(*set)), menu_);
        entry->setObjectName(QStringLiteral("ExperimentSet_") + QString::fromStdString(set->name));
        entry->setCheckable(true);
        entry->setChecked(set == shown_);
        connect(entry, &QAction::triggered, this,
                [this, set] { RunHandler([this, set] { choose(*set); }); });
        menu_->addAction(entry);
    }
    if (sets.empty()) {
        QAction* none = menu_->addAction(tr("Нет данных опыта для этой модели"));
        none->setObjectName(QStringLiteral("ExperimentSetNone"));
        none->setEnabled(false);
    }
    menu_->addSeparator();
    menu_->addAction(removeAction_);
}

void ExperimentOverlay::popUpMenu() {
    // Opened at the plot's top-left corner, where the caption goes; the first entry is active,
    // so the arrows and Enter choose at once.
    menu_->popup(chart_->mapToGlobal(QPoint(8, 8)));
    if (!menu_->actions().isEmpty()) {
        menu_->setActiveAction(menu_->actions().constFirst());
    }
}

void ExperimentOverlay::choose(const ExperimentSet& set) {
    if (shown_ == &set) {
        remove();
        return;
    }
    show(set);
    // Built at once with the duration the set asked for, so that the cells and the chart agree;
    // the build's end covers the points and writes the caption.
    if (hooks_.build) {
        hooks_.build();
    } else {
        afterBuild();
    }
}

void ExperimentOverlay::show(const ExperimentSet& set) {
    remove();
    shown_ = &set;
    for (int species = 0; species < set.speciesCount; ++species) {
        std::vector<double> times, values;
        for (const ExperimentReading& reading : set.readings) {
            const double value = ScaledReading(set, reading, species);
            if (!std::isnan(value)) {
                times.push_back(reading.t);
                values.push_back(value);
            }
        }
        OverlayStyle style;
        style.pen = QPen(kSpeciesColours[species]);
        style.joined = false;
        style.marker = species == 0 ? OverlayMarker::Disc : OverlayMarker::Square;
        style.markerSize = kMarkerSize;
        style.name = QStringLiteral("ExperimentPoints%1").arg(species + 1);
        markers_.push_back(
            chart_->addOverlay(TChart::OverlayLayer::OverSeries, style, times, values));
        SetOverlayLegend(markers_.back(), set.speciesCount > 1
                                              ? tr("Данные опыта, вид %1").arg(species + 1)
                                              : tr("Данные опыта"));
    }
    chart_->setCalendarOrigin(set.calendarYear);
    updateActions();
    if (hooks_.chosen) {
        hooks_.chosen(set);
    }
}

void ExperimentOverlay::modelChanged() {
    if (shown_ == nullptr) {
        return;
    }
    const std::vector<const ExperimentSet*> sets =
        hooks_.sets ? hooks_.sets() : std::vector<const ExperimentSet*>();
    if (std::find(sets.begin(), sets.end(), shown_) == sets.end()) {
        remove();
    }
}

void ExperimentOverlay::remove() {
    if (shown_ == nullptr) {
        return;
    }
    for (QCPGraph* graph : markers_) {
        chart_->removeOverlay(graph);
    }
    markers_.clear();
    CaptionBand::of(chart_->plot())->removeBox(this);
    caption_.clear();
    shown_ = nullptr;
    notes_.clear();
    // The model's own ranges at once: its time span and the value axis its last build set.
    chart_->setExtraTimeSpan(this, 1, 0);
    if (raisedTo_ && chart_->LeftAxis().Maximum() == *raisedTo_) {
        chart_->LeftAxis().SetMaximum(modelMaximum_);
    }
    raisedTo_.reset();
    chart_->setCalendarOrigin(std::nullopt);
    chart_->setSummaryAddition(QString());
    updateActions();
}

void ExperimentOverlay::fit() {
    if (shown_ == nullptr || !hooks_.fit || fitting_) {
        return;
    }
    if (const QString refusal = fitGuard_ ? fitGuard_() : QString(); !refusal.isEmpty()) {
        if (!notes_.contains(refusal)) {
            notes_.append(refusal);
        }
        updateCaption();
        return;
    }
    const std::vector<const ExperimentSet*> sets = offeredSets();
    if (std::find(sets.begin(), sets.end(), shown_) == sets.end()) {
        notes_ = QStringList{tr("Эти данные не подходят к выбранной модели")};
        updateCaption();
        return;
    }
    FitOutcome outcome;
    {
        // The event loop runs inside the fit: no second fit starts from it, nor a removal.
        const Fitting fitting(this);
        const BusyCursor busy;
        const FitProgressDialog progress(chart_->window(), progressDelay_);
        outcome = hooks_.fit(*shown_, progress.callback());
    }
    if (outcome.cancelled) {
        notes_.append(tr("Подбор прерван: значения в ячейках прежние"));
        updateCaption();
    } else if (!outcome.improved) {
        notes_.append(tr("Подбор: лучше текущих значений не найдено"));
        updateCaption();
    } else {
        fitNotes_ = outcome.limits;
        if (hooks_.build) {
            hooks_.build();
        }
        fitNotes_.clear();
    }
}

void ExperimentOverlay::afterBuild() {
    if (shown_ == nullptr) {
        return;
    }
    coverPoints();
    notes_ = hooks_.buildNotes ? hooks_.buildNotes(*shown_) : QStringList();
    notes_ += fitNotes_;
    updateCaption();
}

void ExperimentOverlay::coverPoints() {
    double first = 0, last = 0;
    bool any = false;
    for (const ExperimentReading& reading : shown_->readings) {
        first = any ? std::min(first, reading.t) : reading.t;
        last = any ? std::max(last, reading.t) : reading.t;
        any = true;
    }
    if (any) {
        chart_->setExtraTimeSpan(this, first, last);
    }
    // A maximum other than the one the points asked for is the model's: set by a build, or the
    // chart's own before any. A failed build leaves the raised one, and the model's stays known.
    const double current = chart_->LeftAxis().Maximum();
    if (!raisedTo_ || current != *raisedTo_) {
        modelMaximum_ = current;
        raisedTo_.reset();
    }
    const double top = LargestScaledReading(*shown_) * kAxisHeadroom;
    if (current < top) {
        chart_->LeftAxis().SetMaximum(top);
        raisedTo_ = top;
    }
}

void ExperimentOverlay::updateCaption() {
    QStringList lines{QString::fromStdString(ShownCaption(*shown_))};
    lines += notes_;
    // In the chart's band above the plot, never over the points or the curves.
    caption_ = lines.join(QLatin1Char('\n'));
    CaptionBox box;
    for (const QString& line : lines)
        box.rows.push_back({line, {}});
    CaptionBand::of(chart_->plot())->setBox(this, kCaptionRank, std::move(box));
    chart_->setSummaryAddition(tr("Данные опыта: ") + lines.join(QStringLiteral(". ")));
}

void ExperimentOverlay::updateActions() {
    fitAction_->setEnabled(shown_ != nullptr && !fitting_);
    removeAction_->setEnabled(shown_ != nullptr && !fitting_);
}

QString ExperimentOverlay::captionText() const {
    return caption_;
}

QString ExperimentOverlay::DecimalComma(double value, int decimals) {
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    QString text = russian.toString(value, 'f', decimals);
    // A minus sign, not a hyphen, before a negative R².
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text;
}

} // namespace pop
