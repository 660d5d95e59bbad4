// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the chart: points and order, pens, axes and their labels, zoom and panning by mouse
// and keyboard, and a million-point curve.
#include "exceptions.h"
#include "tchart.h"
#include "testing/window_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

#include <qcustomplot.h>

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>

using pop::SeriesKind;
using pop::TChart;
using pop::TChartSeries;

Q_DECLARE_METATYPE(SeriesKind)

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A chart at popgrowth's design size, shown on the offscreen screen.
struct ShownChart {
    TChart chart;
    ShownChart() {
        chart.resize(640, 259);
        chart.show();
        if (!QTest::qWaitForWindowExposed(&chart))
            qWarning("chart window not exposed");
        chart.replotIfNeeded();
    }
};

QList<QPointF> Points(const TChartSeries& series) {
    QList<QPointF> points;
    for (int i = 0; i < series.count(); ++i)
        points.append(QPointF(series.xValue(i), series.yValue(i)));
    return points;
}

// The same points read in bulk, without a check per point.
QList<QPointF> BulkPoints(const TChartSeries& series) {
    const pop::SeriesPoints points = series.points();
    const QVector<double> xs = points.xs();
    const QVector<double> ys = points.ys();
    if (xs.size() != points.size() || ys.size() != points.size())
        return {QPointF(-1, -1)}; // a copy of the wrong length fails the comparison
    // The copies are what a caller reads, so they are what is compared with the expected points.
    QList<QPointF> read;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (std::bit_cast<quint64>(xs.at(i)) != std::bit_cast<quint64>(points.x(i)) ||
            std::bit_cast<quint64>(ys.at(i)) != std::bit_cast<quint64>(points.y(i)))
            qWarning("the copies of xs and ys differ from the view at %lld", qlonglong(i));
        read.append(QPointF(xs.at(i), ys.at(i)));
    }
    return read;
}

void AddPoints(TChartSeries* series, const QList<QPointF>& points) {
    for (const QPointF& p : points)
        series->AddXY(p.x(), p.y(), QString(), series->colour());
}

// What the user drags, in the plot's own pixels.
void Drag(QWidget* plot, Qt::MouseButton button, QPoint from, QPoint to) {
    QTestEventList events;
    events.addMousePress(button, Qt::NoModifier, from);
    events.addMouseMove((from * 2 + to) / 3);
    events.addMouseMove(to);
    events.addMouseRelease(button, Qt::NoModifier, to);
    events.simulate(plot);
}

struct Range {
    double lower, upper;
};

Range Visible(const pop::TChartAxis& axis) {
    return {axis.visibleMinimum(), axis.visibleMaximum()};
}

// A span set on the chart by one of two tools: source 0 or 1; lower > upper removes its span.
struct SpanSetting {
    int source;
    double lower, upper;
};

} // namespace

Q_DECLARE_METATYPE(QList<SpanSetting>)

class TChartTest : public QObject {
    Q_OBJECT
private slots:
    void addXYKeepsAscendingX_data();
    void addXYKeepsAscendingX();
    void outOfRangeIndexThrows();
    void clearEmptiesOnlyItsSeries();
    void seriesLook_data();
    void seriesLook();
    void laterSeriesIsDrawnOver_data();
    void laterSeriesIsDrawnOver();
    void lowerBoundFindsTheFirstPointNotBefore_data();
    void lowerBoundFindsTheFirstPointNotBefore();
    void overlayLiesUnderOrOverTheSeries_data();
    void overlayLiesUnderOrOverTheSeries();
    void overlayPointsReplacedAndRemoved();
    void seriesAreNotClippedToPlotArea();
    void chartSettings();
    void setMaximum_data();
    void setMaximum();
    void setMaximumBelowMinimumThrows_data();
    void setMaximumBelowMinimumThrows();
    void valueAxisLabelsStopAtMaximum_data();
    void valueAxisLabelsStopAtMaximum();
    void labelsUseDecimalComma_data();
    void labelsUseDecimalComma();
    void bottomAxisFitsAllSeries_data();
    void bottomAxisFitsAllSeries();
    void bottomAxisCoversEverySourcesSpan_data();
    void bottomAxisCoversEverySourcesSpan();
    void dragDownRightZoomsInTenSteps();
    void dragUpLeftUndoesZoom_data();
    void dragUpLeftUndoesZoom();
    void shortDragIsNotAZoom();
    void dragEndsWhenTheMouseGoesElsewhere_data();
    void dragEndsWhenTheMouseGoesElsewhere();
    void rightButtonPans();
    void clearUndoesZoomAtOnce();
    void keysZoomAndReset_data();
    void keysZoomAndReset();
    void arrowKeysPanOneAxisEach();
    void focusedChartShowsAFrame();
    void backgroundRunsFromTopToBottomColour();
    void millionPointsPaintOnce();
    void accessibleSummary_data();
    void accessibleSummary();
    void pointCountPluralForms_data();
    void pointCountPluralForms();
    void accessibleRoleIsChart();
    void summaryFollowsEachDrawing();
    void zoomRectangleTakesPendingPointsIntoAccount();
    void manyPointsKeepOrderThroughReadsAndDrawings();
    void reserveKeepsThePoints_data();
    void reserveKeepsThePoints();
    void bevelIsLoweredOutsideRaisedInside();
    void longRunReadsBackExactly_data();
    void longRunReadsBackExactly();
    void randomUseMatchesAPlainSortedList_data();
    void randomUseMatchesAPlainSortedList();
    void envelopeIsTheLibrarysReduction_data();
    void envelopeIsTheLibrarysReduction();
    void envelopeFollowsEachChange_data();
    void envelopeFollowsEachChange();
    void drawnAsThroughALayerBuffer_data();
    void drawnAsThroughALayerBuffer();
    void oneChangeIsPaintedOnce();
    void frameStaysAsDrawnOnceShown();
    void timingCategoryLogsPaints();
};

void TChartTest::addXYKeepsAscendingX_data() {
    QTest::addColumn<QList<QPointF>>("added");
    QTest::addColumn<QList<QPointF>>("kept");
    const QList<QPointF> ascending{{0, 10}, {0.5, 3}, {1, 7}, {2, -1}};
    QTest::newRow("points in ascending X are kept as given") << ascending << ascending;
    QTest::newRow("equal X keep their order of arrival")
        << QList<QPointF>{{0, 5}, {0, 5}, {3, 1}, {3, 2}}
        << QList<QPointF>{{0, 5}, {0, 5}, {3, 1}, {3, 2}};
    QTest::newRow("a late point of equal X goes after the equal points")
        << QList<QPointF>{{0, 1}, {2, 2}, {2, 3}, {5, 5}, {2, 9}}
        << QList<QPointF>{{0, 1}, {2, 2}, {2, 3}, {2, 9}, {5, 5}};
    QTest::newRow("a smaller X goes to its sorted place")
        << QList<QPointF>{{0, 1}, {2, 2}, {3, 3}, {1, 9}}
        << QList<QPointF>{{0, 1}, {1, 9}, {2, 2}, {3, 3}};
    QTest::newRow("an X below the first goes to the front")
        << QList<QPointF>{{5, 1}, {6, 2}, {-1, 4}} << QList<QPointF>{{-1, 4}, {5, 1}, {6, 2}};
}

void TChartTest::addXYKeepsAscendingX() {
    QFETCH(QList<QPointF>, added);
    QFETCH(QList<QPointF>, kept);
    TChart chart;
    TChartSeries* series = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    AddPoints(series, added);
    QCOMPARE(series->count(), kept.size());
    QCOMPARE(Points(*series), kept);
}

void TChartTest::outOfRangeIndexThrows() {
    TChart chart;
    TChartSeries* series = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    series->AddXY(1, 2, QString(), kBlue);
    QVERIFY_THROWS_EXCEPTION(pop::Exception, series->xValue(1));
    QVERIFY_THROWS_EXCEPTION(pop::Exception, series->yValue(-1));
}

void TChartTest::clearEmptiesOnlyItsSeries() {
    TChart chart;
    TChartSeries* first = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    TChartSeries* second = chart.addSeries("Series2", SeriesKind::Line, kRed);
    AddPoints(first, {{0, 1}, {1, 2}});
    AddPoints(second, {{0, 3}, {1, 3}});
    first->Clear();
    QCOMPARE(first->count(), 0);
    QCOMPARE(Points(*second), (QList<QPointF>{{0, 3}, {1, 3}}));
    AddPoints(first, {{0, 4}});
    QCOMPARE(Points(*first), (QList<QPointF>{{0, 4}}));
}

void TChartTest::seriesLook_data() {
    QTest::addColumn<SeriesKind>("kind");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<bool>("adaptiveSampling");
    QTest::newRow("fast line: solid, sampled")
        << SeriesKind::FastLine << kBlue << int(Qt::SolidLine) << true;
    QTest::newRow("line: dotted") << SeriesKind::Line << kRed << int(Qt::DotLine) << false;
}

