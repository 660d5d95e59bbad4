// SPDX-License-Identifier: GPL-3.0-or-later
// Earlier runs kept for comparison: up to three, drawn under the chart's curves each in a dash
// pattern of its own and a greyer tint the older it is, numbered beside their curves' ends as the
// caption in the chart's band numbers them, with what sets each apart from the newest.
#pragma once

#include "chart_run.h"

#include <QObject>
#include <QPen>
#include <QStringList>
#include <QVector>

#include <deque>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QCPGraph;

namespace pop {

class TChart;

class RunComparison : public QObject {
    Q_OBJECT
public:
    // `curves` in the order the kept runs copy them; their series stay the chart's.
    RunComparison(TChart* chart, std::vector<ChartCurve> curves, QObject* parent);

    // At the end of every build that succeeded: the run becomes the newest; while comparing,
    // the one before it is kept.
    void buildFinished(const ChartRun& run);
    // On, the run on the chart is the first to keep; off, the kept runs go.
    void setComparing(bool on);
    bool comparing() const { return comparing_; }
    void clear(); // the kept runs go; comparing stays as it is

    int keptRunCount() const { return static_cast<int>(kept_.size()); }
    QStringList caption() const; // one line per kept run, newest first
    const ChartRun* newestRun() const { return newest_ ? &newest_->run : nullptr; }
    std::vector<ChartRun> keptRuns() const; // newest first

    // The kept curves' line width, as the window's scale makes the chart's.
    void setLineScale(double scale);

private:
    struct Snapshot {
        ChartRun run;
        std::vector<std::tuple<int, double, double>> ends; // per curve: count, last point
        bool filled = false;                               // the samples below are copied
        std::vector<QVector<double>> keys;                 // per curve
        std::vector<QVector<double>> values;
    };
    void fill(Snapshot& snapshot) const;
    std::vector<std::tuple<int, double, double>> curveEnds() const;
    void redraw();
    void updateBandBox();
    class EndNumbers;

    TChart* chart_;
    std::vector<ChartCurve> curves_;
    bool comparing_ = false;
    std::optional<Snapshot> newest_;
    std::deque<Snapshot> kept_; // newest first
    struct KeptGraph {
        QCPGraph* graph; // the chart's overlay
        QPen pen;
    };
    std::vector<KeptGraph> graphs_;
    EndNumbers* numbers_ = nullptr;            // the plot owns it
    std::pair<double, double> span_{1.0, 0.0}; // the kept curves' time span on the chart
    double lineScale_ = 1.0;
};

} // namespace pop
