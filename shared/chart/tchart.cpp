// SPDX-License-Identifier: GPL-3.0-or-later
// The chart view: the axes, the home view, zoom and its animation, panning, keys, margins,
// the frame and what a screen reader hears; the plot widget inside it draws.
#include "tchart.h"

#include "accessible_factory.h"
#include "caption_band.h"
#include "chart_plot.h"
#include "chart_text.h"
#include "chart_ticks.h"
#include "chart_timing.h"
#include "double_bevel.h"
#include "exceptions.h"
#include "unclipped_graph.h"
#include "user_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pop {

namespace {

constexpr int kAnimationIntervalMs = 15;
constexpr int kTitleSpace = 16;
constexpr int kBevel = 2;
constexpr int kMinimumPlotSize = 16;
constexpr double kYearParts = 1e6; // a dated time is written to a millionth of a year
// The size an overlay's style gives its markers, kept on the plottable.
const char* const kStyleMarkerSize = "popStyleMarkerSize";

// Numbers as the axis labels write them (see FormatAxisNumber).
QString SpokenNumber(double value) {
    return QString::fromStdString(FormatAxisNumber(value));
}

// The chart speaks as one Chart item: its summary as the description, the key help as the help
// text. The plot widget inside it is only its drawing surface and stays out of the tree, so no
// unnamed item follows the chart.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Help) {
            const QString& extra = static_cast<const TChart*>(widget())->usageHintExtra();
            return extra.isEmpty() ? TChart::usageHint()
                                   : TChart::usageHint() + QLatin1Char(' ') + extra;
        }
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

void InstallChartAccessibleFactory() {
    InstallAccessible<TChart, ChartAccessible>();
}

} // namespace

// ---- axes ----

double TChartAxis::Minimum() const {
    return automatic_ ? chart_->homeView().xLower : 0.0;
}

double TChartAxis::Maximum() const {
    return automatic_ ? chart_->homeView().xUpper : maximum_;
}

void TChartAxis::SetMaximum(double maximum) {
    if (!(maximum >= Minimum()))
        throw Exception("Axis Maximum Value must be >= Minimum");
    maximum_ = maximum;
    if (automatic_)
        return;
    chart_->stopAnimation();
    const TChart::View home = chart_->homeView();
    chart_->view_.yLower = home.yLower;
    chart_->view_.yUpper = home.yUpper;
    chart_->markDirty();
}

double TChartAxis::visibleMinimum() const {
    return automatic_ ? chart_->currentView().xLower : chart_->currentView().yLower;
}

double TChartAxis::visibleMaximum() const {
    return automatic_ ? chart_->currentView().xUpper : chart_->currentView().yUpper;
}

// ---- chart ----

