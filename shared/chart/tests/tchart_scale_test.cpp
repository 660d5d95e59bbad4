// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the chart's value axis beyond a plain build: an empty experiment's axis, the
// logarithmic scale, the held axis, and the wheel zoom that stays on the curves, by values and
// by the pixels drawn.
#include "tchart.h"
#include "zoom_guard.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <qcustomplot.h>

#include <cmath>
#include <random>

using pop::SeriesKind;
using pop::TChart;
using pop::TChartSeries;
using Scale = pop::TChart::ValueScale;

Q_DECLARE_METATYPE(Scale)

namespace {

const QColor kBlue(0, 0, 255);

struct ShownChart {
    TChart chart;
    ShownChart() {
        chart.resize(640, 259);
        chart.show();
        if (!QTest::qWaitForWindowExposed(&chart))
            qWarning("chart window not exposed");
        chart.replotIfNeeded();
    }
    QCustomPlot* plot() const { return chart.plot(); }
    QRect area() const { return chart.plot()->axisRect()->rect(); }
    // The chart as on the screen, in the plot's own pixels.
    QImage image() {
        chart.replotIfNeeded();
        return chart.plot()->grab().toImage();
    }
};

TChartSeries* Curve(TChart& chart, const QList<QPointF>& points,
                    SeriesKind kind = SeriesKind::FastLine) {
    TChartSeries* series =
        chart.addSeries(QStringLiteral("S%1").arg(chart.seriesCount()), kind, kBlue);
    for (const QPointF& p : points)
        series->AddXY(p.x(), p.y(), QString(), kBlue);
    return series;
}

// N0·e^(rt) on 1001 points up to `duration`.
QList<QPointF> Exponential(double n0, double r, double duration) {
    QList<QPointF> points;
    for (int i = 0; i <= 1000; ++i) {
        const double t = duration * i / 1000;
        points.append({t, n0 * std::exp(r * t)});
    }
    return points;
}

QList<QPointF> Logistic(double n0, double r, double k, double duration) {
    QList<QPointF> points;
    for (int i = 0; i <= 1000; ++i) {
        const double t = duration * i / 1000;
        points.append({t, k * n0 / (n0 + (k - n0) * std::exp(-r * t))});
    }
    return points;
}

// Pixels of the colour in the rectangle (clipped to the image).
int CountPixels(const QImage& image, const QRect& rect, const QColor& colour) {
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

struct AxisPeek : QCPAxis {
    static QVector<double> SubTicks(const QCPAxis* axis) {
        return axis->*(&AxisPeek::mSubTickVector);
    }
};

void Wheel(QWidget* plot, QPoint at, int angle) {
    QWheelEvent event(at, plot->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &event);
}

} // namespace

class TChartScaleTest : public QObject {
    Q_OBJECT
private slots:
    void emptyExperimentShowsAReadableAxis_data();
    void emptyExperimentShowsAReadableAxis();
    void logarithmicAxisRange_data();
    void logarithmicAxisRange();
    void exponentialIsAStraightLineOnTheLogarithmicAxis();
    void valuesBelowTheLogarithmicBottomAreCut();
    void linearLookIsUnchangedAfterTheScaleOrHoldWentOff();
    void heldAxisKeepsItsHeightThroughBuilds();
    void logarithmicKeysAndPanMoveByRatios();
    void wheelKeepsThePointUnderThePointer_data();
    void wheelKeepsThePointUnderThePointer();
    void wheelOutAsFarAsHomeEndsTheZoom();
    void wheelTurnedSidewaysOrByAHairBreadth();
    void wheelRightAfterABuildZoomsTheBuild();
    void wheelNeverLeavesTheCurves_data();
    void wheelNeverLeavesTheCurves();
    void wheelOverNothingGoesToTheCurveNearestThePointer();
    void segmentGeometry_data();
    void segmentGeometry();
};

void TChartScaleTest::emptyExperimentShowsAReadableAxis_data() {
    QTest::addColumn<double>("before"); // the maximum of the build before, 0 for none
    QTest::newRow("the first build") << 0.0;
    QTest::newRow("after a build up to 101 (its sub-ticks go)") << 101.0;
}

void TChartScaleTest::emptyExperimentShowsAReadableAxis() {
    QFETCH(double, before);
    ShownChart shown;
    TChart& chart = shown.chart;
    if (before > 0) {
        chart.LeftAxis().SetMaximum(before);
        shown.image();
    }
    Curve(chart, {{0, 0}, {25, 0}, {50, 0}});
    chart.LeftAxis().SetMaximum(0);
    const QImage image = shown.image();
    // The build's maximum stays what it set; the axis reads as the starting chart's, 0 to 10.
    QCOMPARE(chart.LeftAxis().Maximum(), 0.0);
    QCOMPARE(chart.LeftAxis().visibleMinimum(), 0.0);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 10.0);
    QCPAxis* axis = shown.plot()->yAxis;
    QCOMPARE(axis->tickVectorLabels(), (QVector<QString>{"0", "2", "4", "6", "8", "10"}));
    ShownChart fresh;
    fresh.image();
    QCOMPARE(AxisPeek::SubTicks(axis), AxisPeek::SubTicks(fresh.plot()->yAxis));
    // The flat curve lies a few pixels above the bottom of the plot area, not along it.
    const QRect area = shown.area();
    const int zero = int(std::lround(axis->coordToPixel(0)));
    QVERIFY2(zero <= area.bottom() - 4 && zero >= area.bottom() - 12,
             qPrintable(QString::number(zero)));
    QVERIFY(CountPixels(image, QRect(area.left(), zero, area.width(), 1), kBlue) >
            area.width() / 2);
    QCOMPARE(CountPixels(image, QRect(area.left(), area.bottom(), area.width(), 1), kBlue), 0);
    // A build with values gives the axis back to its maximum.
    chart.LeftAxis().SetMaximum(101);
    shown.image();
    QCOMPARE(axis->coordToPixel(0), double(area.bottom()));
}

