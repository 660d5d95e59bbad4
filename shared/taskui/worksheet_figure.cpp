// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's chart: a chart of its own fed with the build, dressed for paper, drawn on the
// page.
#include "worksheet_figure.h"

#include "chart_report.h"
#include "run_comparison.h"
#include "tchart.h"
#include "time_chart_view.h"

#include <QRectF>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {

void PaintFigure(QCPPainter* painter, const QRectF& area, const FigureData& data,
                 const QFont& font) {
    const int width = static_cast<int>(std::floor(area.width()));
    const int height = static_cast<int>(std::floor(area.height()));

    // A chart of the page's own, never shown: its plot is only ever drawn onto the page.
    TChart chart;
    chart.setFont(font);
    for (const FigureLine& line : data.lines) {
        TChartSeries* series = chart.addSeries(line.label, SeriesKind::Line, line.colour);
        series->setTitle(line.label);
        series->AddXY(0, line.level, QString(), line.colour);
        series->AddXY(line.duration, line.level, QString(), line.colour);
        series->graph()->setPen(QPen(line.colour, 1, Qt::DotLine));
    }
    // Species 2 under species 1, as on the screen; the view lists them in species order.
    std::vector<ChartCurve> curves(data.curves.size());
    for (std::size_t i = data.curves.size(); i-- > 0;) {
        const FigureCurve& curve = data.curves[i];
        TChartSeries* series = chart.addSeries(curve.label, SeriesKind::FastLine, curve.colour);
        series->setTitle(curve.label);
        series->reserve(static_cast<int>(curve.xs.size()));
        for (std::size_t k = 0; k < curve.xs.size() && k < curve.ys.size(); ++k)
            series->AddXY(curve.xs[k], curve.ys[k], QString(), curve.colour);
        QPen pen(curve.colour, 1, curve.style);
        pen.setCapStyle(Qt::FlatCap);
        series->graph()->setPen(pen);
        curves[i] = {series, curve.label};
    }
    // The home view covers the readings as on the screen (model time starts at 0).
    double lastReading = -1;
    for (const FigureMarkers& markers : data.markers) {
        OverlayStyle style;
        style.pen = QPen(markers.colour, 1);
        style.joined = false;
        style.marker = markers.marker;
        style.markerSize = kFigureMarkerSize;
        style.name = markers.label;
        QCPGraph* graph =
            chart.addOverlay(TChart::OverlayLayer::OverSeries, style, markers.xs, markers.ys);
        SetOverlayLegend(graph, markers.label);
        for (const double t : markers.xs)
            lastReading = std::max(lastReading, t);
    }
    if (lastReading >= 0)
        chart.setExtraTimeSpan(&data, 0, lastReading);
    chart.LeftAxis().SetMaximum(data.valueMaximum);

    // Dressed as a printed chart is: its lines, marks and legend.
    RunComparison comparison(&chart, curves, nullptr);
    TimeChartView view(&chart, curves, &comparison);
    PlotLook page;
    page.scale = ChartReport::kPageLines;
    page.paper = true;
    page.font = font;
    view.applyLook(page);
    view.prepareDrawing();

    painter->save();
    painter->translate(area.topLeft());
    chart.plot()->toPainter(painter, width, std::max(1, height));
    painter->restore();
}

} // namespace pop