TChart::TChart(QWidget* parent)
    : QWidget(parent), plot_(new ChartPlot(this)), leftTicker_(new LeftAxisTicker),
      timeTicker_(new TimeTicker), linearTicker_(leftTicker_), logTickerOf_(new LogAxisTicker),
      logTicker_(logTickerOf_), leftAxis_(this, false), bottomAxis_(this, true),
      animationTimer_(new QTimer(this)) {
    InstallChartAccessibleFactory();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBevel, kBevel, kBevel, kBevel);
    layout->addWidget(plot_);
    // The plot cannot draw into an empty buffer (Qt warns on every repaint): when a window is
    // squeezed below its minimum, the plot keeps a few pixels and is cut off instead.
    plot_->setMinimumSize(kMinimumPlotSize, kMinimumPlotSize);
    setFocusPolicy(Qt::StrongFocus);
    plot_->setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("График"));

    // Russian decimal comma and group separator in every tick label.
    plot_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    plot_->setPlottingHint(QCP::phFastPolylines, true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->legend->setVisible(false);
    // Nothing is drawn on the overlay layer: drawn with the others, it needs no buffer of its own
    // (a buffer the size of the plot, cleared and composited on every paint).
    if (QCPLayer* overlay = plot_->layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmLogical);

    QCPAxisRect* rect = plot_->axisRect();
    rect->setBackground(Qt::NoBrush); // the back wall is not painted
    rect->setAutoMargins(QCP::msLeft | QCP::msBottom);

    QCPAxis* axes[] = {plot_->xAxis, plot_->yAxis};
    for (QCPAxis* axis : axes) {
        axis->setBasePen(Qt::NoPen);
        axis->setTickLength(0, 4);
        axis->setSubTickLength(0, 2);
        // "gb": shortest form, powers of ten written as 5,5·10²² instead of 5,5e+22.
        axis->setNumberFormat(QStringLiteral("gb"));
        axis->setNumberPrecision(6);
        axis->setPadding(1);
    }
    plot_->xAxis->setLabel(tr("Время"));
    plot_->yAxis->setLabel(tr("Количество особей"));
    plot_->yAxis->setTicker(linearTicker_);
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(timeTicker_));
    plot_->xAxis2->setVisible(false);
    plot_->yAxis2->setVisible(false);

    applyFont();

    setBackgroundColour(palette().color(QPalette::Button));

    animationTimer_->setInterval(kAnimationIntervalMs);
    connect(animationTimer_, &QTimer::timeout, this, &TChart::animationTick);

    view_ = homeView();
    applyView();
    updateAccessibleSummary();
}

TChart::~TChart() = default;

QString TChart::usageHint() {
    return tr(
        "Численность особей во времени. Выделите область мышью вправо вниз, чтобы увеличить её, "
        "влево вверх, чтобы вернуть масштаб; правая кнопка сдвигает график. Клавиши: плюс и "
        "минус меняют масштаб, ноль возвращает его, стрелки сдвигают график.");
}

QString TChart::accessibleSummary() const {
    QStringList parts;
    for (const auto& series : series_) {
        const QVector<QCPGraphData>& points = series->storedPoints();
        if (points.isEmpty() || series->title_.isEmpty())
            continue;
        const QString last = SpokenNumber(points.constLast().value);
        if (series->kind_ == SeriesKind::Line) {
            parts.append(QStringLiteral("%1: %2").arg(series->title_, last));
        } else {
            // The number of points with its word in the language's plural form; through
            // UserText, so that the Russian form is right where no translation is installed too.
            const int count = static_cast<int>(points.size());
            const std::string words =
                UserText("pop::TChart", "%1: %n точек, в конце %2", nullptr, count);
            parts.append(QString::fromStdString(words).arg(series->title_, last));
        }
    }
    bool anyPoints = false;
    for (const auto& series : series_)
        anyPoints = anyPoints || !series->storedPoints().isEmpty();
    if (!anyPoints)
        return summaryAddition().isEmpty()
                   ? tr("График пуст")
                   : tr("График пуст") + QStringLiteral(". ") + summaryAddition();
    const View shown = currentView();
    // The windows add their reference lines first, so that the curves are drawn over them; a
    // listener wants the curves first, then the levels.
    std::reverse(parts.begin(), parts.end());
    // Whole sentences, so that a translation may order them as its language needs; dated data
    // speaks of years.
    const bool years = calendarOrigin_.has_value();
    const QString ranges =
        valueScale_ == ValueScale::Logarithmic
            ? (years ? tr("Год: от %1 до %2; количество особей (логарифмическая шкала): от %3 до "
                          "%4")
                     : tr("Время: от %1 до %2; количество особей (логарифмическая шкала): от %3 "
                          "до %4"))
            : (years ? tr("Год: от %1 до %2; количество особей: от %3 до %4")
                     : tr("Время: от %1 до %2; количество особей: от %3 до %4"));
    QString summary =
        ranges.arg(SpokenNumber(shownTime(shown.xLower)), SpokenNumber(shownTime(shown.xUpper)),
                   SpokenNumber(shown.yLower), SpokenNumber(shown.yUpper));
    for (const QString& part : parts)
        summary += QStringLiteral(". ") + part;
    if (!summaryAddition().isEmpty())
        summary += QStringLiteral(". ") + summaryAddition();
    return summary;
}