void TChartTest::seriesLook() {
    QFETCH(SeriesKind, kind);
    QFETCH(QColor, colour);
    QFETCH(int, penStyle);
    QFETCH(bool, adaptiveSampling);
    TChart chart;
    TChartSeries* series = chart.addSeries("Series3", kind, colour);
    QCOMPARE(series->name(), QString("Series3"));
    QCOMPARE(series->kind(), kind);
    QCOMPARE(series->colour(), colour);
    QCOMPARE(int(series->penStyle()), penStyle);
    QCPGraph* graph = series->graph();
    QCOMPARE(graph->pen().color(), colour);
    QCOMPARE(graph->pen().widthF(), 1.0);
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(graph->adaptiveSampling(), adaptiveSampling);
    // The colour passed with a point is not the point's: it keeps the series' colour.
    series->AddXY(0, 1, "label", Qt::green);
    QCOMPARE(graph->pen().color(), colour);
    // And it is drawn so: along a dotted line there are gaps, along a solid one none (in the
    // row the line lies in, whichever way its height is rounded).
    series->AddXY(10, 1, "label", Qt::green);
    chart.resize(400, 200);
    const QImage image = chart.grab().toImage();
    QCustomPlot* plot = chart.plot();
    int drawn = 0;
    int gaps = 0;
    const double height = plot->yAxis->coordToPixel(1);
    for (const int y : {int(std::floor(height)), qRound(height)}) {
        int inRow = 0;
        int gapsInRow = 0;
        for (int x = int(plot->xAxis->coordToPixel(0)) + 2;
             x < int(plot->xAxis->coordToPixel(10)) - 2; ++x)
            ++(image.pixelColor(plot->mapTo(&chart, QPoint(x, y))) == colour ? inRow : gapsInRow);
        if (inRow > drawn) {
            drawn = inRow;
            gaps = gapsInRow;
        }
    }
    QVERIFY(drawn > 0);
    QCOMPARE(gaps > 0, penStyle == int(Qt::DotLine));
}

void TChartTest::laterSeriesIsDrawnOver_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::newRow("blue added after red") << kRed << kBlue;
    QTest::newRow("red added after blue") << kBlue << kRed;
}

void TChartTest::laterSeriesIsDrawnOver() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    ShownChart shown;
    TChart& chart = shown.chart;
    // Both solid, on the same points: only the later one can be seen.
    for (const QColor& colour : {first, second})
        AddPoints(chart.addSeries("S", SeriesKind::FastLine, colour), {{0, 5}, {10, 5}});
    const QImage image = chart.grab().toImage();
    chart.replotIfNeeded();
    QCustomPlot* plot = chart.plot();
    const QPoint at = plot->mapTo(
        &chart, QPoint(int(plot->xAxis->coordToPixel(5)), int(plot->yAxis->coordToPixel(5))));
    QCOMPARE(image.pixelColor(at), second);
}

void TChartTest::lowerBoundFindsTheFirstPointNotBefore_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<qsizetype>("index");
    // The points' times: 1, 2, 2, 2, 5.
    QTest::newRow("before the first") << 0.0 << qsizetype(0);
    QTest::newRow("on the first") << 1.0 << qsizetype(0);
    QTest::newRow("on a repeated time: its first point") << 2.0 << qsizetype(1);
    QTest::newRow("between two points") << 3.0 << qsizetype(4);
    QTest::newRow("on the last") << 5.0 << qsizetype(4);
    QTest::newRow("after the last") << 6.0 << qsizetype(5);
}

void TChartTest::lowerBoundFindsTheFirstPointNotBefore() {
    QFETCH(double, x);
    QFETCH(qsizetype, index);
    TChart chart;
    TChartSeries* series = chart.addSeries("S", SeriesKind::FastLine, kBlue);
    QCOMPARE(series->points().lowerBound(x), qsizetype(0)); // empty
    AddPoints(series, {{1, 0}, {2, 1}, {2, 2}, {2, 3}, {5, 4}});
    QCOMPARE(series->points().lowerBound(x), index);
}

void TChartTest::overlayLiesUnderOrOverTheSeries_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<QColor>("seen");
    QTest::newRow("under the series") << int(TChart::OverlayLayer::UnderSeries) << kBlue;
    QTest::newRow("over the series") << int(TChart::OverlayLayer::OverSeries) << kRed;
}

void TChartTest::overlayLiesUnderOrOverTheSeries() {
    QFETCH(int, layer);
    QFETCH(QColor, seen);
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("S", SeriesKind::FastLine, kBlue), {{0, 5}, {10, 5}});
    pop::OverlayStyle style;
    style.pen = QPen(kRed);
    style.antialiased = false;
    style.name = QStringLiteral("level");
    const double xs[] = {0, 10};
    const double ys[] = {5, 5};
    QCPGraph* overlay = chart.addOverlay(TChart::OverlayLayer(layer), style, xs, ys);
    QCOMPARE(overlay->objectName(), QStringLiteral("level"));
    const QImage image = chart.grab().toImage();
    const QPoint at = chart.plot()->mapTo(&chart, chart.pixelOf(5, 5).toPoint());
    QCOMPARE(image.pixelColor(at), seen);
}

// Markers alone, then joined points in their place; once removed, nothing of them is drawn.
void TChartTest::overlayPointsReplacedAndRemoved() {
    ShownChart shown;
    TChart& chart = shown.chart;
    chart.LeftAxis().SetMaximum(10);
    chart.setExtraTimeSpan(&chart, 0, 10); // the overlay's own points leave the axes as they are
    pop::OverlayStyle style;
    style.pen = QPen(kRed);
    style.joined = false;
    style.marker = pop::OverlayMarker::Square;
    style.antialiased = false;
    // Given out of order: the graph sorts them.
    const double xs[] = {8, 2};
    const double ys[] = {5, 5};
    QCPGraph* overlay = chart.addOverlay(TChart::OverlayLayer::OverSeries, style, xs, ys);
    QCOMPARE(overlay->data()->size(), 2);
    QCOMPARE(overlay->data()->at(0)->key, 2.0);
    QCOMPARE(overlay->data()->at(1)->key, 8.0);
    auto colourAt = [&chart](double x, double y) {
        const QImage image = chart.grab().toImage();
        return image.pixelColor(chart.plot()->mapTo(&chart, chart.pixelOf(x, y).toPoint()));
    };
    QCOMPARE(colourAt(2, 5), kRed);
    QCOMPARE(colourAt(8, 5), kRed);
    QVERIFY(colourAt(5, 5) != kRed); // no line between the markers

    const double newXs[] = {0, 4, 10};
    const double newYs[] = {1, 1, 1};
    chart.setOverlayPoints(overlay, newXs, std::span<const double>(newYs, 2)); // pairs up to 2
    QCOMPARE(overlay->data()->size(), 2);
    QCOMPARE(overlay->data()->at(1)->key, 4.0);
    QVERIFY(colourAt(2, 5) != kRed);
    QCOMPARE(colourAt(4, 1), kRed);

    const int graphs = chart.plot()->graphCount();
    chart.removeOverlay(overlay);
    QCOMPARE(chart.plot()->graphCount(), graphs - 1);
    QVERIFY(colourAt(4, 1) != kRed);
    chart.removeOverlay(nullptr); // nothing
}

void TChartTest::seriesAreNotClippedToPlotArea() {
    ShownChart shown;
    TChart& chart = shown.chart;
    // A level a little below zero lies under the plot area, among the time labels.
    AddPoints(chart.addSeries("S", SeriesKind::FastLine, kBlue), {{0, -0.5}, {1, -0.5}});
    chart.replotIfNeeded();
    QCustomPlot* plot = chart.plot();
    const int y = int(plot->yAxis->coordToPixel(-0.5));
    QVERIFY(y > plot->axisRect()->rect().bottom());
    const QImage image = chart.grab().toImage();
    QCOMPARE(
        image.pixelColor(plot->mapTo(&chart, QPoint(plot->axisRect()->rect().center().x(), y))),
        kBlue);
}

void TChartTest::chartSettings() {
    // What a user meets on an empty chart: the Russian axis captions in the chart's own font,
    // an axis from 0 to 10, and the chart reachable by Tab.
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* chart = new TChart(&window);
    before->setGeometry(0, 0, 60, 20);
    chart->setGeometry(0, 30, 640, 259);
    QFont font("Liberation Sans");
    font.setPointSize(8);
    chart->setFont(font);
    QVERIFY(pop::testing::ShowActive(window));
    QCustomPlot* plot = chart->plot();
    QCOMPARE(plot->xAxis->label(), QString("Время"));
    QCOMPARE(plot->yAxis->label(), QString("Количество особей"));
    QCOMPARE(plot->yAxis->tickLabelFont(), font);
    QCOMPARE(plot->xAxis->labelFont(), font);
    QCOMPARE(chart->LeftAxis().Minimum(), 0.0);
    QCOMPARE(chart->LeftAxis().Maximum(), 10.0);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chart);
    QVERIFY(!chart->accessibleName().isEmpty());
    QVERIFY(!chart->accessibleDescription().isEmpty());
}

void TChartTest::setMaximum_data() {
    QTest::addColumn<double>("maximum");
    QTest::newRow("competition's 101") << 101.0;
    QTest::newRow("a fraction") << 342.39;
    QTest::newRow("unlimited growth's 5.5 x 10^22") << 5.505e22;
}

void TChartTest::setMaximum() {
    QFETCH(double, maximum);
    ShownChart shown;
    TChart& chart = shown.chart;
    chart.LeftAxis().SetMaximum(maximum);
    QCOMPARE(chart.LeftAxis().Maximum(), maximum);
    QCOMPARE(chart.LeftAxis().Minimum(), 0.0);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), maximum);
    chart.replotIfNeeded();
    // The value range fills the lower 90 % of the plot area: the top tenth stays free.
    QCPAxis* axis = chart.plot()->yAxis;
    const QRect area = chart.plot()->axisRect()->rect();
    QCOMPARE(axis->coordToPixel(0), double(area.bottom()));
    if (maximum > 0) {
        const double top = axis->coordToPixel(maximum);
        QVERIFY2(
            std::abs(top - (area.top() + area.height() * 0.1)) <= 1.5,
            qPrintable(
                QString("maximum at %1, area %2..%3").arg(top).arg(area.top()).arg(area.bottom())));
    }
}

