// SPDX-License-Identifier: GPL-3.0-or-later
// A view a window shows in its chart's place (the time chart, the phase plane): how the screen
// and paper dress it, and what the report pictures and tabulates of it.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QCustomPlot;
class QWidget;

namespace pop {

// How a view is drawn.
struct PlotLook {
    double scale = 1;          // the window's: lines, markers, frames and paddings grow with it
    bool contrast = false;     // for a projector: white, lines twice as thick, larger markers
    bool legend = false;       // the legend in the caption band
    bool paper = false;        // a picture or a page: white, the legend, species told apart
                               // without their colours
    std::optional<QFont> font; // a page's font for the axes and captions; else the view's own

    bool white() const { return contrast || paper; }
    bool legendShown() const { return legend || paper; }
    // What tells the species apart without colour (greyscale print, a projector's washed-out
    // colours): markers on the curves after the first.
    bool speciesMarked() const { return contrast || paper; }
    double lineFactor() const { return scale * (contrast ? 2.0 : 1.0); }
    double markerFactor() const { return scale * (contrast ? 1.5 : 1.0); }
};

class PlotView {
public:
    // The widget in the chart's place, and the plot inside it that a report draws.
    virtual QWidget* viewWidget() const = 0;
    virtual QCustomPlot* viewPlot() const = 0;
    // Draws from now on as the look says (the screen's, or paper's for as long as a report
    // draws).
    virtual void applyLook(const PlotLook& look) = 0;
    // Brings the plot up to date for a drawing outside the screen's paint (a picture, a page).
    virtual void prepareDrawing() = 0;
    // What the data commands copy and save: a header, then the rows, each ended by rowEnd.
    virtual QString dataTable(char separator, const QString& rowEnd) const = 0;

protected:
    ~PlotView() = default;
};

} // namespace pop