QCPGraph* TChart::addOverlay(OverlayLayer layer, const OverlayStyle& style,
                             std::span<const double> xs, std::span<const double> ys) {
    QCPLayer* on = plot_->layer(QStringLiteral("main")); // the series' own: drawn after them
    if (layer == OverlayLayer::UnderSeries) {
        const QString under = QStringLiteral("underSeries");
        if (plot_->layer(under) == nullptr)
            plot_->addLayer(under, on, QCustomPlot::limBelow);
        on = plot_->layer(under);
    }
    QCPGraph* graph = AddOverlayGraph(plot_, on, style, xs, ys);
    if (style.marker != OverlayMarker::None) {
        graph->setProperty(kStyleMarkerSize, style.markerSize);
        QCPScatterStyle scatter = graph->scatterStyle();
        scatter.setSize(style.markerSize * markerScale_);
        graph->setScatterStyle(scatter);
    }
    markDirty();
    return graph;
}

void TChart::setOverlayPoints(QCPGraph* overlay, std::span<const double> xs,
                              std::span<const double> ys) {
    SetOverlayPoints(overlay, xs, ys);
    markDirty();
}

void TChart::setOverlayPen(QCPGraph* overlay, const QPen& pen) {
    overlay->setPen(pen);
    markDirty();
}

void TChart::removeOverlay(QCPGraph* overlay) {
    if (overlay == nullptr)
        return;
    RemoveOverlay(overlay);
    markDirty();
}

QRect TChart::plotArea() const {
    return plot_->axisRect()->rect();
}

QPointF TChart::pixelOf(double x, double y) const {
    return {plot_->xAxis->coordToPixel(x), plot_->yAxis->coordToPixel(y)};
}

QPointF TChart::valueAt(QPointF pixel) const {
    return {plot_->xAxis->pixelToCoord(pixel.x()), plot_->yAxis->pixelToCoord(pixel.y())};
}

void TChart::setSummaryAddition(const void* source, const QString& addition) {
    auto it = std::find_if(summaryAdditions_.begin(), summaryAdditions_.end(),
                           [source](const auto& entry) { return entry.first == source; });
    if (it == summaryAdditions_.end())
        summaryAdditions_.emplace_back(source, addition);
    else
        it->second = addition;
    updateAccessibleSummary();
    markDirty();
}

QString TChart::summaryAddition() const {
    QStringList sentences;
    for (const auto& [source, sentence] : summaryAdditions_)
        if (!sentence.isEmpty())
            sentences.append(sentence);
    return sentences.join(QStringLiteral(". "));
}

void TChart::setExtraTimeSpan(const void* source, double lower, double upper) {
    std::erase_if(extraTimeSpans_,
                  [source](const ExtraSpan& span) { return span.source == source; });
    if (lower <= upper)
        extraTimeSpans_.push_back(ExtraSpan{source, lower, upper});
    dataChanged();
}

void TChart::setCalendarOrigin(std::optional<std::int32_t> origin) {
    if (origin == calendarOrigin_)
        return;
    calendarOrigin_ = origin;
    timeTicker_->setOrigin(origin.value_or(0));
    plot_->xAxis->setLabel(origin ? tr("Год") : tr("Время"));
    updateAccessibleSummary();
    markDirty();
    emit calendarChanged();
}

double TChart::shownTime(double t) const {
    if (!calendarOrigin_)
        return t;
    // Model time adds up its steps (19.999999999999996 for 20). To a millionth, the year drops
    // that dust and keeps every sample apart: a run's step is at least a thousandth.
    return std::round((*calendarOrigin_ + t) * kYearParts) / kYearParts;
}

QString TChart::timeHeading() const {
    return calendarOrigin_ ? tr("Год") : QStringLiteral("t");
}

void TChart::setDescriptionExtra(std::function<QString()> extra) {
    descriptionExtra_ = std::move(extra);
    updateAccessibleSummary();
}

