// SPDX-License-Identifier: GPL-3.0-or-later
// The kept runs: their copies of the samples, their graphs, their caption.
#include "run_comparison.h"

#include "caption_band.h"
#include "tchart.h"

#include <QFontMetrics>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

constexpr int kMaximumKeptRuns = 3;
// The engines leave this much room above the highest value; the kept curves get the same.
constexpr double kAxisHeadroom = 1.01;
// The numbers' own layer, over the chart's curves and whatever is drawn over them.
const char* const kCompareCaptionLayer = "compareCaption";
// The kept runs' place among the band's boxes: after the data's caption, before the legend.
constexpr int kBandRank = 20;

// Greyer tints for older runs: a kept curve is its colour mixed with a middle grey, which
// stays apart from the chart's grey background and from white paper alike, as a tint mixed
// with white would not.
QColor Tint(const QColor& colour, int age) {
    const double grey = 0.3 + 0.2 * age;
    auto mix = [grey](int channel) {
        return static_cast<int>(std::lround(channel + (128 - channel) * grey));
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// A dash pattern of its own for each kept run, none of them the reference lines' dots.
QPen KeptPen(const QColor& colour, double width, int age) {
    static const QVector<qreal> patterns[] = {{6, 3}, {8, 3, 2, 3}, {12, 3, 2, 3, 2, 3}};
    QPen pen(colour, width, Qt::CustomDashLine);
    pen.setDashPattern(patterns[std::clamp(age, 0, 2)]);
    return pen;
}

} // namespace

// The number of each kept run beside its curves' ends, as the band's caption numbers them: drawn
// in pixels at every drawing, moved apart where ends meet, in the plot's right margin unless a
// kept run ends earlier than the chart's time axis.
class RunComparison::EndNumbers : public QCPLayerable {
public:
    EndNumbers(RunComparison* comparison, QCustomPlot* plot)
        : QCPLayerable(plot, QLatin1String(kCompareCaptionLayer)), comparison_(comparison) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        applyAntialiasingHint(painter, true, QCP::aeOther);
    }
    void draw(QCPPainter* painter) override {
        struct Label {
            QString text;
            QColor colour;
            QPointF end;
        };
        std::vector<Label> labels;
        const QRect area = mParentPlot->axisRect()->rect().adjusted(-2, -2, 2, 2);
        const auto& kept = comparison_->kept_;
        for (std::size_t age = 0; age < kept.size(); ++age) {
            for (std::size_t i = 0; i < kept[age].keys.size(); ++i) {
                if (kept[age].keys[i].isEmpty())
                    continue;
                const QPointF end(
                    mParentPlot->xAxis->coordToPixel(kept[age].keys[i].constLast()),
                    mParentPlot->yAxis->coordToPixel(kept[age].values[i].constLast()));
                if (area.contains(end.toPoint()))
                    labels.push_back(
                        {QString::number(age + 1),
                         Tint(comparison_->curves_[i].series->colour(), static_cast<int>(age)),
                         end});
            }
        }
        QFont font = comparison_->chart_->font();
        font.setBold(true);
        const QFontMetrics metrics(font);
        const double height = metrics.height();
        // Ends at one time, one column of numbers: down from the highest, moved apart where
        // they meet, then up from the plot's bottom edge if the lowest would leave it.
        std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
            return a.end.x() != b.end.x() ? a.end.x() < b.end.x() : a.end.y() < b.end.y();
        });
        painter->setFont(font);
        const double gap = 3 * comparison_->lineScale_;
        std::vector<double> tops(labels.size());
        for (std::size_t first = 0; first < labels.size();) {
            std::size_t last = first + 1;
            while (last < labels.size() && labels[last].end.x() - labels[first].end.x() < height)
                ++last;
            double below = -1e9;
            for (std::size_t i = first; i < last; ++i) {
                tops[i] = std::max(labels[i].end.y() - height / 2, below);
                below = tops[i] + height;
            }
            double above = area.bottom() + 1;
            for (std::size_t i = last; i-- > first;) {
                tops[i] = std::min(tops[i], above - height);
                above = tops[i];
            }
            first = last;
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            painter->setPen(labels[i].colour);
            painter->drawText(QRectF(labels[i].end.x() + gap, tops[i],
                                     metrics.horizontalAdvance(labels[i].text) + 2, height),
                              Qt::AlignLeft | Qt::AlignVCenter, labels[i].text);
        }
    }

private:
    RunComparison* comparison_;
};

RunComparison::RunComparison(TChart* chart, std::vector<ChartCurve> curves, QObject* parent)
    : QObject(parent), chart_(chart), curves_(std::move(curves)) {
    QCustomPlot* plot = chart_->plot();
    plot->addLayer(QLatin1String(kCompareCaptionLayer), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limAbove);
    numbers_ = new EndNumbers(this, plot); // the plot owns it
}

void RunComparison::fill(Snapshot& snapshot) const {
    snapshot.keys.clear();
    snapshot.values.clear();
    for (const ChartCurve& curve : curves_) {
        const SeriesPoints points = curve.series->points();
        snapshot.keys.push_back(points.xs());
        snapshot.values.push_back(points.ys());
    }
    snapshot.filled = true;
}