void TChartTest::setMaximumBelowMinimumThrows_data() {
    QTest::addColumn<double>("maximum");
    QTest::newRow("negative") << -1.0;
    QTest::newRow("just below zero") << -1e-300;
    QTest::newRow("not a number") << std::nan("");
}

void TChartTest::setMaximumBelowMinimumThrows() {
    QFETCH(double, maximum);
    TChart chart;
    chart.LeftAxis().SetMaximum(42);
    try {
        chart.LeftAxis().SetMaximum(maximum);
        QFAIL("no exception");
    } catch (const pop::Exception& error) {
        QCOMPARE(QString(error.what()), QString("Axis Maximum Value must be >= Minimum"));
    }
    QCOMPARE(chart.LeftAxis().Maximum(), 42.0);
    QCOMPARE(chart.LeftAxis().visibleMaximum(), 42.0);
}

void TChartTest::valueAxisLabelsStopAtMaximum_data() {
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("topLabel"); // the highest label shown
    QTest::newRow("start state, 0 to 10") << 10.0 << "10";
    QTest::newRow("competition, 0 to 101") << 101.0 << "100";
    QTest::newRow("predation, 0 to 342,39") << 342.39 << "300";
}

void TChartTest::valueAxisLabelsStopAtMaximum() {
    QFETCH(double, maximum);
    QFETCH(QString, topLabel);
    ShownChart shown;
    shown.chart.LeftAxis().SetMaximum(maximum);
    shown.chart.replotIfNeeded();
    QCPAxis* axis = shown.chart.plot()->yAxis;
    const QVector<double> ticks = axis->tickVector();
    QVERIFY(!ticks.isEmpty());
    for (double tick : ticks)
        QVERIFY2(tick >= 0 && tick <= maximum, qPrintable(QString::number(tick)));
    QCOMPARE(axis->tickVectorLabels().last(), topLabel);
    // The band above the maximum belongs to the axis range but shows nothing.
    QVERIFY(axis->range().upper > maximum);
}

void TChartTest::labelsUseDecimalComma_data() {
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QStringList>("expected"); // some of the labels
    QTest::newRow("tenths") << 2.5 << QStringList{"0,5", "1,5", "2,5"};
    QTest::newRow("thousands with a space") << 9999.0 << QStringList{"2\u00A0000", "8\u00A0000"};
    QTest::newRow("powers of ten, 5,505 x 10^22") << 5.505e22 << QStringList{"1e+22", "5e+22"};
    QTest::newRow("powers of ten with a mantissa") << 3e23 << QStringList{"0", "1e+23", "2,5e+23"};
}

void TChartTest::labelsUseDecimalComma() {
    QFETCH(double, maximum);
    QFETCH(QStringList, expected);
    ShownChart shown;
    TChart& chart = shown.chart;
    chart.LeftAxis().SetMaximum(maximum);
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {maximum, 1}});
    chart.replotIfNeeded();
    for (QCPAxis* axis : {chart.plot()->yAxis, chart.plot()->xAxis}) {
        const QVector<QString> ticks = axis->tickVectorLabels();
        const QStringList labels(ticks.begin(), ticks.end());
        for (const QString& label : expected)
            QVERIFY2(labels.contains(label), qPrintable(labels.join(" | ")));
        for (const QString& label : labels)
            QVERIFY2(!label.contains('.'), qPrintable(label));
    }
    // The left margin grows to hold the longest label.
    const int widest = [&] {
        QFontMetrics metrics(chart.plot()->yAxis->tickLabelFont());
        int width = 0;
        for (const QString& label : chart.plot()->yAxis->tickVectorLabels())
            width = std::max(width, metrics.horizontalAdvance(label));
        return width;
    }();
    QVERIFY(chart.plot()->axisRect()->left() > widest / 2);
}

void TChartTest::bottomAxisFitsAllSeries_data() {
    QTest::addColumn<QList<QPointF>>("curve");
    QTest::addColumn<QList<QPointF>>("line");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("empty chart") << QList<QPointF>{} << QList<QPointF>{} << 0.0 << 1.0;
    QTest::newRow("curve and line over 0..50")
        << QList<QPointF>{{0, 10}, {0.05, 11}, {49.95, 70}} << QList<QPointF>{{0, 100}, {50, 100}}
        << 0.0 << 50.0;
    QTest::newRow("only the curve")
        << QList<QPointF>{{2, 1}, {7.5, 3}} << QList<QPointF>{} << 2.0 << 7.5;
    QTest::newRow("zero duration: all points at t = 0")
        << QList<QPointF>{} << QList<QPointF>{{0, 100}, {0, 100}} << 0.0 << 1.0;
}

void TChartTest::bottomAxisFitsAllSeries() {
    QFETCH(QList<QPointF>, curve);
    QFETCH(QList<QPointF>, line);
    QFETCH(double, lower);
    QFETCH(double, upper);
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* lineSeries = chart.addSeries("Series2", SeriesKind::Line, kBlue);
    TChartSeries* curveSeries = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    AddPoints(curveSeries, curve);
    AddPoints(lineSeries, line);
    QCOMPARE(chart.bottomAxis().Minimum(), lower);
    QCOMPARE(chart.bottomAxis().Maximum(), upper);
    chart.replotIfNeeded();
    QCOMPARE(chart.plot()->xAxis->range().lower, lower);
    QCOMPARE(chart.plot()->xAxis->range().upper, upper);
}

void TChartTest::bottomAxisCoversEverySourcesSpan_data() {
    QTest::addColumn<QList<QPointF>>("curve");
    QTest::addColumn<QList<SpanSetting>>("spans");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    const QList<QPointF> curve{{0, 10}, {10, 20}};
    QTest::newRow("a span beyond the curve")
        << curve << QList<SpanSetting>{{0, 0, 25}} << 0.0 << 25.0;
    QTest::newRow("a span inside the curve")
        << curve << QList<SpanSetting>{{0, 2, 5}} << 0.0 << 10.0;
    QTest::newRow("two sources united")
        << curve << QList<SpanSetting>{{0, 2, 25}, {1, -1, 40}} << -1.0 << 40.0;
    QTest::newRow("a source's new span replaces its old one")
        << curve << QList<SpanSetting>{{0, 0, 40}, {0, 0, 25}} << 0.0 << 25.0;
    QTest::newRow("one source removed, the other kept")
        << curve << QList<SpanSetting>{{0, 0, 40}, {1, 0, 25}, {0, 1, 0}} << 0.0 << 25.0;
    QTest::newRow("every span removed: the curve's range")
        << curve << QList<SpanSetting>{{0, 0, 40}, {1, -5, 25}, {1, 1, 0}, {0, 1, 0}} << 0.0
        << 10.0;
    QTest::newRow("spans alone on an empty chart")
        << QList<QPointF>{} << QList<SpanSetting>{{1, 3, 30}, {0, 5, 8}} << 3.0 << 30.0;
    QTest::newRow("a one-instant span on an empty chart")
        << QList<QPointF>{} << QList<SpanSetting>{{0, 3, 3}} << 3.0 << 4.0;
    QTest::newRow("empty chart, its span removed")
        << QList<QPointF>{} << QList<SpanSetting>{{0, 2, 40}, {0, 1, 0}} << 0.0 << 1.0;
}

void TChartTest::bottomAxisCoversEverySourcesSpan() {
    QFETCH(QList<QPointF>, curve);
    QFETCH(QList<SpanSetting>, spans);
    QFETCH(double, lower);
    QFETCH(double, upper);
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), curve);
    const QObject sources[2];
    for (const SpanSetting& span : spans)
        chart.setExtraTimeSpan(&sources[span.source], span.lower, span.upper);
    QCOMPARE(chart.bottomAxis().Minimum(), lower);
    QCOMPARE(chart.bottomAxis().Maximum(), upper);
    chart.replotIfNeeded();
    QCOMPARE(chart.plot()->xAxis->range().lower, lower);
    QCOMPARE(chart.plot()->xAxis->range().upper, upper);
}

void TChartTest::dragDownRightZoomsInTenSteps() {
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {50, 100}});
    chart.LeftAxis().SetMaximum(101);
    chart.replotIfNeeded();
    QCustomPlot* plot = chart.plot();
    const QRect area = plot->axisRect()->rect();
    const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
    const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() * 3 / 4);
    const Range x{plot->xAxis->pixelToCoord(from.x()), plot->xAxis->pixelToCoord(to.x())};
    const Range y{plot->yAxis->pixelToCoord(to.y()), plot->yAxis->pixelToCoord(from.y())};
    QSignalSpy zoomed(&chart, &TChart::zoomChanged);

    Drag(plot, Qt::LeftButton, from, to);
    QVERIFY(chart.isZoomAnimating());
    double lastUpper = Visible(chart.bottomAxis()).upper;
    for (int step = 1; step < TChart::kZoomSteps; ++step) {
        chart.advanceZoomAnimation();
        QVERIFY2(chart.isZoomAnimating(), qPrintable(QString("ended at step %1").arg(step)));
        const double upper = Visible(chart.bottomAxis()).upper;
        QVERIFY(upper < lastUpper && upper > x.upper); // moving toward the target, not there
        lastUpper = upper;
    }
    QCOMPARE(zoomed.count(), 0);
    chart.advanceZoomAnimation();
    QVERIFY(!chart.isZoomAnimating());
    QCOMPARE(zoomed.count(), 1);
    QVERIFY(chart.isZoomed());
    QCOMPARE(Visible(chart.bottomAxis()).lower, x.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, x.upper);
    QCOMPARE(Visible(chart.LeftAxis()).lower, y.lower);
    QCOMPARE(Visible(chart.LeftAxis()).upper, y.upper);
    // Zooming changes what is shown, not the axis maximum the program set.
    QCOMPARE(chart.LeftAxis().Maximum(), 101.0);
    chart.replotIfNeeded();
    QCOMPARE(plot->xAxis->range().upper, x.upper);
}