void TChartScaleTest::logarithmicAxisRange_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<QStringList>("labels"); // some of the tick labels
    QTest::newRow("J-curve from 10 to 29 810")
        << Exponential(10, 1, 8) << 29810 * 1.01 << 1.0 << 29810 * 1.01
        << QStringList{"1", "10", "100", "1\u00A0000", "10\u00A0000"};
    QTest::newRow("values below 1") << QList<QPointF>{{0, 3}, {1, 0.4}, {2, 0.05}} << 3.03 << 0.01
                                    << 3.03 << QStringList{"0,01", "0,1", "1"};
    QTest::newRow("a power of ten keeps a decade below it")
        << QList<QPointF>{{0, 100}, {1, 300}} << 303.0 << 10.0 << 303.0
        << QStringList{"10", "20", "50", "100", "200"};
    QTest::newRow("N0 = 0: nothing positive, 1 to 10")
        << QList<QPointF>{{0, 0}, {50, 0}} << 0.0 << 1.0 << 10.0
        << QStringList{"1", "2", "5", "10"};
    QTest::newRow("a dying curve's 1e-300 stops at a millionth")
        << QList<QPointF>{{0, 10}, {1, 1e-300}} << 10.1 << 1e-6 << 10.1 << QStringList{"1"};
    QTest::newRow("zeros besides positive values")
        << QList<QPointF>{{0, 0}, {1, 5}, {2, 0}} << 5.05 << 1.0 << 5.05 << QStringList{"1"};
}

