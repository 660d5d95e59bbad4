// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the caption band on a bare chart: its boxes above the plot area in the order of their
// rank, wrapping to the width, growing with the scale, and the plot as it was once they go.
#include "caption_band.h"

#include "tchart.h"

#include <QTest>
#include <QWidget>

#include <qcustomplot.h>

class CaptionBandTest : public QObject {
    Q_OBJECT
private slots:
    void boxesStandAboveThePlotInRankOrderAndGoWithoutTrace();
    void boxesWrapToTheWidthAndGrowWithTheScale();
    void aTallBandGoesBesideAShortPlot();
};

namespace {

pop::CaptionBox Lines(std::initializer_list<const char*> lines) {
    pop::CaptionBox box;
    for (const char* line : lines)
        box.rows.push_back({QString::fromUtf8(line), {}});
    return box;
}

struct Chart {
    QWidget window;
    pop::TChart* chart = new pop::TChart(&window);
    Chart(int width, int height) {
        window.resize(width, height);
        chart->setGeometry(0, 0, width, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        chart->replotIfNeeded();
    }
    pop::CaptionBand* band() const { return pop::CaptionBand::of(chart->plot()); }
    QRect area() {
        chart->requestRedraw();
        chart->replotIfNeeded();
        return chart->plotArea();
    }
};

} // namespace

void CaptionBandTest::boxesStandAboveThePlotInRankOrderAndGoWithoutTrace() {
    Chart chart(640, 259);
    const QRect first = chart.area();
    const int spacing = chart.chart->plot()->plotLayout()->rowSpacing();
    const int owners[3] = {};
    chart.band()->setBox(&owners[2], 30, Lines({"третий"}));
    chart.band()->setBox(&owners[0], 10, Lines({"первый", "вторая строка"}));
    chart.band()->setBox(&owners[1], 20, Lines({"второй"}));
    const QRect shrunk = chart.area();
    QVERIFY(chart.band()->isShown());
    QVERIFY(chart.band()->bandRect().bottom() < shrunk.top());
    QCOMPARE(shrunk.bottom(), first.bottom());
    const QRect a = chart.band()->boxRect(&owners[0]);
    const QRect b = chart.band()->boxRect(&owners[1]);
    const QRect c = chart.band()->boxRect(&owners[2]);
    QVERIFY(a.right() < b.left() && b.right() < c.left()); // side by side, by rank
    QVERIFY(a.height() > b.height());                      // two lines against one
    QVERIFY(a.left() >= shrunk.left());                    // clear of the value axis' title
    for (const QRect& box : {a, b, c})
        QVERIFY(chart.band()->bandRect().contains(box));
    // Each a framed white box on the chart's background.
    const QImage shown = chart.chart->plot()->grab().toImage();
    QCOMPARE(shown.pixelColor(c.topLeft() + QPoint(c.width() / 2, 0)), QColor(128, 128, 128));
    QCOMPARE(shown.pixelColor(c.bottomLeft() + QPoint(0, -c.height() / 2)), QColor(128, 128, 128));
    QCOMPARE(shown.pixelColor(c.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
    QVERIFY(shown.pixelColor(c.topRight() + QPoint(3, 0)) != QColor(Qt::white));
    // The same box again changes nothing; a box replaced keeps its owner's place.
    chart.band()->setBox(&owners[0], 10, Lines({"первый", "вторая строка"}));
    QCOMPARE(chart.band()->boxRect(&owners[0]), a);
    chart.band()->setBox(&owners[1], 20, Lines({"второй, длиннее прежнего"}));
    QCOMPARE(chart.band()->boxes().at(1).rows.at(0).text,
             QStringLiteral("второй, длиннее прежнего"));
    QVERIFY(chart.band()->boxRect(&owners[1]).width() > b.width());
    // Every box gone: the plot has its first layout again, to the pixel.
    for (const int& owner : owners)
        chart.band()->removeBox(&owner);
    QVERIFY(!chart.band()->isShown());
    QVERIFY(!pop::CaptionBand::shownOn(chart.chart->plot()));
    QCOMPARE(chart.area(), first);
    QCOMPARE(chart.chart->plot()->plotLayout()->rowCount(), 1);
    QCOMPARE(chart.chart->plot()->plotLayout()->rowSpacing(), spacing);
}

void CaptionBandTest::boxesWrapToTheWidthAndGrowWithTheScale() {
    Chart chart(320, 420); // tall enough for the band to stay above
    const int owner = 0;
    const int other = 0;
    pop::CaptionBox legend;
    legend.flowing = true;
    for (const char* entry : {"Вид 1", "Вид 2", "Поддерживающая ёмкость среды вида 1"}) {
        pop::CaptionRow row{QString::fromUtf8(entry), {}};
        row.sample.line = QPen(Qt::blue);
        legend.rows.push_back(row);
    }
    chart.band()->setBox(&owner, 10, legend);
    chart.band()->setBox(&other, 20,
                         Lines({"Гаузе, 1934: P. caudatum (жертва) и Didinium nasutum (хищник), "
                                "особей; время — сутки"}));
    chart.area();
    const QRect band = chart.band()->bandRect();
    const QRect entries = chart.band()->boxRect(&owner);
    const QRect caption = chart.band()->boxRect(&other);
    // Too wide for one line: the legend's last entry and the long caption's words wrap, and
    // each box stays within the band, the caption on a line of its own below the legend.
    const int line = QFontMetrics(chart.chart->font()).height();
    QVERIFY(entries.height() >= 2 * line);
    QVERIFY(caption.height() >= 2 * line);
    QVERIFY(caption.top() > entries.bottom());
    QCOMPARE(caption.left(), entries.left()); // a line below starts where the first one does
    for (const QRect& box : {entries, caption})
        QVERIFY2(band.contains(box), qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                                    .arg(box.left())
                                                    .arg(box.right())
                                                    .arg(band.left())
                                                    .arg(band.right())));
    const int height = chart.band()->heightAt(320);
    QCOMPARE(band.height(), height);
    chart.band()->setScale(2);
    QFont large = chart.chart->font();
    large.setPixelSize(2 * QFontMetrics(large).height() * 3 / 4);
    chart.chart->setFont(large);
    QVERIFY(chart.band()->heightAt(320) > height * 2 - 2 * line);
}

// Many lines on a short chart: a column on the right, the plot as high as without captions, a
// legend's long entry wrapped rather than cut. Paper keeps the band above; a taller window
// takes it above again, and with the boxes gone the chart is as it was.
void CaptionBandTest::aTallBandGoesBesideAShortPlot() {
    Chart chart(640, 180);
    const QRect first = chart.area();
    const int owners[3] = {};
    chart.band()->setBox(&owners[0], 10, Lines({"Гаузе, 1934: P. caudatum (жертва)", "R² = 0,93"}));
    chart.band()->setBox(&owners[1], 20, Lines({"первое построение", "второе построение"}));
    pop::CaptionBox legend;
    legend.flowing = true;
    for (const char* entry : {"Вид 1", "Поддерживающая ёмкость среды вида 1 и вида 2, особей"}) {
        pop::CaptionRow row{QString::fromUtf8(entry), {}};
        row.sample.line = QPen(Qt::blue);
        legend.rows.push_back(row);
    }
    chart.band()->setBox(&owners[2], 30, legend);
    QRect area = chart.area();
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::Beside);
    QCOMPARE(area.top(), first.top());
    QCOMPARE(area.bottom(), first.bottom());
    const QRect band = chart.band()->bandRect();
    QVERIFY(band.left() > area.right());
    QVERIFY(band.width() <= 640 / 2);
    const std::vector<QRect> frames = chart.band()->boxRects();
    QCOMPARE(frames.size(), std::size_t{3});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        QVERIFY(band.contains(frames[i]));
        if (i > 0)
            QVERIFY(frames[i].top() > frames[i - 1].bottom()); // one under another, by rank
    }
    const QFontMetrics metrics(chart.band()->font());
    const QRect wrapped = chart.band()->textRects(2).at(1);
    QVERIFY(wrapped.height() >= 2 * metrics.height());
    QVERIFY(frames[2].contains(wrapped));

    chart.band()->setAboveOnly(true);
    area = chart.area();
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::Above);
    QVERIFY(chart.band()->bandRect().bottom() < area.top());
    chart.band()->setAboveOnly(false);
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::Beside);

    chart.window.resize(640, 700);
    chart.chart->setGeometry(0, 0, 640, 700);
    area = chart.area();
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::Above);
    QVERIFY(chart.band()->bandRect().bottom() < area.top());
    chart.window.resize(640, 180);
    chart.chart->setGeometry(0, 0, 640, 180);
    chart.area();
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::Beside);
    for (const int& owner : owners)
        chart.band()->removeBox(&owner);
    QCOMPARE(chart.band()->place(), pop::CaptionBand::Place::None);
    QCOMPARE(chart.area(), first);
    QCOMPARE(chart.chart->plot()->plotLayout()->columnCount(), 1);
}

QTEST_MAIN(CaptionBandTest)
#include "caption_band_test.moc"
