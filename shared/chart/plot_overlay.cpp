// SPDX-License-Identifier: GPL-3.0-or-later
// Extra graphs on a plot: how an overlay style becomes the library's plottable.
#include "plot_overlay.h"

#include <qcustomplot.h>

#include <algorithm>

namespace pop {

namespace {

QVector<double> Doubles(std::span<const double> values, std::size_t count) {
    return QVector<double>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
}

QCPScatterStyle ScatterOf(const OverlayStyle& style) {
    const QColor colour = style.pen.color();
    switch (style.marker) {
    case OverlayMarker::Disc:
        return QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, style.markerSize);
    case OverlayMarker::Square:
        return QCPScatterStyle(QCPScatterStyle::ssSquare, colour, colour, style.markerSize);
    case OverlayMarker::OpenTriangle:
        return QCPScatterStyle(QCPScatterStyle::ssTriangle, QPen(colour, style.pen.widthF()),
                               Qt::white, style.markerSize);
    case OverlayMarker::None:
        break;
    }
    return QCPScatterStyle(QCPScatterStyle::ssNone);
}

const char* const kLegendProperty = "popLegend";

void Dress(QCPAbstractPlottable* plottable, QCPLayer* layer, const OverlayStyle& style) {
    if (layer != nullptr)
        plottable->setLayer(layer);
    plottable->setName(style.name);
    plottable->setObjectName(style.name);
    plottable->setPen(style.pen);
    plottable->setAntialiased(style.antialiased);
    plottable->removeFromLegend();
}

} // namespace

void SetOverlayLegend(QCPAbstractPlottable* overlay, const QString& legend) {
    overlay->setProperty(kLegendProperty, legend);
}

QString OverlayLegend(const QCPAbstractPlottable* overlay) {
    return overlay->property(kLegendProperty).toString();
}

QCPGraph* AddOverlayGraph(QCustomPlot* plot, QCPLayer* layer, const OverlayStyle& style,
                          std::span<const double> xs, std::span<const double> ys) {
    auto* graph = new QCPGraph(plot->xAxis, plot->yAxis); // the plot owns it
    Dress(graph, layer, style);
    graph->setLineStyle(style.joined ? QCPGraph::lsLine : QCPGraph::lsNone);
    graph->setScatterStyle(ScatterOf(style));
    SetOverlayPoints(graph, xs, ys);
    return graph;
}

QCPCurve* AddOverlayPath(QCustomPlot* plot, QCPLayer* layer, const OverlayStyle& style,
                         std::span<const double> xs, std::span<const double> ys) {
    auto* path = new QCPCurve(plot->xAxis, plot->yAxis);
    Dress(path, layer, style);
    path->setLineStyle(style.joined ? QCPCurve::lsLine : QCPCurve::lsNone);
    path->setScatterStyle(ScatterOf(style));
    SetOverlayPoints(path, xs, ys);
    return path;
}

void SetOverlayPoints(QCPGraph* graph, std::span<const double> xs, std::span<const double> ys) {
    const std::size_t count = std::min(xs.size(), ys.size());
    graph->setData(Doubles(xs, count), Doubles(ys, count),
                   std::is_sorted(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(count)));
}

void SetOverlayPoints(QCPCurve* path, std::span<const double> xs, std::span<const double> ys) {
    const std::size_t count = std::min(xs.size(), ys.size());
    // The parameter is the point's place in the order given.
    QVector<double> order(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        order[static_cast<qsizetype>(i)] = static_cast<double>(i);
    path->setData(order, Doubles(xs, count), Doubles(ys, count), true);
}

void RemoveOverlay(QCPAbstractPlottable* overlay) {
    if (overlay != nullptr)
        overlay->parentPlot()->removePlottable(overlay);
}

} // namespace pop