void TChartScaleTest::logarithmicAxisRange() {
    QFETCH(QList<QPointF>, points);
    QFETCH(double, maximum);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(QStringList, labels);
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, points);
    chart.LeftAxis().SetMaximum(maximum);
    chart.setValueScale(Scale::Logarithmic);
    shown.image();
    QCOMPARE(chart.LeftAxis().visibleMinimum(), bottom);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), top);
    QCPAxis* axis = shown.plot()->yAxis;
    QCOMPARE(axis->scaleType(), QCPAxis::stLogarithmic);
    const QVector<QString> shownLabels = axis->tickVectorLabels();
    for (const QString& label : labels)
        QVERIFY2(shownLabels.contains(label), qPrintable(QStringList(shownLabels).join(' ')));
    for (double tick : axis->tickVector())
        QVERIFY2(tick >= bottom * (1 - 1e-9) && tick <= top * (1 + 1e-9),
                 qPrintable(QString::number(tick)));
    // The bottom at the bottom of the plot area, the top tenth free as on the linear axis.
    const QRect area = shown.area();
    QCOMPARE(axis->coordToPixel(bottom), double(area.bottom()));
    QVERIFY(std::abs(axis->coordToPixel(top) - (area.top() + area.height() * 0.1)) <= 1.5);
    QVERIFY(chart.accessibleDescription().contains("логарифмическая шкала"));
}

void TChartScaleTest::exponentialIsAStraightLineOnTheLogarithmicAxis() {
    // Equal times, equal heights: the doubling time is read off as a constant distance.
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Exponential(10, 1, 8));
    chart.LeftAxis().SetMaximum(29810 * 1.01);
    chart.setValueScale(Scale::Logarithmic);
    shown.image();
    const double doubling = std::log(2.0);
    const double rise = chart.pixelOf(0, 10).y() - chart.pixelOf(doubling, 20).y();
    QVERIFY(rise > 5);
    for (int k = 1; k < 10; ++k) {
        const double t = k * doubling;
        const double step = chart.pixelOf(t, 10 * std::exp(t)).y() -
                            chart.pixelOf(t + doubling, 10 * std::exp(t + doubling)).y();
        QVERIFY(std::abs(step - rise) < 1e-6);
    }
    // And so is what is drawn: the curve's pixel at the middle time lies midway.
    const QImage image = shown.image();
    const int x = int(std::lround(chart.pixelOf(4, 0).x()));
    const int mid = int(std::lround((chart.pixelOf(0, 10).y() + chart.pixelOf(8, 29810).y()) / 2));
    QVERIFY(CountPixels(image, QRect(x - 1, mid - 2, 3, 5), kBlue) > 0);
}

void TChartScaleTest::valuesBelowTheLogarithmicBottomAreCut() {
    // A population that dies out falls off the bottom of the plot area and is not drawn below
    // it, where the time labels are.
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, {{0, 10}, {1, 5}, {2, 0}, {3, 0}});
    chart.LeftAxis().SetMaximum(10.1);
    chart.setValueScale(Scale::Logarithmic);
    const QImage image = shown.image();
    const QRect area = shown.area();
    const QRect below(0, area.bottom() + 1, image.width(), image.height() - area.bottom() - 1);
    QCOMPARE(CountPixels(image, below, kBlue), 0);
    QVERIFY(CountPixels(image, area, kBlue) > 0);
}

void TChartScaleTest::linearLookIsUnchangedAfterTheScaleOrHoldWentOff() {
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, {{0, 100}, {50, 100}}, SeriesKind::Line);
    Curve(chart, Logistic(10, 1, 100, 50));
    chart.LeftAxis().SetMaximum(101);
    const QImage before = shown.image();
    chart.setValueScale(Scale::Logarithmic);
    QVERIFY(shown.image() != before);
    chart.setValueScale(Scale::Linear);
    QCOMPARE(shown.image(), before);
    chart.holdValueAxis(300);
    QVERIFY(shown.image() != before);
    chart.holdValueAxis(std::nullopt);
    QCOMPARE(shown.image(), before);
}