void TChartTest::dragUpLeftUndoesZoom_data() {
    QTest::addColumn<QPoint>("offset"); // end of the drag relative to its start
    QTest::newRow("up and left") << QPoint(-60, -40);
    QTest::newRow("left only") << QPoint(-60, 0);
    QTest::newRow("up only") << QPoint(0, -40);
    // Only a drag down and to the right is a zoom.
    QTest::newRow("down only") << QPoint(0, 40);
    QTest::newRow("right only") << QPoint(60, 0);
}

void TChartTest::dragUpLeftUndoesZoom() {
    QFETCH(QPoint, offset);
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {50, 100}});
    chart.LeftAxis().SetMaximum(101);
    chart.replotIfNeeded();
    QWidget* plot = chart.plot();
    const QPoint centre = chart.plot()->axisRect()->rect().center();
    Drag(plot, Qt::LeftButton, centre - QPoint(50, 40), centre + QPoint(50, 40));
    chart.finishZoomAnimation();
    QVERIFY(chart.isZoomed());

    Drag(plot, Qt::LeftButton, centre, centre + offset);
    QVERIFY(chart.isZoomAnimating());
    chart.finishZoomAnimation();
    QVERIFY(!chart.isZoomed());
    QCOMPARE(Visible(chart.bottomAxis()).lower, 0.0);
    QCOMPARE(Visible(chart.bottomAxis()).upper, 50.0);
    QCOMPARE(Visible(chart.LeftAxis()).lower, 0.0);
    QCOMPARE(Visible(chart.LeftAxis()).upper, 101.0);
}

void TChartTest::shortDragIsNotAZoom() {
    ShownChart shown;
    TChart& chart = shown.chart;
    const QPoint centre = chart.plot()->axisRect()->rect().center();
    Drag(chart.plot(), Qt::LeftButton, centre, centre + QPoint(10, 10));
    QVERIFY(!chart.isZoomAnimating());
    QVERIFY(!chart.isZoomed());
}

void TChartTest::dragEndsWhenTheMouseGoesElsewhere_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("what");
    for (const char* what :
         {"modal window", "release elsewhere", "activation lost", "application inactive",
          "move without the button", "hidden", "disabled"}) {
        QTest::addRow("zoom rectangle, %s", what) << int(Qt::LeftButton) << what;
    }
    QTest::newRow("pan, modal window") << int(Qt::RightButton) << "modal window";
    QTest::newRow("pan, move without the button")
        << int(Qt::RightButton) << "move without the button";
}

void TChartTest::dragEndsWhenTheMouseGoesElsewhere() {
    QFETCH(int, button);
    QFETCH(QString, what);
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {50, 100}});
    chart.LeftAxis().SetMaximum(101);
    QWidget other;
    other.setGeometry(700, 0, 100, 60);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    chart.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    QWidget* plot = chart.plot();
    chart.replotIfNeeded();
    const QPoint centre = chart.plot()->axisRect()->rect().center();
    const auto mouseButton = Qt::MouseButton(button);
    chart.clearFocus();
    const QImage undragged = plot->grab().toImage();

    QTest::mousePress(plot, mouseButton, {}, centre - QPoint(50, 40));
    QTest::mouseMove(plot, centre + QPoint(50, 40));
    const Range panned = Visible(chart.bottomAxis());
    QSignalSpy zoomed(&chart, &TChart::zoomChanged);
    QDialog modal(&other);
    if (what == QLatin1String("modal window")) {
        modal.setModal(true);
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        QTest::mouseRelease(&modal, mouseButton, {}, QPoint(5, 5)); // where the release goes
        modal.hide();
    } else if (what == QLatin1String("release elsewhere")) {
        QTest::mouseRelease(&other, mouseButton, {}, QPoint(5, 5));
    } else if (what == QLatin1String("activation lost")) {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (what == QLatin1String("application inactive")) {
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QApplication::sendEvent(qApp, &inactive);
    } else if (what == QLatin1String("move without the button")) {
        QMouseEvent move(QEvent::MouseMove, QPointF(centre), plot->mapToGlobal(QPointF(centre)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    } else if (what == QLatin1String("disabled")) {
        chart.setEnabled(false); // as a window greys itself while a box is up
        chart.setEnabled(true);
    } else if (what == QLatin1String("hidden")) {
        chart.hide();
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
    }
    // A pan keeps how far it got and says so once; a zoom rectangle is dropped.
    QCOMPARE(zoomed.count(), mouseButton == Qt::RightButton ? 1 : 0);
    QCOMPARE(Visible(chart.bottomAxis()).lower, panned.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, panned.upper);
    QVERIFY(!chart.isZoomAnimating());
    chart.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&chart));

    // The mouse without a button pans nothing, and the next single click zooms nothing.
    QTest::mouseMove(plot, centre);
    QTest::mouseClick(plot, Qt::LeftButton, {}, centre + QPoint(60, 60));
    QVERIFY(!chart.isZoomAnimating());
    QCOMPARE(Visible(chart.bottomAxis()).lower, panned.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, panned.upper);
    if (mouseButton == Qt::LeftButton) {
        QVERIFY(!chart.isZoomed());
        // No dashed rectangle is left: the plot looks as it did before the drag.
        chart.clearFocus(); // without the focus frame, as before the drag
        QCOMPARE(plot->grab().toImage(), undragged);
    }
}

void TChartTest::rightButtonPans() {
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {50, 100}});
    chart.LeftAxis().SetMaximum(100);
    chart.replotIfNeeded();
    QCustomPlot* plot = chart.plot();
    const QPoint centre = plot->axisRect()->rect().center();
    const QPoint shift(40, -30); // paper dragged right and up: earlier times, lower values
    const double dx =
        plot->xAxis->pixelToCoord(centre.x()) - plot->xAxis->pixelToCoord(centre.x() + shift.x());
    const double dy =
        plot->yAxis->pixelToCoord(centre.y()) - plot->yAxis->pixelToCoord(centre.y() + shift.y());
    QTestEventList events; // one move: the mapping of pixels stays the one measured above
    events.addMousePress(Qt::RightButton, Qt::NoModifier, centre);
    events.addMouseMove(centre + shift);
    events.addMouseRelease(Qt::RightButton, Qt::NoModifier, centre + shift);
    QSignalSpy panned(&chart, &TChart::zoomChanged);
    events.simulate(plot);
    QCOMPARE(panned.count(), 1);
    QVERIFY(chart.isZoomed());
    QVERIFY(dx < 0 && dy < 0);
    QCOMPARE(Visible(chart.bottomAxis()).lower, 0.0 + dx);
    QCOMPARE(Visible(chart.bottomAxis()).upper, 50.0 + dx);
    QCOMPARE(Visible(chart.LeftAxis()).lower, 0.0 + dy);
    QCOMPARE(Visible(chart.LeftAxis()).upper, 100.0 + dy);
}

void TChartTest::clearUndoesZoomAtOnce() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* series = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    AddPoints(series, {{0, 0}, {50, 100}});
    const QPoint centre = chart.plot()->axisRect()->rect().center();
    Drag(chart.plot(), Qt::LeftButton, centre - QPoint(50, 40), centre + QPoint(50, 40));
    QVERIFY(chart.isZoomAnimating()); // cleared in the middle of the animation
    series->Clear();
    QVERIFY(!chart.isZoomAnimating());
    QVERIFY(!chart.isZoomed());
    AddPoints(series, {{0, 1}, {20, 2}});
    QCOMPARE(Visible(chart.bottomAxis()).upper, 20.0);
    QCOMPARE(Visible(chart.LeftAxis()).upper, 10.0);
}

void TChartTest::keysZoomAndReset_data() {
    // The chart shows 0..40 by 0..100; each key zooms about the middle of what is shown.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QRectF>("view"); // time lower..upper as x..right, value as y..bottom
    QTest::addColumn<bool>("zoomed");
    const QRectF half(10, 25, 20, 50), whole(0, 0, 40, 100), twice(-20, -50, 80, 200);
    QTest::newRow("plus zooms in to the middle half") << QList<int>{Qt::Key_Plus} << half << true;
    QTest::newRow("equals zooms in like plus") << QList<int>{Qt::Key_Equal} << half << true;
    QTest::newRow("minus zooms out to twice the span")
        << QList<int>{Qt::Key_Minus} << twice << true;
    QTest::newRow("minus undoes one plus")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << half << true;
    QTest::newRow("zero undoes zoom and panning")
        << QList<int>{Qt::Key_Plus, Qt::Key_Right, Qt::Key_Up, Qt::Key_0} << whole << false;
    QTest::newRow("home undoes zoom and panning")
        << QList<int>{Qt::Key_Minus, Qt::Key_Left, Qt::Key_Down, Qt::Key_Home} << whole << false;
}