void TChart::updateDescription() {
    updateAccessibleSummary();
}

void TChart::setDescriptionLead(const QString& lead) {
    descriptionLead_ = lead;
    updateAccessibleSummary();
}

void TChart::updateAccessibleSummary() {
    QString summary = accessibleSummary();
    if (descriptionExtra_) {
        const QString extra = descriptionExtra_();
        if (!extra.isEmpty())
            summary += QStringLiteral(". ") + extra;
    }
    if (!descriptionLead_.isEmpty())
        summary = descriptionLead_ + QLatin1Char('\n') + summary;
    // Qt tells a listening screen reader about the change itself.
    if (summary != accessibleDescription())
        setAccessibleDescription(summary);
}

TChartSeries* TChart::addSeries(const QString& name, SeriesKind kind, const QColor& colour) {
    QCPGraph* graph = new UnclippedGraph(plot_->xAxis, plot_->yAxis); // the plot owns it
    graph->setName(name);
    graph->setPen(QPen(colour, 1, kind == SeriesKind::Line ? Qt::DotLine : Qt::SolidLine));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAdaptiveSampling(kind == SeriesKind::FastLine);
    graph->setAntialiased(false);
    graph->removeFromLegend();
    series_.push_back(
        std::unique_ptr<TChartSeries>(new TChartSeries(this, graph, name, kind, colour)));
    applyClipping();
    dataChanged();
    return series_.back().get();
}

TChartAxis& TChart::LeftAxis() {
    return leftAxis_;
}
const TChartAxis& TChart::bottomAxis() const {
    return bottomAxis_;
}

void TChart::setBackgroundGradient(const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    background_ = QBrush(gradient);
    showBackground();
}

void TChart::setBackgroundColour(const QColor& colour) {
    background_ = QBrush(colour);
    showBackground();
}

void TChart::setWhiteBackground(bool white) {
    // Asked again after every build: a background set anew repaints the whole chart.
    if (white == whiteBackground_)
        return;
    whiteBackground_ = white;
    showBackground();
}

void TChart::showBackground() {
    plot_->setBackground(whiteBackground_ ? QBrush(Qt::white) : background_);
    plot_->update();
    update();
}

void TChart::setMarkerScale(double scale) {
    markerScale_ = scale;
    for (int i = 0; i < plot_->graphCount(); ++i) {
        QCPGraph* graph = plot_->graph(i);
        const QVariant size = graph->property(kStyleMarkerSize);
        if (!size.isValid())
            continue;
        QCPScatterStyle scatter = graph->scatterStyle();
        scatter.setSize(size.toDouble() * scale);
        graph->setScatterStyle(scatter);
    }
    markDirty();
}

QCustomPlot* TChart::plot() const {
    return plot_;
}

void TChart::resetZoom() {
    stopAnimation();
    const bool wasZoomed = zoomed_;
    zoomed_ = false;
    view_ = homeView();
    markDirty();
    if (wasZoomed)
        emit zoomChanged();
}

void TChart::zoomTo(double timeLower, double timeUpper, double valueLower, double valueUpper,
                    bool animated) {
    const View target{timeLower, timeUpper, valueLower, valueUpper};
    if (!(timeUpper > timeLower) || !(valueUpper > valueLower) ||
        (valueScale_ == ValueScale::Logarithmic && !(valueLower > 0)) ||
        !QCPRange::validRange(target.xLower, target.xUpper) ||
        !QCPRange::validRange(displayRange(target)))
        return;
    animateTo(target, true);
    if (!animated)
        finishZoomAnimation();
}

bool TChart::isZoomAnimating() const {
    return animationTimer_->isActive();
}

void TChart::advanceZoomAnimation() {
    if (isZoomAnimating())
        animationTick();
}

void TChart::finishZoomAnimation() {
    if (!isZoomAnimating())
        return;
    animationStep_ = kZoomSteps - 1;
    animationTick();
}

