// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of both main windows, over QCustomPlot: series added in drawing order (later ones
// drawn over earlier ones), a left axis with a manual maximum, a bottom axis fitted to the data.
#pragma once

#include "plot_overlay.h"
#include "tchart_series.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QCustomPlot;
class QCPAxisTicker;
class QCPGraph;
class QCPGraphData;
class QCPRange;
class QTimer;
class QWheelEvent;

namespace pop {

class TChart;
class ChartPlot;
class LeftAxisTicker;
class TimeTicker;
class LogAxisTicker;

// One axis of the chart. The left axis is manual: Minimum 0 and the Maximum last set (10 at
// start). The bottom axis is automatic: Minimum and Maximum are the X range of all series
// (0..1 while the chart is empty, X..X+1 when all points share one X). What the left axis
// shows can differ from its Maximum: a maximum of 0 (an empty experiment) shows 0 to 10, with the
// zero a little above the time axis; a held axis and the logarithmic scale show their own range.
class TChartAxis {
public:
    double Minimum() const;
    double Maximum() const;
    // Throws pop::Exception("Axis Maximum Value must be >= Minimum") below the minimum.
    // Shows 0..maximum at once, ending any zoom of the value axis.
    void SetMaximum(double maximum);
    bool Automatic() const { return automatic_; }
    // What the axis spans now, zoom and panning included.
    double visibleMinimum() const;
    double visibleMaximum() const;

private:
    friend class TChart;
    TChartAxis(TChart* chart, bool automatic) : chart_(chart), automatic_(automatic) {}

    TChart* chart_;
    bool automatic_;
    double maximum_ = 10.0;
};

// The chart widget: a 2-pixel double bevel (outer lowered, inner raised) around a QCustomPlot.
// Mouse: drag a rectangle down-right with the left button to zoom into it (animated in 10 steps),
// drag up-left to undo the zoom, drag with the right button to pan, turn the wheel to zoom around
// the pointer. Keyboard (the chart takes focus): + or = zooms in, - zooms out, 0 or Home undoes
// the zoom, the arrows pan.
class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // Appends a series in drawing order; the chart owns it.
    TChartSeries* addSeries(const QString& name, SeriesKind kind, const QColor& colour);
    int seriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries* series(int index) const { return series_.at(static_cast<size_t>(index)).get(); }
    TChartAxis& LeftAxis();
    const TChartAxis& bottomAxis() const;

    // Background: popinteract's vertical gradient, or popgrowth's plain button face.
    void setBackgroundGradient(const QColor& top, const QColor& bottom);
    void setBackgroundColour(const QColor& colour);
    // White in place of the background above while on (the contrast view, pictures and pages).
    void setWhiteBackground(bool white);
    // The overlays' point markers at this many times their style's size (1 at first).
    void setMarkerScale(double scale);
    double markerScale() const { return markerScale_; }

    // The value axis in equal steps (as the windows build it) or logarithmic: a power of ten
    // every step, from the power of ten below the smallest positive value on the plot (never
    // below 10⁻⁶; 1 when there is none) up to the maximum, the top tenth kept free as on the
    // linear axis. Values of 0, and others below that bottom, are not drawn: the curves are then
    // cut at the plot area. A change shows the whole of the new axis.
    enum class ValueScale { Linear, Logarithmic };
    void setValueScale(ValueScale scale);
    ValueScale valueScale() const { return valueScale_; }
    static constexpr double kLowestLogValue = 1e-6;

    // Holds the value axis at `maximum` (above 0), whatever the builds then set as its Maximum
    // (kept, and shown again on release); nullopt releases it. The curves are cut at the plot
    // area while it is held.
    void holdValueAxis(std::optional<double> maximum);
    std::optional<double> heldValueAxis() const { return heldMaximum_; }