void TChartTest::keysZoomAndReset() {
    QFETCH(QList<int>, keys);
    QFETCH(QRectF, view);
    QFETCH(bool, zoomed);
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {40, 100}});
    chart.LeftAxis().SetMaximum(100);
    chart.setFocus();
    for (int key : keys) {
        QTest::keyClick(&chart, Qt::Key(key));
        chart.finishZoomAnimation();
    }
    QCOMPARE(chart.isZoomed(), zoomed);
    QCOMPARE(Visible(chart.bottomAxis()).lower, view.left());
    QCOMPARE(Visible(chart.bottomAxis()).upper, view.right());
    QCOMPARE(Visible(chart.LeftAxis()).lower, view.top());
    QCOMPARE(Visible(chart.LeftAxis()).upper, view.bottom());
}

void TChartTest::arrowKeysPanOneAxisEach() {
    ShownChart shown;
    TChart& chart = shown.chart;
    AddPoints(chart.addSeries("Series1", SeriesKind::FastLine, kBlue), {{0, 0}, {40, 100}});
    chart.LeftAxis().SetMaximum(100);
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Plus);
    chart.finishZoomAnimation();
    const Range bottom = Visible(chart.bottomAxis());
    const Range left = Visible(chart.LeftAxis());
    // Up and Down move the value axis only, in opposite directions.
    QTest::keyClick(&chart, Qt::Key_Up);
    QCOMPARE(Visible(chart.bottomAxis()).lower, bottom.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, bottom.upper);
    const double byUp = Visible(chart.LeftAxis()).lower - left.lower;
    QVERIFY(byUp != 0);
    QTest::keyClick(&chart, Qt::Key_Down);
    QTest::keyClick(&chart, Qt::Key_Down);
    QCOMPARE(Visible(chart.bottomAxis()).lower, bottom.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, bottom.upper);
    QVERIFY((Visible(chart.LeftAxis()).lower - left.lower) * byUp < 0);
    QTest::keyClick(&chart, Qt::Key_Left);
    QVERIFY(Visible(chart.bottomAxis()).lower < bottom.lower);
    // Panned while a zoom is still on its way: the view stays where the pan put it.
    QTest::keyClick(&chart, Qt::Key_Plus);
    QTest::keyClick(&chart, Qt::Key_Right);
    const Range panned = Visible(chart.bottomAxis());
    QTest::qWait(250); // longer than any zoom's animation
    QCOMPARE(Visible(chart.bottomAxis()).lower, panned.lower);
    QCOMPARE(Visible(chart.bottomAxis()).upper, panned.upper);
}

void TChartTest::millionPointsPaintOnce() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* line = chart.addSeries("Series2", SeriesKind::Line, kBlue);
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    QSignalSpy replots(chart.plot(), &QCustomPlot::afterReplot);
    const int samples = 999901;
    const double tmax = 9999;
    for (int i = 0; i < samples; ++i) {
        const double t = tmax * i / (samples - 1);
        curve->AddXY(t, 100.0 - 90.0 * std::exp(-t / 1000.0), QString(), kBlue);
    }
    line->AddXY(0, 100, QString(), kBlue);
    line->AddXY(tmax, 100, QString(), kBlue);
    chart.LeftAxis().SetMaximum(101);
    QCOMPARE(replots.count(), 0); // adding points only marks the chart for drawing
    QCOMPARE(curve->count(), samples);
    const QImage image = chart.grab().toImage();
    QCoreApplication::processEvents();
    chart.grab(); // nothing changed since: no second drawing
    QCOMPARE(replots.count(), 1);
    QCOMPARE(image.size(), QSize(640, 259));
    QCOMPARE(chart.bottomAxis().Maximum(), tmax);
    QCOMPARE(curve->graph()->data()->size(), samples); // the drawing had every point
    // The curve reaches the image: blue pixels in the middle column.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        blue += image.pixelColor(image.width() / 2, y) == kBlue;
    QVERIFY(blue > 0);
}

void TChartTest::accessibleSummary_data() {
    QTest::addColumn<bool>("withCurve");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("curveTitle");
    QTest::addColumn<QString>("expected");
    const QString axes = "Время: от 0 до 50; количество особей: от 0 до 101";
    QTest::newRow("nothing drawn") << false << false << "Вид 1"
                                   << "График пуст";
    QTest::newRow("curve and its capacity")
        << true << true << "Вид 1"
        << axes + ". Вид 1: 1001 точка, в конце 76,25. Ёмкость среды вида 1: 100";
    QTest::newRow("curve alone") << true << false << "Вид 1"
                                 << axes + ". Вид 1: 1001 точка, в конце 76,25";
    QTest::newRow("untitled curve is left out")
        << true << true << "" << axes + ". Ёмкость среды вида 1: 100";
}

void TChartTest::accessibleSummary() {
    QFETCH(bool, withCurve);
    QFETCH(bool, withLine);
    QFETCH(QString, curveTitle);
    QFETCH(QString, expected);
    ShownChart shown;
    TChart& chart = shown.chart;
    // As the windows add them: the reference line first, the curve drawn over it.
    TChartSeries* line = chart.addSeries("Series2", SeriesKind::Line, kBlue);
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    QVERIFY(curve->title().isEmpty());
    line->setTitle("Ёмкость среды вида 1");
    curve->setTitle(curveTitle);
    QCOMPARE(curve->title(), curveTitle);
    if (withCurve) {
        for (int i = 0; i < 1000; ++i)
            curve->AddXY(i * 0.05, 10.0 + i * 0.06, QString(), kBlue);
        curve->AddXY(50, 76.25, QString(), kBlue);
    }
    if (withLine) {
        line->AddXY(0, 100, QString(), kBlue);
        line->AddXY(50, 100, QString(), kBlue);
    }
    chart.LeftAxis().SetMaximum(101);
    QCOMPARE(chart.accessibleSummary(), expected);
    chart.replotIfNeeded();
    QCOMPARE(chart.accessibleDescription(), expected);
}

void TChartTest::pointCountPluralForms_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("words");
    QTest::newRow("1") << 1 << "1 точка";
    QTest::newRow("2") << 2 << "2 точки";
    QTest::newRow("4") << 4 << "4 точки";
    QTest::newRow("5") << 5 << "5 точек";
    QTest::newRow("11") << 11 << "11 точек";
    QTest::newRow("12") << 12 << "12 точек";
    QTest::newRow("14") << 14 << "14 точек";
    QTest::newRow("21") << 21 << "21 точка";
    QTest::newRow("22") << 22 << "22 точки";
    QTest::newRow("111") << 111 << "111 точек";
    QTest::newRow("1000") << 1000 << "1000 точек";
}

void TChartTest::pointCountPluralForms() {
    QFETCH(int, count);
    QFETCH(QString, words);
    TChart chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    curve->setTitle("Вид 2");
    for (int i = 0; i < count; ++i)
        curve->AddXY(i, 3, QString(), kRed);
    const QString summary = chart.accessibleSummary();
    QVERIFY2(summary.endsWith(". Вид 2: " + words + ", в конце 3"), qPrintable(summary));
}

void TChartTest::accessibleRoleIsChart() {
    ShownChart shown;
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&shown.chart);
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name), QString("График"));
    QCOMPARE(chart->text(QAccessible::Description), QString("График пуст"));
    QCOMPARE(chart->text(QAccessible::Help), TChart::usageHint());
    // The plot inside is the chart's drawing surface, not a second, unnamed item.
    QCOMPARE(chart->childCount(), 0);
    shown.chart.setFocus();
    QVERIFY(chart->state().focused);
}

void TChartTest::summaryFollowsEachDrawing() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    curve->setTitle("Вид 1");
    curve->AddXY(0, 5, QString(), kBlue);
    curve->AddXY(20, 7.5, QString(), kBlue);
    // Set by the drawing, not by each point.
    QCOMPARE(chart.accessibleDescription(), QString("График пуст"));
    chart.replotIfNeeded();
    QCOMPARE(chart.accessibleDescription(),
             QString("Время: от 0 до 20; количество особей: от 0 до 10. "
                     "Вид 1: 2 точки, в конце 7,5"));
    // A zoom changes what is shown, and the summary says so.
    chart.zoomTo(5, 10, 2, 4, false);
    chart.replotIfNeeded();
    QVERIFY2(chart.accessibleDescription().startsWith(
                 "Время: от 5 до 10; количество особей: от 2 до 4."),
             qPrintable(chart.accessibleDescription()));
    curve->Clear();
    chart.replotIfNeeded();
    QCOMPARE(chart.accessibleDescription(), QString("График пуст"));
    // A sentence added to the summary (an experiment shown over the curve) is spoken from when
    // it is set, before any drawing.
    chart.setDescriptionExtra([] { return QStringLiteral("Опыт: 3 точки"); });
    QCOMPARE(chart.accessibleDescription(), QString("График пуст. Опыт: 3 точки"));
}

// A rectangle dragged over the plot right after new points arrived, before the chart drew
// them, zooms by the axes those points bring: the ones the screen shows from the next frame.
void TChartTest::zoomRectangleTakesPendingPointsIntoAccount() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    AddPoints(curve, {{0, 10}, {20, 20}});
    chart.replotIfNeeded();
    curve->AddXY(200, 30, QString(), kBlue); // the time axis now reaches 200
    QCustomPlot* plot = chart.plot();
    const QRect area = plot->axisRect()->rect();
    const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
    const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() * 3 / 4);
    Drag(plot, Qt::LeftButton, from, to);
    chart.finishZoomAnimation();
    // A quarter to a half of 0..200, not of 0..20.
    QVERIFY2(Visible(chart.bottomAxis()).lower > 40 && Visible(chart.bottomAxis()).upper < 110,
             qPrintable(QStringLiteral("%1..%2")
                            .arg(Visible(chart.bottomAxis()).lower)
                            .arg(Visible(chart.bottomAxis()).upper)));
}

