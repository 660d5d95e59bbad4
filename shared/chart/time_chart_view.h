// SPDX-License-Identifier: GPL-3.0-or-later
// The time chart as a view: its look on the screen and on paper (background, lines, markers,
// the legend in the caption band), its data table.
#pragma once

#include "chart_run.h"
#include "plot_view.h"

#include <vector>

class QCPGraph;

namespace pop {

class RunComparison;
class TChart;

// The legend lists the chart's titled series that hold points, the curves first (a curve by its
// title, "Вид 1", "Численность популяции", then the reference lines), then the overlays made
// with a legend text (the data's markers); the kept runs are numbered in a box of their own.
// Where the species must be told apart without colour, each curve after the first carries open
// triangles along it, drawn over every curve: with equal cells the red curve lies under the
// blue one, and its marks still show.
class TimeChartView : public PlotView {
public:
    // `curves` in the order the tables list them; their series stay the chart's.
    TimeChartView(TChart* chart, std::vector<ChartCurve> curves, RunComparison* comparison);

    QWidget* viewWidget() const override;
    QCustomPlot* viewPlot() const override;
    void applyLook(const PlotLook& look) override;
    void prepareDrawing() override;
    // The samples of the curves: the time ("t", or the years of dated data) and the curve
    // labels, then one row per sample.
    QString dataTable(char separator, const QString& rowEnd) const override;

    // After a build: the marks and the legend follow the new curves.
    void buildFinished() { applyLook(look_); }
    // Before each drawing: the legend names what the chart holds now (data shown or removed).
    void refreshLegend();

    static constexpr int kSpeciesMarks = 15; // open triangles along a marked curve

private:
    void markSpecies(bool on);
    void showLegend(bool on);

    TChart* chart_;
    std::vector<ChartCurve> curves_;
    RunComparison* comparison_;
    PlotLook look_;
    std::vector<QCPGraph*> marks_; // the chart's overlays, one per marked curve
};

} // namespace pop
