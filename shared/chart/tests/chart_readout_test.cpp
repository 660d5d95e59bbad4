// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the read-out on a bare chart: by pointer and keys, drawn at its sample, spoken with
// the chart.
#include "chart_readout.h"

#include "tools_bench.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>

using pop::TChart;
using pop::testing::Bench;

namespace {

QString Expected(const Bench& bench, int index) {
    return QStringLiteral("t = %1; N: %2")
        .arg(QString::fromStdString(
                 pop::AxisNotation(pop::FormatSampleNumber(bench.curve->xValue(index)))),
             QString::fromStdString(
                 pop::AxisNotation(pop::FormatSampleNumber(bench.curve->yValue(index)))));
}

} // namespace

class ChartReadoutTest : public QObject {
    Q_OBJECT
private slots:
    void hoverShowsTheNearestSample_data();
    void hoverShowsTheNearestSample();
    void readoutIsDrawnAtTheSample_data();
    void readoutIsDrawnAtTheSample();
    void readoutOutOfViewIsNotDrawn();
    void readoutFollowsTheKeysAndHides();
    void keysStepByPixelColumnsWhenSamplesCrowd();
};

void ChartReadoutTest::hoverShowsTheNearestSample_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("index");
    QTest::newRow("first sample") << 0.0 << 0;
    QTest::newRow("just after a sample") << 3.1 << 6;
    QTest::newRow("just before a sample") << 3.4 << 7;
    QTest::newRow("last sample") << 10.0 << 20;
}

void ChartReadoutTest::hoverShowsTheNearestSample() {
    QFETCH(double, t);
    QFETCH(int, index);
    Bench bench;
    QTest::mouseMove(bench.plot(), bench.At(t, 20));
    QCOMPARE(bench.tools->readoutSample(), index);
    QCOMPARE(bench.tools->readoutLines().join(QStringLiteral("; ")), Expected(bench, index));
    QVERIFY(bench.chart->accessibleDescription().endsWith(QStringLiteral("Курсор: ") +
                                                          Expected(bench, index)));
    // Zoomed in, the same pixel reads the sample now drawn there.
    bench.chart->zoomTo(2, 6, 0, 50, false);
    bench.chart->replotIfNeeded();
    QTest::mouseMove(bench.plot(), bench.At(4.0, 20));
    QCOMPARE(bench.tools->readoutSample(), 8);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bench.plot(), &leave);
    QCOMPARE(bench.tools->readoutSample(), -1);
    QVERIFY(!bench.chart->accessibleDescription().contains(QStringLiteral("Курсор")));
    QCOMPARE(bench.chart->accessibleDescription(), bench.chart->accessibleSummary());
    // The spoken help names the tools' keys after the chart's own.
    const QString help =
        QAccessible::queryAccessibleInterface(bench.chart)->text(QAccessible::Help);
    QVERIFY(help.startsWith(TChart::usageHint()));
    QVERIFY(help.contains(QStringLiteral("Shift+F10")));
}

void ChartReadoutTest::readoutIsDrawnAtTheSample_data() {
    QTest::addColumn<double>("t");
    QTest::newRow("first sample") << 0.0;
    QTest::newRow("a middle sample") << 5.0;
}

