// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a worksheet: the build's curves drawn for paper, white, with the legend above.
//
// Drawn by a chart of its own (the screen's chart is left as it is) in the look of a printed
// chart: the same axes, ticks and titles as on the screen, the legend in the caption band over
// the plot, the species after the first marked with open triangles. Species 2 is dashed as well,
// so that a greyscale print tells the species apart along the whole curve; the reference lines
// are dotted, the data set's readings discs and squares as on the screen.
#pragma once

#include "plot_overlay.h"

#include <QColor>
#include <QString>

#include <vector>

class QCPPainter;
class QFont;
class QRectF;

namespace pop {

struct FigureCurve {
    QString label;
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    std::vector<double> xs;
    std::vector<double> ys;
};

struct FigureLine {
    QString label;
    QColor colour;
    double level = 0;
    double duration = 0;
};

struct FigureMarkers {
    QString label;
    QColor colour;
    OverlayMarker marker = OverlayMarker::Disc;
    std::vector<double> xs;
    std::vector<double> ys;
};

struct FigureData {
    std::vector<FigureCurve> curves;
    std::vector<FigureLine> lines;
    std::vector<FigureMarkers> markers;
    double valueMaximum = 10; // the value axis runs from 0 to this
};

// The readings' markers on paper, in the page's units (1/96 inch).
inline constexpr double kFigureMarkerSize = 6;

// The legend, then the plot under it, inside `area` (the page's units), `font` for both.
void PaintFigure(QCPPainter* painter, const QRectF& area, const FigureData& data,
                 const QFont& font);

} // namespace pop