// Points are read, drawn and inserted out of order between long runs of appends; every reading
// and every drawing has all points so far, in X order.
void TChartTest::manyPointsKeepOrderThroughReadsAndDrawings() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    QList<QPointF> expected;
    auto add = [&](double x, double y) {
        curve->AddXY(x, y, QString(), kBlue);
        const auto at = std::upper_bound(expected.begin(), expected.end(), x,
                                         [](double key, const QPointF& p) { return key < p.x(); });
        expected.insert(at, QPointF(x, y));
    };
    for (int i = 0; i < 1000; ++i) {
        add(i, i % 7);
        if (i % 97 == 0)
            QCOMPARE(curve->count(), i + 1);
    }
    QCOMPARE(curve->yValue(999), 999 % 7);
    add(500.5, -1); // inserted in the middle
    for (int i = 1000; i < 1300; ++i)
        add(i, 1);
    QCOMPARE(Points(*curve), expected);
    chart.replotIfNeeded();
    QCOMPARE(curve->graph()->data()->size(), expected.size());
    for (int i = 1300; i < 1900; ++i) // after a drawing, into the buffer the graph shares
        add(i, 2);
    add(-3, 4);
    QCOMPARE(curve->graph()->data()->size(), 1301); // the graph keeps what it drew
    chart.replotIfNeeded();
    QCOMPARE(Points(*curve), expected);
    QCOMPARE(BulkPoints(*curve), expected);
    QList<QPointF> drawn;
    for (auto it = curve->graph()->data()->constBegin(); it != curve->graph()->data()->constEnd();
         ++it)
        drawn.append(QPointF(it->key, it->value));
    QCOMPARE(drawn, expected);
    QCOMPARE(chart.bottomAxis().Minimum(), -3.0);
    QCOMPARE(chart.bottomAxis().Maximum(), 1899.0);
}

void TChartTest::reserveKeepsThePoints_data() {
    QTest::addColumn<int>("before"); // points added before reserve()
    QTest::addColumn<bool>("drawnBefore");
    QTest::addColumn<int>("reserved");
    QTest::newRow("empty series") << 0 << false << 1000;
    QTest::newRow("points not yet drawn") << 3 << false << 1000;
    QTest::newRow("points already drawn") << 3 << true << 1000;
    QTest::newRow("less than it holds") << 5 << true << 2;
}

void TChartTest::reserveKeepsThePoints() {
    QFETCH(int, before);
    QFETCH(bool, drawnBefore);
    QFETCH(int, reserved);
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    QList<QPointF> expected;
    for (int i = 0; i < before; ++i)
        expected.append(QPointF(i, i * i));
    AddPoints(curve, expected);
    if (drawnBefore)
        chart.replotIfNeeded();
    curve->reserve(reserved);
    QCOMPARE(Points(*curve), expected);
    QCOMPARE(curve->graph()->data()->size(), drawnBefore ? before : 0);
    // Points added afterwards keep their sorted place; the drawing has them all.
    AddPoints(curve, {QPointF(100, 1), QPointF(0.5, 2)});
    expected.append(QPointF(100, 1));
    expected.insert(std::min<qsizetype>(1, expected.size() - 1), QPointF(0.5, 2));
    QCOMPARE(Points(*curve), expected);
    chart.replotIfNeeded();
    QCOMPARE(curve->graph()->data()->size(), expected.size());
    QCOMPARE(curve->graph()->data()->at(curve->count() - 1)->key, expected.last().x());
}

// The frame around the plot: the outer ring dark above and left and light below and right, the
// inner ring the other way round.
void TChartTest::bevelIsLoweredOutsideRaisedInside() {
    ShownChart shown;
    const QImage image = shown.chart.grab().toImage();
    const QColor dark = shown.chart.palette().color(QPalette::Dark);
    const QColor light = shown.chart.palette().color(QPalette::Light);
    const int w = image.width();
    const int h = image.height();
    const struct {
        QPoint at;
        QColor colour;
    } edges[] = {
        {{w / 2, 0}, dark},  {{0, h / 2}, dark},  {{w / 2, h - 1}, light}, {{w - 1, h / 2}, light},
        {{w / 2, 1}, light}, {{1, h / 2}, light}, {{w / 2, h - 2}, dark},  {{w - 2, h / 2}, dark},
    };
    for (const auto& edge : edges)
        QCOMPARE(image.pixel(edge.at), edge.colour.rgb());
}

void TChartTest::longRunReadsBackExactly_data() {
    QTest::addColumn<int>("reserved");  // reserve() before the run; 0 for none
    QTest::addColumn<int>("readEvery"); // the points read back after every so many; 0 for never
    QTest::addColumn<int>("drawAt");    // the chart drawn after this many points; -1 for never
    QTest::addColumn<int>("bulk");      // at most so many points written into each room; 0: AddXY
    QTest::newRow("grown as it goes, never read") << 0 << 0 << -1 << 0;
    QTest::newRow("reserved, read now and then") << 5000 << 37 << -1 << 0;
    QTest::newRow("reserved too small, drawn midway") << 1200 << 0 << 2500 << 0;
    QTest::newRow("read and drawn midway") << 0 << 511 << 1024 << 0;
    QTest::newRow("in bulk, grown as it goes") << 0 << 0 << -1 << 100000;
    QTest::newRow("in bulk, reserved too small, drawn midway") << 1200 << 0 << 2500 << 100000;
    QTest::newRow("in small rooms, read and drawn midway") << 0 << 37 << 1024 << 7;
    QTest::newRow("in bulk, one point a room") << 3000 << 0 << 1 << 1;
}

// Thousands of points in a row, across every boundary of the buffer's room, read back as added:
// one AddXY each, or written in bulk into the rooms the series gives.
void TChartTest::longRunReadsBackExactly() {
    QFETCH(int, reserved);
    QFETCH(int, readEvery);
    QFETCH(int, drawAt);
    QFETCH(int, bulk);
    ShownChart shown;
    TChartSeries* curve = shown.chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    if (reserved > 0)
        curve->reserve(reserved);
    QList<QPointF> expected;
    TChartSeries::Room room{nullptr, nullptr};
    int inRoom = 0;
    for (int i = 0; i < 5000; ++i) {
        const QPointF point(i * 0.25, std::fmod(i * 7.3, 101.0));
        if (bulk == 0) {
            curve->AddXY(point.x(), point.y(), QString(), kBlue);
        } else {
            if (room.next == room.end || inRoom == bulk) {
                if (room.next != nullptr)
                    curve->appendFilled(room.next);
                room = curve->appendRoom();
                QVERIFY(room.end - room.next >= 2);
                inRoom = 0;
            }
            *room.next++ = point.x();
            *room.next++ = point.y();
            ++inRoom;
        }
        expected.append(point);
        const bool last = i == 4999;
        const bool read = readEvery > 0 && i % readEvery == 0;
        if (bulk > 0 && (last || read || i + 1 == drawAt)) {
            curve->appendFilled(room.next); // the points written so far, before anything else
            room = {nullptr, nullptr};
        }
        if (readEvery > 0 && i % readEvery == 0) {
            QCOMPARE(curve->count(), i + 1);
            QCOMPARE(curve->yValue(i), point.y());
        }
        if (i + 1 == drawAt)
            shown.chart.replotIfNeeded();
    }
    QCOMPARE(Points(*curve), expected);
    QCOMPARE(BulkPoints(*curve), expected);
    shown.chart.replotIfNeeded();
    QCOMPARE(curve->graph()->data()->size(), expected.size());
    QCOMPARE(curve->graph()->data()->at(4999)->value, expected.last().y());
}

namespace {

// A curve of many points per pixel column, so that it is drawn from its envelope.
QList<QPointF> Wave(int count, double phase) {
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = i * 0.01;
        points.append(QPointF(t, 50 + 40 * std::sin(t * 0.7 + phase) + 9 * std::sin(t * 13)));
    }
    return points;
}

struct WaveChart {
    ShownChart shown;
    TChartSeries* curve;
    explicit WaveChart(double phase) {
        curve = shown.chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
        AddPoints(curve, Wave(20000, phase));
        shown.chart.LeftAxis().SetMaximum(100);
    }
};

} // namespace

namespace {

struct LayerPeek : QCPLayer {
    static void Draw(QCPLayer* layer, QCPPainter* painter) { (layer->*&LayerPeek::draw)(painter); }
};

// The plot as the library shows it from its paint buffer: every layer drawn into one
// transparent image, which is then laid over the background.
struct BufferedPlot : QCustomPlot {
    static QImage Drawing(QCustomPlot* plot) {
        const QSize size = plot->viewport().size();
        QImage layers(size, QImage::Format_ARGB32_Premultiplied);
        layers.fill(Qt::transparent);
        {
            QCPPainter painter(&layers);
            for (QCPLayer* layer : plot->*(&BufferedPlot::mLayers))
                LayerPeek::Draw(layer, &painter);
        }
        QImage shown(size, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        QCPPainter painter(&shown);
        const QBrush& brush = plot->*(&BufferedPlot::mBackgroundBrush);
        if (brush.style() != Qt::NoBrush)
            painter.fillRect(plot->viewport(), brush);
        (plot->*(&BufferedPlot::drawBackground))(&painter);
        painter.drawImage(QPointF(0, 0), layers);
        return shown;
    }
};

// Reaches a graph's reduction of its points to the lines drawn: a graph of the library's own
// class gives the library's, the chart's graph the one the chart draws from.
struct ReductionPeek : QCPGraph {
    using QCPGraph::QCPGraph;
    using Reduction = void (QCPGraph::*)(QVector<QCPGraphData>*,
                                         const QCPGraphDataContainer::const_iterator&,
                                         const QCPGraphDataContainer::const_iterator&) const;
    static Reduction Method() { return &ReductionPeek::getOptimizedLineData; }