// The line stands in the pixel column of the sample, over the whole height of the plot area.
void ChartReadoutTest::readoutIsDrawnAtTheSample() {
    QFETCH(double, t);
    Bench bench;
    const QRect area = bench.plot()->axisRect()->rect();
    const int column = bench.At(t, 0).x();
    const auto inked = [&] {
        const QImage shown = bench.plot()->grab().toImage();
        const QColor ink = bench.plot()->palette().color(QPalette::WindowText);
        int count = 0;
        for (int y = area.top() + area.height() / 4; y < area.bottom() - 4; ++y)
            count += shown.pixelColor(column, y) == ink ? 1 : 0;
        return count;
    };
    const QImage plain = bench.plot()->grab().toImage();
    const int before = inked(); // a grid line may stand there
    QTest::mouseMove(bench.plot(), bench.At(t, 20));
    QVERIFY(inked() > before + area.height() / 2);
    // Beside the line, the box holds its two lines: its padding, left of the text, is covered
    // from its top down as far as the lines go.
    const QImage shown = bench.plot()->grab().toImage();
    const int boxPadding = column + 10 <= area.right() - 100 ? column + 10 : column - 10;
    int covered = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        covered += shown.pixelColor(boxPadding, y) != plain.pixelColor(boxPadding, y) ? 1 : 0;
    QVERIFY2(covered >= 2 * QFontMetrics(bench.plot()->font()).height(),
             qPrintable(QString::number(covered)));
    // The lines stand in the middle of the box's height: as much room above the first as below
    // the last. The box is where its pale yellow lies.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() > 235 && c.green() > 235 && c.blue() < c.red() - 8)
                box |= QRect(x, y, 1, 1);
        }
    box.adjust(-1, -1, 1, 1); // its frame
    int firstInk = -1, lastInk = -1;
    for (int y = box.top() + 1; y < box.bottom(); ++y)
        for (int x = box.left() + 1; x < box.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) < 128) {
                firstInk = firstInk < 0 ? y : firstInk;
                lastInk = y;
            }
        }
    QVERIFY(firstInk > box.top() && lastInk < box.bottom());
    const int above = firstInk - box.top();
    const int below = box.bottom() - lastInk;
    QVERIFY2(
        std::abs(above - below) <= 3,
        qPrintable(
            QStringLiteral("%1 above, %2 below in %3").arg(above).arg(below).arg(box.height())));
}

// Zoomed just past its sample, the read-out draws nothing: no line over the axis's labels, no
// box in the plot.
void ChartReadoutTest::readoutOutOfViewIsNotDrawn() {
    Bench bench;
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 0); // t = 0
    bench.chart->zoomTo(0.3, 10, 0, 100, false);
    bench.chart->replotIfNeeded();
    const int x = bench.At(0, 0).x();
    QVERIFY(x < bench.plot()->axisRect()->rect().left() && x > 0); // in the labels' margin
    const QImage withReadout = bench.plot()->grab().toImage();
    QTest::keyClick(bench.chart, Qt::Key_Escape);
    QCOMPARE(bench.tools->readoutSample(), -1);
    QCOMPARE(bench.plot()->grab().toImage(), withReadout);
}

void ChartReadoutTest::readoutFollowsTheKeysAndHides() {
    Bench bench;
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 0);
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 2);
    QTest::keyClick(bench.chart, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 1);
    QVERIFY(!bench.chart->isZoomed()); // Shift+arrows move the read-out, not the view
    QVERIFY(bench.chart->accessibleDescription().endsWith(Expected(bench, 1)));
    QTest::keyClick(bench.chart, Qt::Key_Escape);
    QCOMPARE(bench.tools->readoutSample(), -1);
    // From the end when it starts leftwards; it stays at the last sample.
    QTest::keyClick(bench.chart, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 20);
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(bench.tools->readoutSample(), 20);
    // A build hides it.
    bench.Build(21, 1.0, 2);
    QCOMPARE(bench.tools->readoutSample(), -1);
}

void ChartReadoutTest::keysStepByPixelColumnsWhenSamplesCrowd() {
    Bench bench(100001);
    QCPAxis* x = bench.plot()->xAxis;
    QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
    int previous = bench.tools->readoutSample();
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(bench.chart, Qt::Key_Right, Qt::ShiftModifier);
        const int sample = bench.tools->readoutSample();
        QVERIFY(sample > previous + 1);
        const double columns = x->coordToPixel(bench.curve->xValue(sample)) -
                               x->coordToPixel(bench.curve->xValue(previous));
        QVERIFY2(std::abs(columns - 1.0) <= 0.5, qPrintable(QString::number(columns)));
        previous = sample;
    }
}

QTEST_MAIN(ChartReadoutTest)
#include "chart_readout_test.moc"
