// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests that look at the chart's caption band: that no data point lies
// under it, and where its boxes are.
#pragma once

#include "caption_band.h"
#include "tchart.h"

#include <qcustomplot.h>

#include <QColor>
#include <QImage>
#include <QStringList>

#include <vector>

namespace pop::testing {

// Every point of the marker graphs, as the chart shows it now: inside the plot area, its marker
// clear of the caption band, and its centre pixel not the white of a caption's box (a marker's
// colour, or another marker's over it, or an axis tick at the plot's edge). Returns what is
// wrong, one line per point; empty when all is well.
inline QStringList PointsCoveredOrCut(TChart* chart, const std::vector<QCPGraph*>& markers) {
    chart->replotIfNeeded();
    const QImage shown = chart->plot()->grab().toImage();
    const QRect band = CaptionBand::of(chart->plot())->bandRect();
    const QRect area = chart->plotArea().adjusted(-1, -1, 1, 1);
    QStringList wrong;
    for (const QCPGraph* graph : markers) {
        const double half = graph->scatterStyle().size() / 2;
        for (const QCPGraphData& point : *graph->data()) {
            const QPointF at = chart->pixelOf(point.key, point.value);
            const QRectF marker(at - QPointF(half, half), QSizeF(2 * half, 2 * half));
            const QColor centre = shown.pixelColor(at.toPoint());
            if (!area.contains(at.toPoint()) || marker.intersects(QRectF(band)) ||
                centre == QColor(Qt::white))
                wrong << QStringLiteral("(%1; %2) at %3,%4: %5")
                             .arg(point.key)
                             .arg(point.value)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(centre.name());
        }
    }
    return wrong;
}

} // namespace pop::testing