    static QVector<QCPGraphData> Reduced(const QCPGraph* graph, int from, int to) {
        QVector<QCPGraphData> out;
        (graph->*Method())(&out, graph->data()->constBegin() + from,
                           graph->data()->constBegin() + to);
        return out;
    }

    // Drawn, like the chart's graph, over the whole plot rather than its axis rectangle.
    QRect clipRect() const override { return mParentPlot->viewport(); }

    // The library's graph on the same axes, over the very same points (the plot owns it).
    static QCPGraph* LibraryTwin(const QCPGraph* graph) {
        auto* twin = new ReductionPeek(graph->keyAxis(), graph->valueAxis());
        twin->setAdaptiveSampling(true);
        twin->setData(graph->data());
        return twin;
    }
};

} // namespace

void TChartTest::envelopeIsTheLibrarysReduction_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::newRow("noisy curve, design size") << 0 << QSize(640, 259);
    QTest::newRow("noisy curve, maximised") << 0 << QSize(1280, 868);
    QTest::newRow("steps with gaps between runs") << 1 << QSize(640, 259);
    QTest::newRow("equal times and a flat stretch") << 2 << QSize(500, 300);
    QTest::newRow("few points per column") << 3 << QSize(640, 259);
    QTest::newRow("late points inserted among the stored ones") << 4 << QSize(640, 259);
    QTest::newRow("NaN values here and there") << 5 << QSize(640, 259);
    QTest::newRow("a NaN time among the points") << 6 << QSize(640, 259);
    QTest::newRow("dense runs a column or two apart") << 7 << QSize(640, 259);
    QTest::newRow("written in bulk, read midway") << 8 << QSize(640, 259);
}

// The chart draws exactly the points the library's reduction gives, for the whole curve and for
// the part of it in view.
void TChartTest::envelopeIsTheLibrarysReduction() {
    QFETCH(int, shape);
    QFETCH(QSize, size);
    ShownChart shown;
    TChart& chart = shown.chart;
    chart.resize(size);
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    quint32 seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / (1 << 24);
    };
    const int count = shape == 3 ? 2600 : 60000;
    // Shape 8: the noisy curve written in bulk into a long room, handed in a quarter of the way
    // through and counted halfway through.
    TChartSeries::Room room{nullptr, nullptr};
    if (shape == 8)
        curve->reserve(4 * count);
    for (int i = 0; i < count; ++i) {
        double t = i * 0.01;
        double value = 50 + 30 * std::sin(t * 0.3) + 10 * noise();
        if (shape == 1) {
            t = (i / 500) * 10.0 + (i % 500) * 0.001; // dense runs, empty columns between
            value = (i / 500) % 3 * 20 + noise();
        } else if (shape == 2) {
            t = (i / 3) * 0.02; // three points at each time
            value = i > 20000 && i < 40000 ? 42 : value;
        } else if (shape == 7) {
            // 300 points in a run, the runs about 1.5 pixel columns apart (the time range is
            // 0..600 over some 570 columns), so that a run's last point is drawn only when
            // the next run starts beyond the next column.
            t = (i / 300) * 3.1 + (i % 300) * 0.0005;
            value = (i / 300) % 2 * 30 + 20 + noise();
        } else if (shape == 5 && i % 97 == 5) {
            value = std::nan("");
        } else if (shape == 6 && i == 31000) {
            t = std::nan("");
        }
        if (shape != 8) {
            curve->AddXY(t, value, QString(), kBlue);
            continue;
        }
        if (room.next == room.end) {
            if (room.next != nullptr)
                curve->appendFilled(room.next);
            room = curve->appendRoom();
        }
        *room.next++ = t;
        *room.next++ = value;
        if (i == count / 4) {
            curve->appendFilled(room.next);
            room = {nullptr, nullptr};
        }
        if (i == count / 2) {
            curve->appendFilled(room.next);
            room = {nullptr, nullptr};
            QCOMPARE(curve->count(), i + 1);
        }
    }
    if (shape == 8)
        curve->appendFilled(room.next);
    if (shape == 4) {
        // Peaks and dips at earlier times, each shifting every point after it by one place.
        for (int i = 0; i < 40; ++i)
            curve->AddXY(std::fmod(i * 137.9, 590.0), i % 2 == 0 ? 99.0 : 1.0, QString(), kBlue);
    }
    chart.LeftAxis().SetMaximum(100);
    chart.replotIfNeeded();
    // Painted first, so that the reduction compared is the one the paint made.
    chart.plot()->repaint();
    QCPGraph* graph = curve->graph();
    const QCPGraph* reference = ReductionPeek::LibraryTwin(graph);
    const int all = graph->data()->size();
    auto compare = [&](int from, int to) {
        const QVector<QCPGraphData> library = ReductionPeek::Reduced(reference, from, to);
        const QVector<QCPGraphData> drawn = ReductionPeek::Reduced(graph, from, to);
        QCOMPARE(drawn.size(), library.size());
        for (int i = 0; i < library.size(); ++i) {
            QCOMPARE(drawn.at(i).key, library.at(i).key);
            QCOMPARE(drawn.at(i).value, library.at(i).value);
        }
    };
    // And the curve's pixels are those the library's own drawing of its reduction gives.
    auto* twin = const_cast<QCPGraph*>(reference);
    twin->setPen(graph->pen());
    twin->setAntialiased(graph->antialiased());
    auto compareDrawing = [&] {
        twin->setVisible(false);
        const QImage drawn = BufferedPlot::Drawing(chart.plot());
        graph->setVisible(false);
        twin->setVisible(true);
        const QImage library = BufferedPlot::Drawing(chart.plot());
        graph->setVisible(true);
        twin->setVisible(false);
        QCOMPARE(drawn, library);
    };
    for (const QPoint range : {QPoint(0, all), QPoint(all / 7, all / 2), QPoint(all - 50, all)}) {
        compare(range.x(), range.y());
        if (QTest::currentTestFailed())
            return;
    }
    compareDrawing();
    if (QTest::currentTestFailed())
        return;
    chart.zoomTo(100, 200, 0, 100, false); // another key range, a cut of the points
    chart.replotIfNeeded();
    chart.plot()->repaint();
    compareDrawing();
    compare(0, all);
}

void TChartTest::randomUseMatchesAPlainSortedList_data() {
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 2024u, 99991u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Long runs in order, late points, equal times, NaNs, reserves, reads and drawings in any mix:
// the series holds what a plain list kept sorted by time (equal times in order of arrival)
// holds, and draws it as the library's reduction does.
void TChartTest::randomUseMatchesAPlainSortedList() {
    QFETCH(quint32, seed);
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    chart.LeftAxis().SetMaximum(100);
    auto random = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<quint32>(range));
    };
    QList<QPointF> model;
    double t = 0;
    auto add = [&](double x, double y) {
        curve->AddXY(x, y, QString(), kBlue);
        // After the points of equal or smaller time; a NaN time goes last, and so does any
        // time after a NaN one, as a comparison with NaN is false.
        qsizetype at = model.size();
        if (!model.isEmpty() && x < model.last().x()) {
            at = std::upper_bound(model.begin(), model.end(), x,
                                  [](double key, const QPointF& p) { return key < p.x(); }) -
                 model.begin();
        }
        model.insert(at, QPointF(x, y));
    };
    // A run in time order written in bulk into the series' rooms: only after a point with a
    // time, as the bulk append asks.
    auto bulk = [&](int run) {
        for (int i = 0; i < run;) {
            TChartSeries::Room room = curve->appendRoom();
            double* out = room.next;
            for (; out != room.end && i < run; ++i, out += 2) {
                t += random(4) == 0 ? 0.0 : 0.01;
                out[0] = t;
                out[1] = 50 + 40 * std::cos(t * 5) + random(7);
                model.append(QPointF(out[0], out[1]));
            }
            curve->appendFilled(out);
        }
    };
    for (int step = 0; step < 60; ++step) {
        switch (random(8)) {
        case 0: // a late point, at an earlier time
            add(random(static_cast<int>(t) + 1), random(100));
            break;
        case 1: // now and then a long room, which a bulk run fills
            curve->reserve(curve->count() + random(3000) * (random(3) == 0 ? 40 : 1));
            break;
        case 2:
            chart.replotIfNeeded();
            break;
        case 3:
            QCOMPARE(curve->count(), model.size());
            break;
        case 4:
            if (random(10) == 0)
                add(std::nan(""), 50); // rare: it turns the ranges off for the rest
            break;
        default: { // a run in time order, some times repeated
            const int run = random(2500);
            if (run % 3 == 0 && (model.isEmpty() || !std::isnan(model.last().x()))) {
                bulk(run);
                break;
            }
            for (int i = 0; i < run; ++i) {
                t += random(4) == 0 ? 0.0 : 0.01;
                add(t, 50 + 40 * std::sin(t * 3) + random(7));
            }
        }
        }
    }
    // NaN stands for NaN here.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (const QList<QPointF>& held : {Points(*curve), BulkPoints(*curve)}) {
        QCOMPARE(held.size(), model.size());
        for (qsizetype i = 0; i < model.size(); ++i) {
            QVERIFY2(same(held.at(i).x(), model.at(i).x()) && same(held.at(i).y(), model.at(i).y()),
                     qPrintable(QStringLiteral("point %1").arg(i)));
        }
    }
    chart.replotIfNeeded();
    QCPGraph* graph = curve->graph();
    const QCPGraph* reference = ReductionPeek::LibraryTwin(graph);
    const int all = graph->data()->size();
    const QVector<QCPGraphData> library = ReductionPeek::Reduced(reference, 0, all);
    const QVector<QCPGraphData> drawn = ReductionPeek::Reduced(graph, 0, all);
    QCOMPARE(drawn.size(), library.size());
    for (int i = 0; i < library.size(); ++i) {
        QVERIFY(same(drawn.at(i).key, library.at(i).key));
        QVERIFY(same(drawn.at(i).value, library.at(i).value));
    }
}