void TChartScaleTest::heldAxisKeepsItsHeightThroughBuilds() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = Curve(chart, Logistic(10, 1, 100, 8));
    chart.LeftAxis().SetMaximum(101);
    chart.holdValueAxis(200);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 200.0);
    // A J-curve's build sets its maximum; the axis stays at 2·K and the curve leaves through
    // the top of the plot area, not over the band above it.
    curve->Clear();
    for (const QPointF& p : Exponential(10, 1, 8))
        curve->AddXY(p.x(), p.y(), QString(), kBlue);
    chart.LeftAxis().SetMaximum(29810 * 1.01);
    QImage image = shown.image();
    QCOMPARE(chart.LeftAxis().Maximum(), 29810 * 1.01);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 200.0);
    QCOMPARE(chart.LeftAxis().visibleMinimum(), 0.0);
    const QRect area = shown.area();
    // (The row just above the area is where the library puts the top of its range.)
    QCOMPARE(CountPixels(image, QRect(0, 0, image.width(), area.top() - 1), kBlue), 0);
    QVERIFY(CountPixels(image, area, kBlue) > 0);
    // Held on a logarithmic axis too; released, the build's own maximum is back.
    chart.setValueScale(Scale::Logarithmic);
    shown.image();
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 200.0);
    QCOMPARE(chart.LeftAxis().visibleMinimum(), 1.0);
    chart.setValueScale(Scale::Linear);
    chart.holdValueAxis(std::nullopt);
    shown.image();
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 29810 * 1.01);
    // Nothing to hold at: no height, a negative one.
    chart.holdValueAxis(0.0);
    chart.holdValueAxis(-5.0);
    QVERIFY(!chart.heldValueAxis());
}

void TChartScaleTest::logarithmicKeysAndPanMoveByRatios() {
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Exponential(10, 1, 8));
    chart.LeftAxis().SetMaximum(1e4);
    chart.setValueScale(Scale::Logarithmic);
    shown.image();
    auto decades = [&] {
        return std::log10(chart.LeftAxis().visibleMaximum() / chart.LeftAxis().visibleMinimum());
    };
    QCOMPARE(decades(), 4.0);
    QTest::keyClick(&chart, Qt::Key_Plus);
    chart.finishZoomAnimation();
    // Half the decades, around the middle one: 10^1 to 10^3.
    QVERIFY(std::abs(decades() - 2.0) < 1e-9);
    QVERIFY(std::abs(chart.LeftAxis().visibleMinimum() - 10.0) < 1e-9);
    shown.image();
    QTest::keyClick(&chart, Qt::Key_Up);
    QVERIFY(std::abs(decades() - 2.0) < 1e-9);
    QVERIFY(chart.LeftAxis().visibleMinimum() > 10.0);
}

void TChartScaleTest::wheelKeepsThePointUnderThePointer_data() {
    QTest::addColumn<Scale>("scale");
    QTest::newRow("linear") << Scale::Linear;
    QTest::newRow("logarithmic") << Scale::Logarithmic;
}

void TChartScaleTest::wheelKeepsThePointUnderThePointer() {
    QFETCH(Scale, scale);
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Logistic(10, 1, 100, 10));
    chart.LeftAxis().SetMaximum(101);
    chart.setValueScale(scale);
    shown.image();
    // A point of the curve, so that the zoom has no reason to move.
    const QPoint at = chart.pixelOf(5, 10 * 100 / (10 + 90 * std::exp(-5.0))).toPoint();
    const QPointF value = chart.valueAt(at);
    // Where a value lies in the view, as a share of each axis (in the axis' own units).
    auto shares = [&] {
        QCPAxis* x = shown.plot()->xAxis;
        QCPAxis* y = shown.plot()->yAxis;
        return QPointF((x->coordToPixel(value.x()) - x->coordToPixel(x->range().lower)) /
                           (x->coordToPixel(x->range().upper) - x->coordToPixel(x->range().lower)),
                       (y->coordToPixel(value.y()) - y->coordToPixel(y->range().lower)) /
                           (y->coordToPixel(y->range().upper) - y->coordToPixel(y->range().lower)));
    };
    const QPointF before = shares();
    const double span = chart.bottomAxis().visibleMaximum() - chart.bottomAxis().visibleMinimum();
    Wheel(shown.plot(), at, 120);
    shown.image();
    QVERIFY(chart.isZoomed());
    const double zoomed = chart.bottomAxis().visibleMaximum() - chart.bottomAxis().visibleMinimum();
    QVERIFY(std::abs(zoomed - span * 0.8) < 1e-9);
    const QPointF now = shares();
    QVERIFY2(std::abs(now.x() - before.x()) < 1e-9 && std::abs(now.y() - before.y()) < 1e-9,
             qPrintable(QString("%1, %2 for %3, %4")
                            .arg(now.x())
                            .arg(now.y())
                            .arg(before.x())
                            .arg(before.y())));
}

