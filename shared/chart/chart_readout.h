// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out: the values of the curves at one sample, drawn over the plot as a thin line at
// the sample, a dot on each curve and a box with the values, and spoken with the chart.
#pragma once

#include "chart_run.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace pop {

class TChart;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // `curves` in the order the box lists them; the read-out stands at samples of the first.
    ChartReadout(TChart* chart, std::vector<ChartCurve> curves, QObject* parent);
    ~ChartReadout() override;

    // The sample of the first curve it stands at, or -1 while hidden.
    int sample() const { return sample_; }
    // "t = 12,35", "Вид 1: 76", ...: the samples themselves in the axes' notation; empty while
    // hidden.
    QStringList lines() const;

    void showSample(int sample); // -1 hides it
    void hide() { showSample(-1); }
    // At the sample nearest to the time under a pixel column of the plot; hidden outside the
    // plot area.
    void showAtPixel(int x);
    // One step right (+1) or left (-1): sample by sample, or by a pixel column where a column
    // holds several samples. From hidden it starts at the edge of the view it moves into.
    void step(int direction);

    // The window's scale: the box's lines, margins and dots grow by it (its text grows with the
    // window's font).
    void setScale(double scale);
    double scale() const { return scale_; }

    const std::vector<ChartCurve>& curves() const { return curves_; }
    TChart* chart() const { return chart_; }

private:
    TChart* chart_;
    std::vector<ChartCurve> curves_;
    QPointer<QWidget> overlay_;
    int sample_ = -1;
    double scale_ = 1;
};

} // namespace pop