    void resetZoom(); // back to 0..Maximum and the data's time range, at once
    // Shows the given time and value ranges, at once or animated like a mouse zoom.
    void zoomTo(double timeLower, double timeUpper, double valueLower, double valueUpper,
                bool animated);
    bool isZoomed() const { return zoomed_; }
    // Zooms by `factor` (below 1 in, above 1 out) around the point under `pixel` (in the plot's
    // pixels), at once, as a notch of the wheel does: that point keeps its place, unless the
    // view would then show no curve, when it moves the least way that keeps the curve nearest to
    // the pointer in view. Zooming out as far as the whole home view ends the zoom.
    void zoomAround(QPointF pixel, double factor);
    QCustomPlot* plot() const;

    // The zoom animation: 10 steps, one per timer tick. Tests finish it without waiting.
    static constexpr int kZoomSteps = 10;
    bool isZoomAnimating() const;
    void advanceZoomAnimation(); // one step now
    void finishZoomAnimation();  // all remaining steps now

    // Lays out and draws the plot now if anything changed since it was last drawn (the chart
    // does this itself when it next paints).
    void replotIfNeeded();
    // For tools that change what the plot holds (extra graphs, items, pens): draws it again
    // when it next paints. A replot of the plot itself could come before the chart's own.
    void requestRedraw() { markDirty(); }

    // Graphs drawn besides the series (earlier runs to compare, measured points): under the
    // series or over them, in the order added within each, with the points in bulk (X
    // ascending; the graph sorts them otherwise). The chart owns each until removeOverlay; the
    // returned graph is its handle. Each change draws the chart again when it next paints.
    enum class OverlayLayer { UnderSeries, OverSeries };
    QCPGraph* addOverlay(OverlayLayer layer, const OverlayStyle& style, std::span<const double> xs,
                         std::span<const double> ys);
    void setOverlayPoints(QCPGraph* overlay, std::span<const double> xs,
                          std::span<const double> ys);
    void setOverlayPen(QCPGraph* overlay, const QPen& pen);
    void removeOverlay(QCPGraph* overlay); // nothing for null

    // The plot area in the plot widget's pixels, and the mapping between its pixels and the
    // axes' values as last drawn (replotIfNeeded() first for the one the next paint shows).
    QRect plotArea() const;
    QPointF pixelOf(double x, double y) const;
    QPointF valueAt(QPointF pixel) const;

    // A short Russian summary of what the chart shows, for screen readers: the visible axis
    // ranges and, per titled series with points, its point count and last value (a reference
    // line: its level), or "График пуст". Looks at the last point only. The chart keeps its
    // accessible description equal to this after every drawing.
    QString accessibleSummary() const;
    // A sentence the summary ends with, for what is drawn on the plot besides the series (the
    // measured data); empty for none. Each source (never dereferenced) has a sentence of its own,
    // in the order the sources first gave one.
    void setSummaryAddition(const QString& addition) { setSummaryAddition(nullptr, addition); }
    void setSummaryAddition(const void* source, const QString& addition);

    // A time span the home view covers besides the series' points, for what a tool on the chart
    // draws outside the series. Each source (the tool, never dereferenced) has a span of its own
    // and the home view covers them all; lower > upper (the default) removes the source's span.
    void setExtraTimeSpan(const void* source, double lower, double upper);

    // The time axis in calendar years, for data dated so: model time t is the year origin + t.
    // While set, the axis is titled "Год" and its labels, the summary and the tools' read-out
    // and tables give years; the series keep model time. std::nullopt goes back to "Время", t.
    void setCalendarOrigin(std::optional<std::int32_t> origin);
    const std::optional<std::int32_t>& calendarOrigin() const { return calendarOrigin_; }
    // A model time as the chart's text gives it: t itself, or the year to a millionth; and the
    // heading of a column of such times: "t", or "Год".
    double shownTime(double t) const;
    QString timeHeading() const;

    // What the keys and the mouse do with the chart, spoken as the chart's help text.
    static QString usageHint();

