// SPDX-License-Identifier: GPL-3.0-or-later
// The time chart's looks, its legend and its table.
#include "time_chart_view.h"

#include "caption_band.h"
#include "run_comparison.h"
#include "tchart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <string>

namespace pop {

namespace {

// The legend's place among the band's boxes: after the data's caption and the kept runs.
constexpr int kLegendRank = 30;
constexpr double kMarkSize = 8;

SampleMarker MarkerOf(const QCPScatterStyle& scatter) {
    switch (scatter.shape()) {
    case QCPScatterStyle::ssDisc:
        return SampleMarker::Disc;
    case QCPScatterStyle::ssSquare:
        return SampleMarker::Square;
    case QCPScatterStyle::ssTriangle:
        return SampleMarker::Triangle;
    default:
        return SampleMarker::None;
    }
}

} // namespace

TimeChartView::TimeChartView(TChart* chart, std::vector<ChartCurve> curves,
                             RunComparison* comparison)
    : chart_(chart), curves_(std::move(curves)), comparison_(comparison) {}

QWidget* TimeChartView::viewWidget() const {
    return chart_;
}

QCustomPlot* TimeChartView::viewPlot() const {
    return chart_->plot();
}

void TimeChartView::prepareDrawing() {
    chart_->replotIfNeeded();
}

void TimeChartView::applyLook(const PlotLook& look) {
    look_ = look;
    chart_->setWhiteBackground(look.white());
    const double lines = look.lineFactor();
    for (int i = 0; i < chart_->seriesCount(); ++i)
        chart_->series(i)->setPenWidth(lines);
    comparison_->setLineScale(lines);
    chart_->setMarkerScale(look.markerFactor());
    const QFont font = look.font.value_or(chart_->font());
    QCustomPlot* plot = chart_->plot();
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
    }
    CaptionBand* band = CaptionBand::of(plot);
    band->setScale(look.scale);
    band->setFont(look.font);
    markSpecies(look.speciesMarked());
    showLegend(look.legendShown());
    chart_->requestRedraw();
}

void TimeChartView::markSpecies(bool on) {
    for (QCPGraph* mark : marks_)
        chart_->removeOverlay(mark);
    marks_.clear();
    if (!on)
        return;
    for (std::size_t i = 1; i < curves_.size(); ++i) {
        const SeriesPoints points = curves_[i].series->points();
        if (points.isEmpty())
            continue;
        // Evenly along the run, its first and last samples included.
        std::vector<double> xs, ys;
        const qsizetype last = points.size() - 1;
        qsizetype previous = -1;
        for (int k = 0; k < kSpeciesMarks; ++k) {
            const qsizetype index = last * k / (kSpeciesMarks - 1);
            if (index == previous)
                continue;
            previous = index;
            xs.push_back(points.x(index));
            ys.push_back(points.y(index));
        }
        OverlayStyle style;
        style.pen = QPen(curves_[i].series->colour(), look_.lineFactor());
        style.joined = false;
        style.marker = OverlayMarker::OpenTriangle;
        style.markerSize = kMarkSize;
        style.name = QStringLiteral("speciesMarks%1").arg(i + 1);
        marks_.push_back(chart_->addOverlay(TChart::OverlayLayer::OverSeries, style, xs, ys));
    }
}

void TimeChartView::showLegend(bool on) {
    CaptionBand* band = CaptionBand::of(chart_->plot());
    if (!on) {
        band->removeBox(this);
        return;
    }
    CaptionBox box;
    box.flowing = true;
    // The windows add their reference lines first, so that the curves are drawn over them; the
    // legend names the curves first.
    for (int i = chart_->seriesCount() - 1; i >= 0; --i) {
        const TChartSeries* series = chart_->series(i);
        if (series->title().isEmpty() || series->count() == 0)
            continue;
        CaptionRow row{series->title(), {}};
        row.sample.line = series->graph()->pen();
        const auto marked =
            std::find_if(curves_.begin() + std::min<std::size_t>(1, curves_.size()), curves_.end(),
                         [series](const ChartCurve& curve) { return curve.series == series; });
        if (!marks_.empty() && marked != curves_.end()) {
            row.sample.marker = SampleMarker::Triangle;
            row.sample.markerPen = QPen(series->colour(), look_.lineFactor());
            row.sample.markerBrush = Qt::white;
            row.sample.markerSize = kMarkSize * look_.markerFactor() / look_.scale;
        }
        box.rows.push_back(std::move(row));
    }
    QCustomPlot* plot = chart_->plot();
    for (int i = 0; i < plot->plottableCount(); ++i) {
        const QCPAbstractPlottable* overlay = plot->plottable(i);
        const QString text = OverlayLegend(overlay);
        const auto* graph = qobject_cast<const QCPGraph*>(overlay);
        if (text.isEmpty() || graph == nullptr || graph->dataCount() == 0)
            continue;
        CaptionRow row{text, {}};
        const QCPScatterStyle scatter = graph->scatterStyle();
        row.sample.marker = MarkerOf(scatter);
        row.sample.markerPen = scatter.pen();
        row.sample.markerBrush = scatter.brush();
        row.sample.markerSize = scatter.size() / look_.scale;
        if (graph->lineStyle() != QCPGraph::lsNone)
            row.sample.line = graph->pen();
        box.rows.push_back(std::move(row));
    }
    band->setBox(this, kLegendRank, std::move(box));
}

void TimeChartView::refreshLegend() {
    const bool shown = CaptionBand::shownOn(chart_->plot());
    showLegend(look_.legendShown());
    // The band came or went within a drawing already laid out: the chart's margins follow it
    // in the next one.
    if (CaptionBand::shownOn(chart_->plot()) != shown)
        chart_->requestRedraw();
}

QString TimeChartView::dataTable(char separator, const QString& rowEnd) const {
    // Dated data gives its years; the model's own time otherwise.
    std::vector<std::string> header{chart_->timeHeading().toStdString()};
    std::vector<std::vector<double>> columns;
    if (!curves_.empty()) {
        const QVector<double> time = curves_.front().series->points().xs();
        columns.emplace_back();
        for (const double t : time)
            columns.back().push_back(chart_->shownTime(t));
    }
    for (const ChartCurve& curve : curves_) {
        header.push_back(curve.label.toStdString());
        const QVector<double> values = curve.series->points().ys();
        columns.emplace_back(values.begin(), values.end());
    }
    return QString::fromStdString(
        FormatSampleTable(header, columns, separator, rowEnd.toStdString()));
}

} // namespace pop