void TChartScaleTest::wheelOutAsFarAsHomeEndsTheZoom() {
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Logistic(10, 1, 100, 10));
    chart.LeftAxis().SetMaximum(101);
    shown.image();
    const QPoint at = chart.pixelOf(3, 50).toPoint();
    for (int i = 0; i < 3; ++i)
        Wheel(shown.plot(), at, 120);
    QVERIFY(chart.isZoomed());
    for (int i = 0; i < 6; ++i)
        Wheel(shown.plot(), at, -120);
    shown.image();
    QVERIFY(!chart.isZoomed());
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 101.0);
    QCOMPARE(chart.bottomAxis().visibleMaximum(), 10.0);
}

// A touchpad's finest turn (an eighth of a degree) zooms a little; a sideways turn zooms nothing.
void TChartScaleTest::wheelTurnedSidewaysOrByAHairBreadth() {
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Logistic(10, 1, 100, 10));
    chart.LeftAxis().SetMaximum(101);
    shown.image();
    const QPoint at = chart.pixelOf(3, 50).toPoint();
    QWheelEvent sideways(at, shown.plot()->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.plot(), &sideways);
    QVERIFY(!chart.isZoomed());
    QVERIFY(!sideways.isAccepted()); // left to the window behind the chart
    Wheel(shown.plot(), at, 1);
    QVERIFY(chart.isZoomed());
    QVERIFY(chart.bottomAxis().visibleMaximum() < 10.0);
}

// A wheel turned as a build's points arrive, before they are drawn, zooms into the chart of the
// build, exactly as a turn once it is on the screen does.
void TChartScaleTest::wheelRightAfterABuildZoomsTheBuild() {
    ShownChart drawn;
    ShownChart pending;
    for (ShownChart* shown : {&drawn, &pending}) {
        Curve(shown->chart, Logistic(10, 1, 100, 10));
        shown->chart.LeftAxis().SetMaximum(101);
        shown->image();
        shown->chart.series(0)->Clear();
        for (const QPointF& p : Logistic(10, 0.5, 400, 30))
            shown->chart.series(0)->AddXY(p.x(), p.y(), QString(), kBlue);
        shown->chart.LeftAxis().SetMaximum(404);
    }
    drawn.image();
    const QPoint at = drawn.area().center();
    Wheel(drawn.plot(), at, 120);
    Wheel(pending.plot(), at, 120);
    for (ShownChart* shown : {&drawn, &pending})
        shown->image();
    QCOMPARE(pending.chart.bottomAxis().visibleMinimum(),
             drawn.chart.bottomAxis().visibleMinimum());
    QCOMPARE(pending.chart.bottomAxis().visibleMaximum(),
             drawn.chart.bottomAxis().visibleMaximum());
    QCOMPARE(pending.chart.LeftAxis().visibleMaximum(), drawn.chart.LeftAxis().visibleMaximum());
}

void TChartScaleTest::wheelNeverLeavesTheCurves_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<Scale>("scale");
    for (unsigned seed : {1u, 2u, 3u, 29u})
        QTest::newRow(qPrintable(QString("seed %1, linear").arg(seed))) << seed << Scale::Linear;
    QTest::newRow("seed 7, logarithmic") << 7u << Scale::Logarithmic;
}