    // A line that tools on the chart append to its accessible description (". " and the line)
    // while it is not empty; updateDescription() takes a changed line at once.
    void setDescriptionExtra(std::function<QString()> extra);
    void updateDescription();
    // Sentences the accessible description starts with (an open lesson's title and note);
    // empty for none.
    void setDescriptionLead(const QString& lead);
    // Sentences that tools on the chart add to the spoken help after usageHint().
    void setUsageHintExtra(const QString& extra) { usageHintExtra_ = extra; }
    const QString& usageHintExtra() const { return usageHintExtra_; }

signals:
    void zoomChanged();     // after every zoom, pan or reset, once the animation has ended
    void calendarChanged(); // the time axis went into years or back (setCalendarOrigin)

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TChartSeries;
    friend class TChartAxis;
    friend class ChartPlot;

    struct View {
        double xLower, xUpper, yLower, yUpper;
    };
    // The value axis starts this far below the top of the plot area; the band above stays free.
    static constexpr double kValueAxisSpan = 0.9;
    // An empty experiment (a maximum of 0) shows the value axis as the chart starts, 0 to 10,
    // with its zero lifted this share of the values above the bottom, so that a flat curve at 0
    // is seen as a curve and not as the time axis.
    static constexpr double kEmptyAxisTop = 10.0;
    static constexpr double kEmptyAxisLift = 0.04;

    void markDirty();
    void dataChanged();
    void prepareReplot();
    View homeView() const;
    // The value axis in its own units (the exponent of ten on the logarithmic scale), and back.
    double valueUnit(double value) const;
    double valueOfUnit(double unit) const;
    // The range the value axis spans on the screen for a view: the view's values, the free band
    // above them and, on an empty axis, the strip that lifts its zero.
    QCPRange displayRange(const View& view) const;
    bool emptyValueAxis() const;
    double logBottom() const; // the logarithmic axis' bottom for the points on the plot now
    void applyClipping();
    View currentView() const;
    void applyView();
    void animateTo(const View& target, bool endsZoomed);
    void animationTick();
    void stopAnimation();
    void zoomToPixels(const QRect& pixels);
    void zoomByFactor(double factor);
    void wheelTurned(QWheelEvent* event); // over the plot, in its pixels
    void panByPixels(int dx, int dy);
    void updateMargins();
    void applyFont();
    void updateAccessibleSummary();
    void showBackground();

    ChartPlot* plot_;
    LeftAxisTicker* leftTicker_; // owned by the left axis
    TimeTicker* timeTicker_;     // owned by the bottom axis
    QSharedPointer<QCPAxisTicker> linearTicker_;
    LogAxisTicker* logTickerOf_; // logTicker_ itself
    QSharedPointer<QCPAxisTicker> logTicker_;
    ValueScale valueScale_ = ValueScale::Linear;
    std::optional<double> heldMaximum_;
    double logFloor_ = 1.0; // the logarithmic axis' bottom, taken at every drawing
    std::vector<std::unique_ptr<TChartSeries>> series_;
    TChartAxis leftAxis_;
    TChartAxis bottomAxis_;
    View view_{};
    bool zoomed_ = false;
    bool dirty_ = true;
    QTimer* animationTimer_;
    View animationFrom_{};
    View animationTo_{};
    int animationStep_ = 0;
    bool animationEndsZoomed_ = false;
    std::vector<std::pair<const void*, QString>> summaryAdditions_;
    QString summaryAddition() const; // the sentences joined
    struct ExtraSpan {
        const void* source;
        double lower, upper;
    };
    std::vector<ExtraSpan> extraTimeSpans_; // only sources with a span
    std::optional<std::int32_t> calendarOrigin_;
    std::function<QString()> descriptionExtra_;
    QString descriptionLead_;
    QString usageHintExtra_;
    QBrush background_;
    bool whiteBackground_ = false;
    double markerScale_ = 1;
};

} // namespace pop
