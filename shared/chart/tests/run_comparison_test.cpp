// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the comparison of runs on a bare chart: up to three kept, drawn dashed under the
// chart's curves, named by what differs.
#include "run_comparison.h"

#include "caption_band.h"
#include "tools_bench.h"

#include <QAction>

#include <cmath>
#include <vector>

using pop::testing::Bench;

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        channel /= 255;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// How far apart two colours are to the eye, as the accessibility guides measure it (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int ColourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

class RunComparisonTest : public QObject {
    Q_OBJECT
private slots:
    void comparesUpToThreeEarlierRuns();
};

void RunComparisonTest::comparesUpToThreeEarlierRuns() {
    Bench bench;
    const int graphs = bench.plot()->graphCount();
    QAction* compare = bench.tools->action("compareAction");
    QVERIFY(compare->isCheckable() && !compare->isChecked());
    bench.Build(21, 10.0, 2); // comparing off: nothing kept
    QCOMPARE(bench.tools->keptRunCount(), 0);
    QTest::keyClick(bench.chart, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(compare->isChecked());
    for (int run = 3; run <= 6; ++run)
        bench.Build(21, 10.0 * run, run);
    QCOMPARE(bench.tools->keptRunCount(), 3);
    QCOMPARE(bench.tools->compareCaption(),
             QStringList(
                 {QStringLiteral("N0 = 5"), QStringLiteral("N0 = 4"), QStringLiteral("N0 = 3")}));
    // The chart's own series stay as they were; the kept curves lie beneath them.
    QCOMPARE(bench.chart->seriesCount(), 2);
    QCOMPARE(bench.plot()->graphCount(), graphs + 3);
    QCPLayer* main = bench.plot()->layer(QStringLiteral("main"));
    for (int i = 0; i < bench.plot()->graphCount(); ++i) {
        QCPGraph* graph = bench.plot()->graph(i);
        if (graph == bench.curve->graph() || graph == bench.line->graph())
            continue;
        QVERIFY(graph->layer()->index() < main->index());
    }
    QCOMPARE(bench.curve->graph()->pen().style(), Qt::SolidLine);
    // Each run a dash pattern of its own, and a tint of the curve's blue that the older it is
    // the greyer, yet stays apart from the grey and white backgrounds the chart is seen on.
    std::vector<QPen> pens;
    for (const char* name : {"kept1_1", "kept2_1", "kept3_1"}) {
        const auto* kept = bench.plot()->findChild<QCPGraph*>(QLatin1String(name));
        QVERIFY2(kept != nullptr, name);
        pens.push_back(kept->pen());
    }
    for (std::size_t age = 0; age < pens.size(); ++age) {
        const QColor tint = pens[age].color();
        QVERIFY(tint.blue() > tint.red() && tint.red() == tint.green());
        if (age > 0) {
            QVERIFY(pens[age].dashPattern() != pens[age - 1].dashPattern());
            QVERIFY(tint.red() > pens[age - 1].color().red());
            QVERIFY(tint.blue() < pens[age - 1].color().blue());
        }
        for (const QColor background : {QColor(192, 192, 192), QColor(230, 230, 230),
                                        QColor(Qt::white), bench.chart->palette().button().color()})
            QVERIFY2(ContrastRatio(tint, background) >= 2.5,
                     qPrintable(QStringLiteral("%1 on %2").arg(tint.name(), background.name())));
    }
    QVERIFY(pens[0].dashPattern() != pens[2].dashPattern());
    // The band above the plot names them, the newest first, each row with its run's dashes.
    pop::CaptionBand* band = pop::CaptionBand::of(bench.plot());
    const pop::CaptionBox* box = band->box(bench.tools->findChild<pop::RunComparison*>());
    QVERIFY(box != nullptr);
    QStringList rows;
    for (const pop::CaptionRow& row : box->rows)
        rows.append(row.text);
    QCOMPARE(rows, QStringList({QStringLiteral("Пунктир — прежние построения:"),
                                QStringLiteral("1) N0 = 5"), QStringLiteral("2) N0 = 4"),
                                QStringLiteral("3) N0 = 3")}));
    for (std::size_t age = 0; age < pens.size(); ++age)
        QCOMPARE(box->rows[age + 1].sample.line.dashPattern(), pens[age].dashPattern());
    // In the contrast view the kept lines thicken, and the band's samples with them.
    bench.chart->setFocus();
    QTest::keyClick(bench.chart, Qt::Key_H, Qt::ControlModifier);
    const pop::CaptionBox* thick = band->box(bench.tools->findChild<pop::RunComparison*>());
    QVERIFY(thick != nullptr);
    for (std::size_t age = 0; age < pens.size(); ++age) {
        const auto* kept =
            bench.plot()->findChild<QCPGraph*>(QStringLiteral("kept%1_1").arg(age + 1));
        QVERIFY(kept->pen().widthF() > pens[age].widthF());
        QCOMPARE(thick->rows[age + 1].sample.line.widthF(), kept->pen().widthF());
    }
    QTest::keyClick(bench.chart, Qt::Key_H, Qt::ControlModifier);
    bench.chart->replotIfNeeded();
    const QRect area = bench.plot()->axisRect()->rect();
    QVERIFY(band->bandRect().bottom() < area.top());
    // Their numbers stand beside their curves' ends, in the margin right of the plot, in their
    // tints, one moved down where they would meet: the newest kept run ends at 50 + 100, the
    // oldest at 30 + 100.
    QImage shown = bench.chart->plot()->grab().toImage();
    const auto numberBeside = [&](double value, const QColor& tint) {
        const QPoint end = bench.At(10, value);
        int inked = 0;
        for (int x = end.x() + 1; x < end.x() + 14 && x < shown.width(); ++x)
            for (int y = end.y() - 6; y <= end.y() + 16; ++y) // pushed down below another
                inked += ColourDistance(shown.pixelColor(x, y), tint) < 40;
        return inked;
    };
    QVERIFY(numberBeside(150, pens[0].color()) > 3);
    QVERIFY(numberBeside(130, pens[2].color()) > 3);
    // The build's maximum was 161; the kept values stay under it.
    QVERIFY(bench.chart->LeftAxis().Maximum() >= 161);
    bench.Build(21, 0.0, 7); // its own maximum 101; the kept runs 6, 5, 4 reach 160
    QCOMPARE(bench.chart->LeftAxis().Maximum(), 160 * 1.01);
    // Just above the kept curves, a build still gives them their headroom: its own maximum is
    // 161, the kept run 6 reaches 160.
    bench.Build(21, 60.0, 8);
    QCOMPARE(bench.chart->LeftAxis().Maximum(), 160 * 1.01);

    QTest::keyClick(bench.chart, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(bench.tools->keptRunCount(), 0);
    QCOMPARE(bench.plot()->graphCount(), graphs);
    QVERIFY(!band->isShown());
    shown = bench.chart->plot()->grab().toImage();
    QCOMPARE(numberBeside(150, pens[0].color()), 0); // the numbers went with their runs
    QVERIFY(compare->isChecked());
    bench.Build(21, 0.0, 8);
    QCOMPARE(bench.tools->keptRunCount(), 1);
    compare->trigger(); // off
    QCOMPARE(bench.tools->keptRunCount(), 0);
    QCOMPARE(bench.plot()->graphCount(), graphs);
}

QTEST_MAIN(RunComparisonTest)
#include "run_comparison_test.moc"
