// SPDX-License-Identifier: GPL-3.0-or-later
// Extra graphs on a plot beside its own: a pen, optional point markers, the points in bulk.
#pragma once

#include <QPen>
#include <QString>

#include <span>

class QCustomPlot;
class QCPAbstractPlottable;
class QCPCurve;
class QCPGraph;
class QCPLayer;

namespace pop {

enum class OverlayMarker {
    None,
    Disc,        // a filled circle
    Square,      // a filled square
    OpenTriangle // an outlined triangle filled white: marks a curve it lies on
};

// How an overlay looks. The markers are filled in the pen's colour (the open ones white).
struct OverlayStyle {
    QPen pen;
    bool joined = true; // lines from point to point in the pen; false: the markers alone
    OverlayMarker marker = OverlayMarker::None;
    double markerSize = 7; // pixels
    bool antialiased = true;
    QString name; // the plottable's name and object name, for tools and tests
};

// What a legend calls an overlay; empty (the default): it is not listed.
void SetOverlayLegend(QCPAbstractPlottable* overlay, const QString& legend);
QString OverlayLegend(const QCPAbstractPlottable* overlay);

// A graph of points kept in ascending X (the library sorts what it is given), on the given layer
// of the plot (null: the plot's current layer), drawn after everything already on that layer.
// The plot owns it; it lives until RemoveOverlay or the plot's end. xs and ys pair up to the
// shorter of the two.
QCPGraph* AddOverlayGraph(QCustomPlot* plot, QCPLayer* layer, const OverlayStyle& style,
                          std::span<const double> xs, std::span<const double> ys);
// A path through its points in the order given (a trajectory in a plane), otherwise the same.
QCPCurve* AddOverlayPath(QCustomPlot* plot, QCPLayer* layer, const OverlayStyle& style,
                         std::span<const double> xs, std::span<const double> ys);

// The overlay's points replaced by these.
void SetOverlayPoints(QCPGraph* graph, std::span<const double> xs, std::span<const double> ys);
void SetOverlayPoints(QCPCurve* path, std::span<const double> xs, std::span<const double> ys);

// Takes the overlay off its plot and deletes it; nothing for null.
void RemoveOverlay(QCPAbstractPlottable* overlay);

} // namespace pop