std::vector<std::tuple<int, double, double>> RunComparison::curveEnds() const {
    std::vector<std::tuple<int, double, double>> ends;
    for (const ChartCurve& curve : curves_) {
        const SeriesPoints points = curve.series->points();
        const qsizetype last = points.size() - 1;
        ends.emplace_back(static_cast<int>(points.size()), last >= 0 ? points.x(last) : 0.0,
                          last >= 0 ? points.y(last) : 0.0);
    }
    return ends;
}

void RunComparison::buildFinished(const ChartRun& run) {
    Snapshot snapshot;
    snapshot.run = run;
    snapshot.ends = curveEnds();
    // The samples are copied only while comparing: a build with it off costs nothing more.
    if (comparing_)
        fill(snapshot);
    if (comparing_ && newest_ && newest_->filled) {
        kept_.push_front(std::move(*newest_));
        while (static_cast<int>(kept_.size()) > kMaximumKeptRuns)
            kept_.pop_back();
    }
    newest_ = std::move(snapshot);
    redraw();
    double top = 0.0;
    for (const Snapshot& kept : kept_)
        for (const QVector<double>& values : kept.values)
            for (double v : values)
                top = std::max(top, v);
    if (top * kAxisHeadroom > chart_->LeftAxis().Maximum())
        chart_->LeftAxis().SetMaximum(top * kAxisHeadroom);
}

void RunComparison::setComparing(bool on) {
    comparing_ = on;
    if (!on) {
        clear();
        if (newest_) { // the copy is made again, from the chart, when comparing starts
            newest_->keys.clear();
            newest_->values.clear();
            newest_->filled = false;
        }
        return;
    }
    // The run on the chart becomes the first to keep, if the chart still shows it: a failed
    // build since has left other curves there.
    if (newest_ && !newest_->filled) {
        if (curveEnds() == newest_->ends)
            fill(*newest_);
        else
            newest_.reset();
    }
}

void RunComparison::clear() {
    if (kept_.empty())
        return;
    kept_.clear();
    redraw();
}

std::vector<ChartRun> RunComparison::keptRuns() const {
    std::vector<ChartRun> runs;
    for (const Snapshot& kept : kept_)
        runs.push_back(kept.run);
    return runs;
}

QStringList RunComparison::caption() const {
    QStringList lines;
    if (!newest_)
        return lines;
    for (const Snapshot& kept : kept_)
        lines.append(QString::fromStdString(
            DifferingParameters(newest_->run.parameters, kept.run.parameters)));
    return lines;
}

void RunComparison::redraw() {
    for (const KeptGraph& kept : graphs_)
        chart_->removeOverlay(kept.graph);
    graphs_.clear();
    // The oldest first, so that newer kept curves lie over older ones, all under the chart's.
    for (int age = static_cast<int>(kept_.size()) - 1; age >= 0; --age) {
        const Snapshot& kept = kept_[static_cast<size_t>(age)];
        for (std::size_t i = 0; i < curves_.size() && i < kept.keys.size(); ++i) {
            OverlayStyle style;
            style.pen = KeptPen(Tint(curves_[i].series->colour(), age), lineScale_, age);
            style.antialiased = false;
            style.name = QStringLiteral("kept%1_%2").arg(age + 1).arg(i + 1);
            graphs_.push_back({chart_->addOverlay(TChart::OverlayLayer::UnderSeries, style,
                                                  kept.keys[i], kept.values[i]),
                               style.pen});
        }
    }
    updateBandBox();
    // The time axis covers the kept curves as the value axis does, so that a longer earlier run
    // is not cut off. Given only when it changes: a new span ends the zoom.
    std::pair<double, double> span{1.0, 0.0};
    bool any = false;
    for (const Snapshot& kept : kept_)
        for (const QVector<double>& keys : kept.keys) {
            if (keys.isEmpty())
                continue;
            span.first = any ? std::min(span.first, keys.constFirst()) : keys.constFirst();
            span.second = any ? std::max(span.second, keys.constLast()) : keys.constLast();
            any = true;
        }
    if (span != span_) {
        span_ = span;
        chart_->setExtraTimeSpan(this, span.first, span.second);
    }
    chart_->requestRedraw();
}

void RunComparison::setLineScale(double scale) {
    lineScale_ = scale;
    for (KeptGraph& kept : graphs_) {
        kept.pen.setWidthF(scale);
        chart_->setOverlayPen(kept.graph, kept.pen);
    }
    updateBandBox();
    chart_->requestRedraw();
}

void RunComparison::updateBandBox() {
    CaptionBand* band = CaptionBand::of(chart_->plot());
    const QStringList lines = caption();
    // Side by side as far as the width allows: the list is short, the chart's height scarce.
    CaptionBox box;
    box.flowing = true;
    if (!lines.isEmpty())
        box.rows.push_back({tr("Пунктир — прежние построения:"), {}});
    for (int i = 0; i < lines.size(); ++i) {
        CaptionSample sample;
        sample.line = KeptPen(QColor(64, 64, 64), lineScale_, i);
        box.rows.push_back({QStringLiteral("%1) %2").arg(i + 1).arg(lines[i]), sample});
    }
    band->setBox(this, kBandRank, std::move(box));
}

} // namespace pop