void TChart::replotIfNeeded() {
    if (!dirty_)
        return;
    dirty_ = false;
    prepareReplot();
    plot_->redraw();
}

void TChart::prepareReplot() {
    for (const auto& series : series_)
        series->handOver();
    if (valueScale_ == ValueScale::Logarithmic)
        logFloor_ = logBottom();
    applyView();
    updateMargins();
    updateAccessibleSummary(); // every drawing is prepared here
}

void TChart::markDirty() {
    // One update per change of state, not one per point: a million AddXY calls cost no paint.
    if (dirty_)
        return;
    dirty_ = true;
    plot_->update();
}

void TChart::dataChanged() {
    resetZoom();
    markDirty();
}

TChart::View TChart::homeView() const {
    bool any = false;
    double first = 0.0, last = 0.0;
    for (const auto& series : series_) {
        const QVector<QCPGraphData>& points = series->storedPoints();
        if (points.isEmpty())
            continue;
        const double lo = points.constFirst().key;
        const double hi = points.constLast().key;
        first = any ? std::min(first, lo) : lo;
        last = any ? std::max(last, hi) : hi;
        any = true;
    }
    for (const ExtraSpan& span : extraTimeSpans_) {
        first = any ? std::min(first, span.lower) : span.lower;
        last = any ? std::max(last, span.upper) : span.upper;
        any = true;
    }
    if (!any) {
        first = 0.0;
        last = 1.0;
    } else if (!(last > first)) {
        last = first + 1.0;
    }
    double bottom = leftAxis_.Minimum();
    double top = heldMaximum_ ? *heldMaximum_ : leftAxis_.Maximum();
    if (valueScale_ == ValueScale::Logarithmic) {
        if (!(top > kLowestLogValue))
            top = kEmptyAxisTop;
        bottom = logFloor_;
        if (!(bottom < top)) // everything lies above a held top: a decade below it
            bottom = std::pow(10.0, std::ceil(std::log10(top)) - 1);
    } else if (!(top > bottom)) {
        top = kEmptyAxisTop;
    }
    return View{first, last, bottom, top};
}

TChart::View TChart::currentView() const {
    return zoomed_ ? view_ : homeView();
}

void TChart::applyView() {
    if (!zoomed_ && !isZoomAnimating())
        view_ = homeView();
    plot_->xAxis->setRange(view_.xLower, view_.xUpper);
    plot_->yAxis->setRange(displayRange(view_));
    leftTicker_->SetTop(view_.yUpper);
    leftTicker_->SetBottom(view_.yLower);
    logTickerOf_->SetTop(view_.yUpper);
}

void TChart::animateTo(const View& target, bool endsZoomed) {
    stopAnimation();
    animationFrom_ = currentView();
    animationTo_ = target;
    animationStep_ = 0;
    animationEndsZoomed_ = endsZoomed;
    zoomed_ = true; // the in-between views are the animation's own
    view_ = animationFrom_;
    animationTimer_->start();
}

void TChart::animationTick() {
    ++animationStep_;
    const TimingScope timing("zoom tick", animationStep_);
    const double t = static_cast<double>(animationStep_) / kZoomSteps;
    auto between = [t](double from, double to) { return from + (to - from) * t; };
    // The value axis moves evenly in its own units (by equal ratios on a logarithmic axis).
    auto betweenValues = [&](double from, double to) {
        return valueOfUnit(between(valueUnit(from), valueUnit(to)));
    };
    if (animationStep_ >= kZoomSteps) {
        animationTimer_->stop();
        view_ = animationTo_;
        zoomed_ = animationEndsZoomed_;
    } else {
        view_ = View{between(animationFrom_.xLower, animationTo_.xLower),
                     between(animationFrom_.xUpper, animationTo_.xUpper),
                     betweenValues(animationFrom_.yLower, animationTo_.yLower),
                     betweenValues(animationFrom_.yUpper, animationTo_.yUpper)};
    }
    markDirty();
    if (!isZoomAnimating())
        emit zoomChanged();
}