void TChartScaleTest::wheelNeverLeavesTheCurves() {
    // J against S as compared runs show them: the J-curve to 30 000, two S-curves along the
    // bottom. The pointer goes anywhere over the plot, the wheel mostly forward.
    QFETCH(unsigned, seed);
    QFETCH(Scale, scale);
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, {{0, 100}, {8, 100}}, SeriesKind::Line);
    Curve(chart, Logistic(10, 1, 100, 8));
    Curve(chart, Logistic(10, 0.5, 100, 8));
    Curve(chart, Exponential(10, 1, 8));
    chart.LeftAxis().SetMaximum(29810 * 1.01);
    chart.setValueScale(scale);
    QImage image = shown.image();
    std::mt19937 random(seed);
    const QRect area = shown.area();
    std::uniform_int_distribution<int> x(area.left(), area.right());
    std::uniform_int_distribution<int> y(area.top(), area.bottom());
    std::uniform_int_distribution<int> turn(0, 9);
    for (int event = 0; event < 60; ++event) {
        const QPoint at(x(random), y(random));
        const int notch = turn(random);
        Wheel(shown.plot(), at, notch < 7 ? 120 : notch < 9 ? -120 : 360);
        image = shown.image();
        QVERIFY2(CountPixels(image, area, kBlue) > 0,
                 qPrintable(QString("after %1 events: t %2..%3, N %4..%5")
                                .arg(event + 1)
                                .arg(chart.bottomAxis().visibleMinimum())
                                .arg(chart.bottomAxis().visibleMaximum())
                                .arg(chart.LeftAxis().visibleMinimum())
                                .arg(chart.LeftAxis().visibleMaximum())));
    }
}

void TChartScaleTest::wheelOverNothingGoesToTheCurveNearestThePointer() {
    // Far above the S-curves at t = 2, far left of where the J-curve gets there: the nearest
    // curve lies straight below the pointer, so the zoom moves down and keeps its time.
    ShownChart shown;
    TChart& chart = shown.chart;
    Curve(chart, Exponential(10, 1, 8));
    Curve(chart, Logistic(10, 1, 100, 8));
    chart.LeftAxis().SetMaximum(29810 * 1.01);
    shown.image();
    const QPoint at = chart.pixelOf(2, 12000).toPoint();
    Wheel(shown.plot(), at, 8 * 120);
    shown.image();
    QVERIFY(chart.isZoomed());
    const double from = chart.bottomAxis().visibleMinimum();
    const double to = chart.bottomAxis().visibleMaximum();
    QVERIFY2(from < 2 && 2 < to, qPrintable(QString("t %1..%2").arg(from).arg(to)));
    QVERIFY(chart.LeftAxis().visibleMinimum() < 100);
    QVERIFY(CountPixels(shown.image(), shown.area(), kBlue) > 0);
}

void TChartScaleTest::segmentGeometry_data() {
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("nearest");
    QTest::addColumn<bool>("meetsUnitSquare"); // the rectangle (0, 0) to (1, 1)
    QTest::newRow("across the square, nearest inside the segment")
        << QPointF(-1, 0.5) << QPointF(3, 0.5) << QPointF(2, 2) << QPointF(2, 0.5) << true;
    QTest::newRow("beside the square, nearest at an end")
        << QPointF(2, 0) << QPointF(3, 1) << QPointF(0, 0) << QPointF(2, 0) << false;
    QTest::newRow("cutting a corner")
        << QPointF(0.4, -0.5) << QPointF(1.4, 0.5) << QPointF(4, 4) << QPointF(1.4, 0.5) << true;
    QTest::newRow("missing a corner")
        << QPointF(1.5, -1) << QPointF(3, 0.5) << QPointF(1.5, -1) << QPointF(1.5, -1) << false;
    QTest::newRow("a point inside")
        << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << QPointF(0, 0) << QPointF(0.5, 0.5) << true;
}

void TChartScaleTest::segmentGeometry() {
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, p);
    QFETCH(QPointF, nearest);
    QFETCH(bool, meetsUnitSquare);
    QCOMPARE(pop::NearestOnSegment(a, b, p), nearest);
    QCOMPARE(pop::SegmentMeetsRect(a, b, QRectF(0, 0, 1, 1)), meetsUnitSquare);
}

QTEST_MAIN(TChartScaleTest)
#include "tchart_scale_test.moc"
