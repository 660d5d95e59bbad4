// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of both main windows, over QCustomPlot: series added in drawing order (later ones
// drawn over earlier ones), a left axis with a manual maximum, a bottom axis fitted to the data.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QCustomPlot;

namespace pop {

class TChart;

enum class SeriesKind {
    FastLine, // solid curve meant for very many points
    Line      // dotted reference line, no point markers
};

class TChartSeries {
public:
    void Clear();                                                      // removes all points
    void AddXY(double x, double y, const QString& label, const QColor& colour); // appends
    int Count() const;
    double XValue(int index) const;
    double YValue(int index) const;
    QColor Colour() const;
    Qt::PenStyle PenStyle() const;
    const QString& Name() const;
    // ...implementation-defined members
};

class TChartAxis {
public:
    double Minimum() const;
    double Maximum() const;
    // Throws pop::Exception("Axis Maximum Value must be >= Minimum") below the minimum.
    void SetMaximum(double maximum);
};

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // Appends a series in drawing order; the chart owns it.
    TChartSeries* AddSeries(const QString& name, SeriesKind kind, const QColor& colour);
    TChartAxis& LeftAxis();

    // Background: popinteract's vertical gradient, or popgrowth's plain button face.
    void SetBackgroundGradient(const QColor& top, const QColor& bottom);
    void SetBackgroundColour(const QColor& colour);

    void ResetZoom(); // back to 0..Maximum and the data's time range
    QCustomPlot* plot() const;
};

} // namespace pop