void TChart::stopAnimation() {
    if (!isZoomAnimating())
        return;
    animationTimer_->stop();
    view_ = animationTo_;
    zoomed_ = animationEndsZoomed_;
    markDirty();
}

void TChart::zoomToPixels(const QRect& pixels) {
    replotIfNeeded(); // the pixel mapping must be the one on the screen
    QCPAxis* x = plot_->xAxis;
    QCPAxis* y = plot_->yAxis;
    const View target{x->pixelToCoord(pixels.left()), x->pixelToCoord(pixels.right()),
                      y->pixelToCoord(pixels.bottom()), y->pixelToCoord(pixels.top())};
    zoomTo(target.xLower, target.xUpper, target.yLower, target.yUpper, true);
}

void TChart::zoomByFactor(double factor) {
    const View from = currentView();
    const double xMid = (from.xLower + from.xUpper) / 2, xHalf = (from.xUpper - from.xLower) / 2;
    const double yLower = valueUnit(from.yLower), yUpper = valueUnit(from.yUpper);
    const double yMid = (yLower + yUpper) / 2, yHalf = (yUpper - yLower) / 2;
    zoomTo(xMid - xHalf * factor, xMid + xHalf * factor, valueOfUnit(yMid - yHalf * factor),
           valueOfUnit(yMid + yHalf * factor), true);
}

void TChart::panByPixels(int dx, int dy) {
    if (dx == 0 && dy == 0)
        return;
    replotIfNeeded();
    stopAnimation();
    view_ = currentView();
    QCPAxis* x = plot_->xAxis;
    QCPAxis* y = plot_->yAxis;
    const double xShift = x->pixelToCoord(0) - x->pixelToCoord(dx);
    // In the value axis' own units: by a ratio on a logarithmic axis.
    const double yShift = valueUnit(y->pixelToCoord(0)) - valueUnit(y->pixelToCoord(dy));
    view_.xLower += xShift;
    view_.xUpper += xShift;
    view_.yLower = valueOfUnit(valueUnit(view_.yLower) + yShift);
    view_.yUpper = valueOfUnit(valueUnit(view_.yUpper) + yShift);
    zoomed_ = true;
    markDirty();
}

void TChart::updateMargins() {
    // Top 5 % of the height, right 3 % of the width (how a desktop chart reads its margin
    // numbers); left and bottom hold only the axis labels and titles. A caption band above
    // stands apart on its own.
    const int top =
        CaptionBand::shownOn(plot_) ? 0 : static_cast<int>(std::lround(plot_->height() * 0.05));
    const int right = static_cast<int>(std::lround(plot_->width() * 0.03));
    plot_->axisRect()->setMargins(QMargins(0, top, std::max(right, 8), 0));
}

void TChart::applyFont() {
    // The axes keep copies of the font; they follow the chart's own.
    const int titleHeight = QFontMetrics(font()).height();
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setLabelFont(font());
        axis->setTickLabelFont(font());
        axis->setLabelPadding(std::max(0, kTitleSpace - titleHeight));
    }
    markDirty();
}

void TChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDoubleBevel(painter, rect(), palette());
}

void TChart::keyPressEvent(QKeyEvent* event) {
    const int step = 20; // pixels per arrow press
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomByFactor(0.5);
        break;
    case Qt::Key_Minus:
        zoomByFactor(2.0);
        break;
    case Qt::Key_0:
    case Qt::Key_Home:
        animateTo(homeView(), false);
        break;
    case Qt::Key_Left:
        panByPixels(step, 0);
        break;
    case Qt::Key_Right:
        panByPixels(-step, 0);
        break;
    case Qt::Key_Up:
        panByPixels(0, step);
        break;
    case Qt::Key_Down:
        panByPixels(0, -step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!isZoomAnimating())
        emit zoomChanged(); // a pan by key is complete at once
    event->accept();
}

void TChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    plot_->update();
}

void TChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    plot_->update();
}

} // namespace pop