void TChartTest::envelopeFollowsEachChange_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("value axis maximum") << 0;
    QTest::newRow("points replaced by as many others") << 1;
    QTest::newRow("one point appended") << 2;
    QTest::newRow("plot resized") << 3;
    QTest::newRow("time range zoomed") << 4;
    QTest::newRow("time range panned by a key") << 5;
    QTest::newRow("zoom undone") << 6;
}

// A chart drawn before a change and again after it shows what a chart drawn only after it shows.
void TChartTest::envelopeFollowsEachChange() {
    QFETCH(int, change);
    WaveChart warm(0);
    const QImage before = warm.shown.chart.grab().toImage();
    WaveChart cold(change == 1 ? 2 : 0);
    auto apply = [change](WaveChart& target) {
        TChart& chart = target.shown.chart;
        switch (change) {
        case 0:
            chart.LeftAxis().SetMaximum(70);
            break;
        case 1:
            target.curve->Clear();
            AddPoints(target.curve, Wave(20000, 2));
            chart.LeftAxis().SetMaximum(100);
            break;
        case 2:
            target.curve->AddXY(230, 95, QString(), kBlue);
            break;
        case 3:
            chart.resize(500, 300);
            break;
        case 4:
            chart.zoomTo(40, 120, 0, 100, false);
            break;
        case 5:
            chart.zoomTo(40, 120, 0, 100, false);
            chart.setFocus();
            QTest::keyClick(&chart, Qt::Key_Left);
            break;
        case 6:
            chart.zoomTo(40, 120, 0, 100, false);
            chart.grab();
            chart.resetZoom();
            break;
        }
    };
    apply(warm);
    if (change != 1)
        apply(cold);
    if (change == 5)
        cold.shown.chart.clearFocus(), warm.shown.chart.clearFocus();
    const QImage after = warm.shown.chart.grab().toImage();
    QCOMPARE(after, cold.shown.chart.grab().toImage());
    if (change != 6)
        QVERIFY(after != before); // the change shows
}

void TChartTest::drawnAsThroughALayerBuffer_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("gradient");
    QTest::newRow("design size") << QSize(640, 259) << false << false;
    QTest::newRow("maximised") << QSize(1280, 868) << false << false;
    QTest::newRow("zoomed in") << QSize(640, 259) << true << false;
    QTest::newRow("gradient background, resized") << QSize(500, 300) << false << true;
}

// The plot draws its layers straight onto the widget: the pixels are the ones a buffer of all
// layers laid over the background shows, axes, labels and curves alike.
void TChartTest::drawnAsThroughALayerBuffer() {
    QFETCH(QSize, size);
    QFETCH(bool, zoomed);
    QFETCH(bool, gradient);
    WaveChart wave(0);
    TChart& chart = wave.shown.chart;
    TChartSeries* line = chart.addSeries("Series2", SeriesKind::Line, kRed);
    line->AddXY(0, 20, QString(), kRed);
    line->AddXY(150, 80, QString(), kRed);
    chart.resize(size);
    if (gradient)
        chart.setBackgroundGradient(kRed, kBlue);
    if (zoomed)
        chart.zoomTo(40, 120, 10, 90, false);
    chart.clearFocus(); // the focus frame is drawn over the plot, not on a layer
    const QImage drawn =
        chart.plot()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), chart.plot()->size());
    QCOMPARE(drawn, BufferedPlot::Drawing(chart.plot()));
}

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void DeliverPendingPaints() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

void TChartTest::oneChangeIsPaintedOnce() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    DeliverPendingPaints();
    PaintCounter counter;
    chart.plot()->installEventFilter(&counter);
    AddPoints(curve, Wave(5000, 0));
    // The chart's looks are asked for again after every build; unchanged, they cost no paint.
    chart.setWhiteBackground(false);
    DeliverPendingPaints();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(curve->graph()->data()->size(), 5000); // drawn in that paint
    chart.LeftAxis().SetMaximum(200);
    DeliverPendingPaints();
    QCOMPARE(counter.paints, 2);
    chart.setWhiteBackground(false);
    DeliverPendingPaints();
    QCOMPARE(counter.paints, 2);
    chart.setWhiteBackground(true);
    DeliverPendingPaints();
    QCOMPARE(counter.paints, 3);
}

void TChartTest::frameStaysAsDrawnOnceShown() {
    // After each frame the chart has the window system confirm, while idle, that the frame was
    // shown: the pixels on the screen stay as drawn, and a chart gone before then is no fault.
    auto onScreen = [](QWidget& window) {
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    {
        ShownChart shown;
        TChartSeries* curve = shown.chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
        AddPoints(curve, Wave(5000, 0));
        DeliverPendingPaints();
        const QImage drawn = onScreen(shown.chart);
        QTest::qWait(30);
        QCOMPARE(onScreen(shown.chart), drawn);
        curve->AddXY(2, 50, QString(), kRed);
        DeliverPendingPaints();
    } // closed before its frame is confirmed
    QTest::qWait(30);
}

namespace {

QStringList timingLines;

void CollectTiming(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (QByteArray(context.category) == "pop.chart.timing")
        timingLines.append(text);
}

} // namespace

void TChartTest::timingCategoryLogsPaints() {
    ShownChart shown;
    TChart& chart = shown.chart;
    TChartSeries* curve = chart.addSeries("Series1", SeriesKind::FastLine, kBlue);
    DeliverPendingPaints();
    timingLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectTiming);
    AddPoints(curve, Wave(100, 0));
    DeliverPendingPaints(); // off by default: nothing logged
    const int whileOff = static_cast<int>(timingLines.size());
    QLoggingCategory::setFilterRules(QStringLiteral("pop.chart.timing.debug=true"));
    curve->AddXY(5, 5, QString(), kBlue);
    DeliverPendingPaints();
    chart.zoomTo(0, 0.5, 0, 10, true);
    chart.advanceZoomAnimation();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QCOMPARE(whileOff, 0);
    QCOMPARE(timingLines.size(), 4);
    const QRegularExpression line(
        QStringLiteral("^(paint|zoom tick 1) (begin|end) (\\d+\\.\\d{3}) ms$"));
    double last = 0;
    const char* expected[] = {"paint begin", "paint end", "zoom tick 1 begin", "zoom tick 1 end"};
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch match = line.match(timingLines.at(i));
        QVERIFY2(match.hasMatch(), qPrintable(timingLines.at(i)));
        QCOMPARE(match.captured(1) + " " + match.captured(2), QString(expected[i]));
        const double ms = match.captured(3).toDouble();
        QVERIFY(ms >= last); // one clock, in order
        last = ms;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    QVERIFY(last <= now.tv_sec * 1e3 + now.tv_nsec / 1e6 + 1);
    QVERIFY(last >= now.tv_sec * 1e3 + now.tv_nsec / 1e6 - 60000); // the monotonic clock
}

void TChartTest::focusedChartShowsAFrame() {
    // A keyboard user sees where the focus is: a dotted frame around the plot while it has it.
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* chart = new TChart(&window);
    before->setGeometry(0, 0, 60, 20);
    chart->setGeometry(0, 30, 640, 259);
    QVERIFY(pop::testing::ShowActive(window));
    const auto framePixels = [chart] {
        const QImage image = chart->plot()->grab().toImage();
        const QColor ink = chart->plot()->palette().color(QPalette::WindowText);
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, 0) == ink;
        return count;
    };
    before->setFocus();
    const int unfocused = framePixels();
    // The frame comes with the focus, not with the next drawing for another reason.
    PaintCounter paints;
    chart->plot()->installEventFilter(&paints);
    chart->setFocus();
    QCOMPARE(QApplication::focusWidget(), chart);
    QTRY_VERIFY(paints.paints > 0);
    QVERIFY(framePixels() > unfocused + 100);
    paints.paints = 0;
    before->setFocus();
    QTRY_VERIFY(paints.paints > 0);
}

void TChartTest::backgroundRunsFromTopToBottomColour() {
    ShownChart shown;
    TChart& chart = shown.chart;
    chart.setBackgroundGradient(kRed, kBlue);
    const QImage image = chart.plot()->grab().toImage();
    const QColor top = image.pixelColor(2, 1);
    const QColor bottom = image.pixelColor(2, image.height() - 2);
    QVERIFY2(top.red() > 200 && top.blue() < 55, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 55, qPrintable(bottom.name()));
}

// Reads the sub-ticks an axis draws (a protected member, reached through a member pointer).
QTEST_MAIN(TChartTest)
#include "tchart_test.moc"
